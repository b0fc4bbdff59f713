#include "rules/visual/circles/ring_rules.h"

#include "rules/sentences/circle_sentences.h"
#include "rules/visual/circles/circle_making.h"
#include "rules/visual/circles/circle_rule_ids.h"

#include <array>

namespace bristlow {
namespace {

using enum SHAPE_FORM_TYPE;

constexpr std::array BORDERS{BORDERED_ONLY, DASHED_BORDERED};
/// By a ring's place in a pattern's nest, from the outside.
constexpr std::array RING_SIZES{100, 75, 50};

SHAPE_FORM_TYPE otherBorder(SHAPE_FORM_TYPE border)
{
    return border == BORDERED_ONLY ? DASHED_BORDERED : BORDERED_ONLY;
}

/// An outer and an inner place.
std::array<int, 2> drawTwoPlaces(int placeCount)
{
    const int outer = Random::range(0, placeCount - 1);
    return {outer, Random::range(outer + 1, placeCount)};
}

ConcentricCircularShapeInfo
getConcentricCircularShapeInfoWithoutContainingPattern(const std::vector<SHAPE_FORM_TYPE>& forms)
{
    const auto ring = [&](int index, int place) { return circleOf(forms[index], RING_SIZES[place]); };
    if (forms.size() == RING_SIZES.size())
        return {{ring(0, 0), ring(1, 1), ring(2, 2)}};
    const std::array places = drawTwoPlaces(RING_SIZES.size());
    return {{ring(0, places[0]), ring(1, places[1])}};
}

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
    return ItemCounts(numRows, numColumns).fill<CirclesContent>(styles, [] {
        return drawRings(Random::range(1, 5), {100, 75, 50, 25});
    });
}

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
    const ItemCounts nests(numRows, numColumns);
    const int share = drawShare(nests.total(), 35, 50);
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
    const int placeCount = Random::range(2, codeOf(mostRings_) + 1);
    const auto [outerPlace, innerPlace] = drawTwoPlaces(placeCount);
    // A third ring must not be counted as a second inner one.
    std::vector<CircularShapeInfo> rings;
    if (outerPlace > 0)
        rings.push_back(circleOf(outer_ == inner_ ? otherBorder(outer_) : Random::pick(BORDERS), RING_SIZES.front()));
    rings.push_back(circleOf(outer_, RING_SIZES[outerPlace]));
    rings.push_back(circleOf(inner_, RING_SIZES[innerPlace]));
    if (innerPlace < placeCount - 1)
        rings.push_back(circleOf(otherBorder(inner_), RING_SIZES.back()));
    return {std::move(rings)};
}

std::vector<OuterInnerCircleInfoTypeCountMatchOperatorCombination::Forms>
OuterInnerCircleInfoTypeCountMatchOperatorCombination::allowedTypesWithoutContainingPattern() const
{
    std::vector<Forms> nests;
    for (const SHAPE_FORM_TYPE first : BORDERS) {
        for (const SHAPE_FORM_TYPE second : BORDERS) {
            nests.push_back({first, second});
            if (mostRings_ == MostRings::THREE)
                for (const SHAPE_FORM_TYPE third : BORDERS)
                    nests.push_back({first, second, third});
        }
    }
    std::erase_if(nests, [&](const Forms& forms) {
        const auto outer = std::ranges::find(forms, outer_);
        return outer != forms.end() && std::find(outer + 1, forms.end(), inner_) != forms.end();
    });
    return nests;
}

} // namespace bristlow
