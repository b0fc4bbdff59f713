// Which colour-blind symbol each style wears: the one for its place in the latest set of styles that held it.
// Without a live holder no style wears any.
#pragma once

#include "engine/scene/component.h"
#include "grid/model/grid_style.h"

#include <array>

namespace bristlow {

class ColorBlindPrefabsHolder : public Component {
public:
    static inline Handle<ColorBlindPrefabsHolder> currentColorBlindPrefabsHolder;

    /// The template paths of the first `count` symbols. There are five.
    static std::span<const char* const> getColorBlindSymbolPrefabs(std::size_t count);
    static void assignSymbols(std::span<const GridStyle> set);
    /// Empty for a style that has been in no set.
    static std::string_view symbolOf(GridStyleId styleId);

private:
    void onCreate() override { currentColorBlindPrefabsHolder = this; }
    std::string_view& slotOf(GridStyleId styleId) { return symbolByStyle_.at(static_cast<std::size_t>(styleId)); }

    std::array<std::string_view, GRID_STYLE_COUNT> symbolByStyle_;
};

} // namespace bristlow
