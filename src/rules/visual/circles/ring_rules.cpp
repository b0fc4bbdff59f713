/*
 * Fills grids with nests of concentric rings and states what is to be counted in a line: the
 * rings, or the nests with a given border outside another. For the second question the generator
 * fixes how many nests get the pattern, then spends that budget nest by nest. Each nest is either
 * built around the pattern or taken from a fixed table of decoys. The rule's two forms steer the
 * builder, the table lookup, the sentence and the parameters alike, so all four speak of the same
 * pattern.
 */
#include "rules/visual/circles/ring_rules.h"

#include "rules/sentences/circle_sentences.h"
#include "rules/visual/circles/circle_making.h"
#include "rules/visual/circles/circle_rule_ids.h"

#include <array>

namespace bristlow {
namespace {

using enum SHAPE_FORM_TYPE;
using Forms = std::vector<SHAPE_FORM_TYPE>;

/// By a ring's place in a pattern's nest, from the outside.
constexpr std::array RING_SIZES{100, 75, 50};

/// The nests that do not show a pattern, outermost ring first, in the order they are drawn from.
struct Decoys {
    // The pattern that the row's nests avoid; this pair is also the key by which the row is found.
    SHAPE_FORM_TYPE outer;
    SHAPE_FORM_TYPE inner;
    std::array<Forms, 3> twoRings;
    /// Only the difficult rules draw these, after the nests of two.
    std::array<Forms, 4> threeRings;
};

// The short names let a table row be read as nests: {D, S} is a dashed ring around a plain
// bordered one.
constexpr auto S = BORDERED_ONLY;
constexpr auto D = DASHED_BORDERED;

// One row for each of the four pairs of S and D. In no nest does a ring of the outer form have a
// ring of the inner form anywhere inside it: for the pattern S, D the nest {D, D, S} will do,
// since its only S is innermost. A new nest must keep to this, or it would add a match that the
// budget knows nothing of.
const std::array<Decoys, 4> DECOYS{{
    {S, D, {{{D, S}, {D, D}, {S, S}}}, {{{D, D, D}, {S, S, S}, {D, D, S}, {D, S, S}}}},
    {D, S, {{{S, D}, {D, D}, {S, S}}}, {{{D, D, D}, {S, S, S}, {S, S, D}, {S, D, D}}}},
    {S, S, {{{S, D}, {D, D}, {D, S}}}, {{{D, D, D}, {S, D, D}, {D, D, S}, {D, S, D}}}},
    {D, D, {{{S, D}, {S, S}, {D, S}}}, {{{S, S, S}, {D, S, S}, {S, S, D}, {S, D, S}}}},
}};

SHAPE_FORM_TYPE otherBorder(SHAPE_FORM_TYPE border)
{
    return border == BORDERED_ONLY ? DASHED_BORDERED : BORDERED_ONLY;
}

/// An outer and an inner place.
std::array<int, 2> drawTwoPlaces(int placeCount)
{
    // Random::range leaves out its upper bound. The outer place stops short of the last one so
    // that the inner always has a place left: of three places the outer is 0 or 1, and after 1 the
    // inner can only be 2.
    const int outer = Random::range(0, placeCount - 1);
    return {outer, Random::range(outer + 1, placeCount)};
}

ConcentricCircularShapeInfo getConcentricCircularShapeInfoWithoutContainingPattern(const Forms& forms)
{
    // The index picks the form and the place picks the size; they part when a nest of two skips a
    // size.
    const auto ring = [&](int index, int place) { return circleOf(forms[index], RING_SIZES[place]); };
    if (forms.size() == RING_SIZES.size())
        return {{ring(0, 0), ring(1, 1), ring(2, 2)}};
    // Two forms are spread over three sizes, still from large to small: places 0 and 2 give rings
    // of 100 and 50.
    const std::array places = drawTwoPlaces(RING_SIZES.size());
    return {{ring(0, places[0]), ring(1, places[1])}};
}

// Only the border is set; everything else stays as anyCircle() gives it.
CircularShapeInfo anyRingOf(SHAPE_FORM_TYPE border)
{
    CircularShapeInfo match = anyCircle();
    match.shapeForm = border;
    return match;
}

} // namespace

ConcentricCirclesCountMatchOperatorCombination::ConcentricCirclesCountMatchOperatorCombination(int gridStyles,
                                                                                               int resultStyles)
    : PictureCountRule(gridStyles, resultStyles,
                       {CONCENTRIC_CIRCLES_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::EASY,
                        ROW_COLUMN_COUNT_PLAYER_FRIENDLY})
{
    useChain(CircleTypeCountOperator{});
}

RuleSentence ConcentricCirclesCountMatchOperatorCombination::sentence() const
{
    return getConcentricCirclesCountMatchRowColumnTextCondition();
}

GridBlockMatrix ConcentricCirclesCountMatchOperatorCombination::generateGridBlockInfoMatrix(int numRows, int numColumns,
                                                                                            const Styles& styles)
{
    // The upper bound is left out, so a nest has 1 to 4 rings, no more than the four sizes listed.
    return ItemCounts(numRows, numColumns).fill<CirclesContent>(styles, [] {
        return drawRings(Random::range(1, 5), {100, 75, 50, 25});
    });
}

// The ring limit also decides the difficulty, so a subclass sets both with one argument.
OuterInnerCircleInfoTypeCountMatchOperatorCombination::OuterInnerCircleInfoTypeCountMatchOperatorCombination(
    int gridStyles, int resultStyles, std::string_view id, SHAPE_FORM_TYPE outer, SHAPE_FORM_TYPE inner,
    MostRings mostRings)
    : PictureCountRule(gridStyles, resultStyles,
                       {id, mostRings == MostRings::TWO ? PerceivedDifficulty::NORMAL : PerceivedDifficulty::HARD,
                        ROW_COLUMN_COUNT_PLAYER_FRIENDLY}),
      outer_(outer), inner_(inner), mostRings_(mostRings)
{
    useChain(OuterInnerCircleTypeInfoMatchCountOperator{});
}

RuleSentence OuterInnerCircleInfoTypeCountMatchOperatorCombination::sentence() const
{
    return ringPatternSentence(outer_, inner_);
}

Parameters OuterInnerCircleInfoTypeCountMatchOperatorCombination::parameters() const
{
    return {outerInnerParameter(anyRingOf(outer_), anyRingOf(inner_))};
}

GridBlockMatrix OuterInnerCircleInfoTypeCountMatchOperatorCombination::generateGridBlockInfoMatrix(int numRows,
                                                                                                   int numColumns,
                                                                                                   const Styles& styles)
{
    const ItemCounts nests = ItemCounts::drawnOne(numRows, numColumns);
    const int share = drawShare(nests.total(), 35, 50);
    // The two counts add up to the number of nests, so there is one entry to spend for each: 20
    // nests with a share of 8 leave 12 decoys. The fill captures the budget by reference, so that
    // all nests draw on the same one.
    Budget<bool> hasPattern{{true, share}, {false, nests.total() - share}};
    const std::vector<Forms> decoys = allowedTypesWithoutContainingPattern();
    return nests.fill<CirclesContent>(styles, [&] {
        return hasPattern.spend() ? getConcentricCircularShapeInfoContainingPattern()
                                  : getConcentricCircularShapeInfoWithoutContainingPattern(Random::pick(decoys));
    });
}

ConcentricCircularShapeInfo
OuterInnerCircleInfoTypeCountMatchOperatorCombination::getConcentricCircularShapeInfoContainingPattern() const
{
    // These are places for rings, not yet a number of rings. Difficult rules get 2 or 3, the
    // others always 2, which puts their pattern on the sizes 100 and 75.
    const int placeCount = mostRings_ == MostRings::TWO ? 2 : Random::range(2, 4);
    const auto [outerPlace, innerPlace] = drawTwoPlaces(placeCount);
    // A ring around the pattern must not make a second pattern with it, so a pattern of one border has the other
    // around it; each is still drawn, if from a list of one.
    const Forms beforeOuter = outer_ == inner_ ? Forms{otherBorder(outer_)} : Forms{S, D};
    const Forms afterInner{otherBorder(inner_)};
    std::vector<CircularShapeInfo> rings;
    for (int place = 0; place < placeCount; ++place) {
        // With three places and the pattern on 0 and 2, place 1 meets none of the four conditions
        // and stays empty, so nothing comes between the two rings and the nest has only sizes 100
        // and 50. With the pattern on 0 and 1, place 2 gets a third ring inside it; on 1 and 2,
        // place 0 gets one around it.
        if (place == outerPlace)
            rings.push_back(circleOf(outer_, RING_SIZES[place]));
        else if (place == innerPlace)
            rings.push_back(circleOf(inner_, RING_SIZES[place]));
        else if (place < outerPlace)
            rings.push_back(circleOf(Random::pick(beforeOuter), RING_SIZES[place]));
        else if (place > innerPlace)
            rings.push_back(circleOf(Random::pick(afterInner), RING_SIZES[place]));
    }
    return {std::move(rings)};
}

std::vector<OuterInnerCircleInfoTypeCountMatchOperatorCombination::Forms>
OuterInnerCircleInfoTypeCountMatchOperatorCombination::allowedTypesWithoutContainingPattern() const
{
    // The result is used without a check for the end: the table has a row for each pair of plain
    // and dashed borders, and the rule must be made with such a pair.
    const auto decoys = std::ranges::find_if(
        DECOYS, [&](const Decoys& pattern) { return pattern.outer == outer_ && pattern.inner == inner_; });
    std::vector<Forms> nests(decoys->twoRings.begin(), decoys->twoRings.end());
    if (mostRings_ == MostRings::THREE)
        nests.insert(nests.end(), decoys->threeRings.begin(), decoys->threeRings.end());
    return nests;
}

} // namespace bristlow
