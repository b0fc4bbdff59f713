/*
 * Picks random sets of styles for a grid and settles the theme's surrounding colours on demand.
 * The surrounding styles sit in mutable optionals, which const getters fill from the first pair or
 * from the primary style.
 */
#include "grid/model/grid_style_info.h"

#include "engine/core/random.h"
#include "grid/model/color_blind_prefabs_holder.h"

namespace bristlow {
namespace {

// One body for pairs and triples: the picked array is copied into a vector, so the caller can
// change it without touching the theme.
template <std::size_t SIZE>
std::vector<GridStyle> pickSet(const std::vector<std::array<GridStyle, SIZE>>& sets)
{
    const auto set = Random::pick(sets);
    return {set.begin(), set.end()};
}

} // namespace

std::vector<GridStyle> GridStyleInfo::getGridStylesToUse(int numGridStylesToUseInGrid) const
{
    auto set = numGridStylesToUseInGrid == 3   ? getThreeColorGridStyle()
               : numGridStylesToUseInGrid == 2 ? getTwoColorGridStyle()
                                               : getOneColorGridStyle();
    // Only this path hands out symbols; calling one of the colour getters directly leaves the
    // earlier ones in place.
    ColorBlindPrefabsHolder::assignSymbols(set);
    return set;
}

std::vector<GridStyle> GridStyleInfo::getOneColorGridStyle() const
{
    return {Random::pick(oneColorStyles)};
}

std::vector<GridStyle> GridStyleInfo::getTwoColorGridStyle() const
{
    return pickSet(twoColorStyles);
}

std::vector<GridStyle> GridStyleInfo::getThreeColorGridStyle() const
{
    return pickSet(threeColorStyles);
}

const GridStyle& GridStyleInfo::primaryStyle() const
{
    return orFirstPair(primaryStyle_, 0);
}

const GridStyle& GridStyleInfo::secondaryStyle() const
{
    return orFirstPair(secondaryStyle_, 1);
}

const GridStyle& GridStyleInfo::timerTextGridStyle() const
{
    return orPrimary(timerTextGridStyle_);
}

const GridStyle& GridStyleInfo::levelUpMessageStyle() const
{
    return orFirstPair(levelUpMessageStyle_, 1);
}

const GridStyle& GridStyleInfo::startGameButtonMessageStyle() const
{
    return orFirstPair(startGameButtonMessageStyle_, 0);
}

const GridStyle& GridStyleInfo::worldSelectionScreenTitleStyle() const
{
    return orPrimary(worldSelectionScreenTitleStyle_);
}

const GridStyle& GridStyleInfo::orFirstPair(std::optional<GridStyle>& style, std::size_t place) const
{
    // The stored copy no longer follows twoColorStyles. With no pairs, at(0) throws and the style
    // stays unset.
    return style ? *style : style.emplace(twoColorStyles.at(0)[place]);
}

const GridStyle& GridStyleInfo::orPrimary(std::optional<GridStyle>& style) const
{
    // Going through primaryStyle() settles the primary as well, if it was unset. Setting another
    // primary later does not change the style stored here.
    return style ? *style : style.emplace(primaryStyle());
}

} // namespace bristlow
