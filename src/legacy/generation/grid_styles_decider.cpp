/*
 * Draws a level's colours so that they nest: first a single style, then a triple containing it,
 * then a partner from that triple. Both tables unlock by level, and the draws rely on them never
 * leaving an empty choice.
 */
#include "legacy/generation/grid_styles_decider.h"

#include "engine/core/random.h"

#include <algorithm>
#include <limits>

namespace bristlow::legacy::GridStylesDecider {
namespace {

using enum GridStyleId;
using Triple = std::array<GridStyleId, 3>;

// The lowest int, so these rows are open on every level, even zero or negative ones. They keep
// both tables from coming up empty.
constexpr int ANY_LEVEL = std::numeric_limits<int>::min();

template <class Colours>
struct Unlock {
    int firstLevel;
    Colours colours;
};

// Red, orange and dark fawn are missing here, so they appear only beside other colours.
constexpr Unlock<GridStyleId> SINGLES[]{
    {ANY_LEVEL, BLUE}, {4, GREEN}, {6, YELLOW}, {6, LIGHT_CYAN_BLUE}, {9, VIOLET}, {9, DULL_BLUSH_PINK},
};

// Every single style is in a triple that unlocks no later than it does.
constexpr Unlock<Triple> TRIPLES[]{
    {ANY_LEVEL, {BLUE, RED, GREEN}},
    {6, {BLUE, RED, YELLOW}},
    {6, {BLUE, RED, LIGHT_CYAN_BLUE}},
    {6, {BLUE, ORANGE, LIGHT_CYAN_BLUE}},
    {6, {BLUE, LIGHT_CYAN_BLUE, YELLOW}},
    {6, {LIGHT_CYAN_BLUE, RED, YELLOW}},
    {6, {BLUE, LIGHT_CYAN_BLUE, DARK_FAWN}},
    {9, {BLUE, GREEN, DULL_BLUSH_PINK}},
    {9, {BLUE, DULL_BLUSH_PINK, YELLOW}},
    {9, {BLUE, LIGHT_CYAN_BLUE, DULL_BLUSH_PINK}},
    {9, {BLUE, DULL_BLUSH_PINK, DARK_FAWN}},
    {9, {VIOLET, RED, GREEN}},
    {9, {VIOLET, RED, ORANGE}},
    {9, {VIOLET, RED, YELLOW}},
    {9, {VIOLET, RED, LIGHT_CYAN_BLUE}},
    {9, {VIOLET, RED, DARK_FAWN}},
    {9, {VIOLET, ORANGE, GREEN}},
};

template <class Colours, std::size_t COUNT>
std::vector<Colours> unlockedOn(int level, const Unlock<Colours> (&table)[COUNT])
{
    std::vector<Colours> unlocked;
    for (const Unlock<Colours>& row : table)
        if (level >= row.firstLevel)
            unlocked.push_back(row.colours);
    return unlocked;
}

} // namespace

GridStyleInfo getGridStyleInfo(int currentLevelNum)
{
    const GridStyleId single = Random::pick(unlockedOn(currentLevelNum, SINGLES));

    std::vector<Triple> triples = unlockedOn(currentLevelNum, TRIPLES);
    // Something always remains because each single has a triple unlocked by then. On level 5 the
    // single is blue or green, and the one open triple holds both.
    std::erase_if(triples, [single](const Triple& triple) { return std::ranges::count(triple, single) == 0; });
    const Triple triple = Random::pick(triples);

    std::vector<GridStyleId> partners(triple.begin(), triple.end());
    // Taking out the single leaves two partners, so a pair never repeats a colour. With green
    // drawn from the first triple, blue and red remain.
    std::erase(partners, single);
    const GridStyleId partner = Random::pick(partners);

    const auto style = GridStyles::getGridStyleForId;
    GridStyleInfo info;
    info.oneColorStyles.push_back(style(single));
    info.twoColorStyles.push_back({style(single), style(partner)});
    info.threeColorStyles.push_back({style(triple[0]), style(triple[1]), style(triple[2])});
    return info;
}

} // namespace bristlow::legacy::GridStylesDecider
