// Which colour-blind symbol each style wears: the one for its place in the latest set of styles that held it.
#pragma once

#include "grid/model/grid_style.h"

#include <vector>

namespace bristlow::ColorBlindPrefabsHolder {

/// The template paths of the first `count` symbols. There are five.
std::vector<std::string_view> getColorBlindSymbolPrefabs(int count);
void assignSymbols(std::span<const GridStyle> set);
/// Empty for a style that has been in no set.
std::string_view symbolOf(GridStyleId styleId);
void forgetSymbols();

} // namespace bristlow::ColorBlindPrefabsHolder
