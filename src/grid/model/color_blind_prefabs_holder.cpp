#include "grid/model/color_blind_prefabs_holder.h"

#include "foundation/resources/prefab_paths.h"

#include <algorithm>
#include <array>

namespace bristlow::ColorBlindPrefabsHolder {
namespace {

constexpr std::array SYMBOLS{
    PrefabPaths::COLOR_BLIND_MODE_TRIANGLE_SYMBOL_PREFAB_PATH,
    PrefabPaths::COLOR_BLIND_MODE_SQUARE_SYMBOL_PREFAB_PATH,
    PrefabPaths::COLOR_BLIND_MODE_RECTANGLE_SYMBOL_PREFAB_PATH,
    PrefabPaths::COLOR_BLIND_MODE_DASHED_LINES_SYMBOL_PREFAB_PATH,
    PrefabPaths::COLOR_BLIND_MODE_CIRCLE_SYMBOL_PREFAB_PATH,
};

std::array<std::string_view, GRID_STYLE_COUNT> symbolByStyle;

} // namespace

std::vector<std::string_view> getColorBlindSymbolPrefabs(int count)
{
    return {SYMBOLS.begin(), SYMBOLS.begin() + std::clamp<int>(count, 0, SYMBOLS.size())};
}

void assignSymbols(std::span<const GridStyle> set)
{
    for (std::size_t place = 0; place < std::min(set.size(), SYMBOLS.size()); ++place)
        symbolByStyle.at(static_cast<std::size_t>(set[place].styleId)) = SYMBOLS[place];
}

std::string_view symbolOf(GridStyleId styleId)
{
    return symbolByStyle.at(static_cast<std::size_t>(styleId));
}

void forgetSymbols()
{
    symbolByStyle = {};
}

} // namespace bristlow::ColorBlindPrefabsHolder
