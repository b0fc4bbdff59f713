/*
 * Deals out the fixed symbols to the styles of a set by their place in it, and looks them up again
 * by style id through the current holder.
 */
#include "grid/model/color_blind_prefabs_holder.h"

#include "foundation/resources/prefab_paths.h"

#include <algorithm>

namespace bristlow {
namespace {

constexpr std::array SYMBOLS{
    PrefabPaths::COLOR_BLIND_MODE_TRIANGLE_SYMBOL_PREFAB_PATH,
    PrefabPaths::COLOR_BLIND_MODE_SQUARE_SYMBOL_PREFAB_PATH,
    PrefabPaths::COLOR_BLIND_MODE_RECTANGLE_SYMBOL_PREFAB_PATH,
    PrefabPaths::COLOR_BLIND_MODE_DASHED_LINES_SYMBOL_PREFAB_PATH,
    PrefabPaths::COLOR_BLIND_MODE_CIRCLE_SYMBOL_PREFAB_PATH,
};

} // namespace

std::span<const char* const> ColorBlindPrefabsHolder::getColorBlindSymbolPrefabs(std::size_t count)
{
    // The cap is needed because a span's first() must not be asked for more than it holds.
    return std::span(SYMBOLS).first(std::min(count, SYMBOLS.size()));
}

void ColorBlindPrefabsHolder::assignSymbols(std::span<const GridStyle> set)
{
    if (!currentColorBlindPrefabsHolder)
        return;
    // Sized to the smaller of set and symbols: of seven styles the first five get a symbol, and
    // the last two keep whatever their slots held.
    const auto symbols = getColorBlindSymbolPrefabs(set.size());
    for (std::size_t place = 0; place < symbols.size(); ++place)
        currentColorBlindPrefabsHolder->slotOf(set[place].styleId) = symbols[place];
}

std::string_view ColorBlindPrefabsHolder::symbolOf(GridStyleId styleId)
{
    return currentColorBlindPrefabsHolder ? currentColorBlindPrefabsHolder->slotOf(styleId) : std::string_view();
}

} // namespace bristlow
