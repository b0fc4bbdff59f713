/*
 * Makes grids of pies and counts those whose filled angle is below, above or equal to a percentage
 * of the full turn. One lazily drawn percentage feeds the sentence, the parameter and the pies, so
 * the three agree whichever is asked for first. The grid plans how many pies stand in each
 * relation, then turns each relation into an angle on the matching side of the percentage.
 */
#include "rules/visual/circles/circle_fill_rules.h"

#include "foundation/util/util.h"
#include "rules/sentences/circle_sentences.h"
#include "rules/visual/circles/circle_making.h"

#include <array>

namespace bristlow {
namespace {

using enum NUMBER_STATUS;

// How far, in percent, an unequal pie is from the percentage in the sentence.
constexpr int NEAREST = 10;
constexpr int FARTHEST = 30;

int angleOf(int percentage)
{
    const float fraction = static_cast<float>(percentage) / 100.f;
    // The clamp matters when an offset passes a full turn: 75 plus 30 is 105 percent, or 378
    // degrees, which becomes 360.
    return std::clamp(static_cast<int>(fraction * 360.f), 0, 360);
}

} // namespace

CircleFillCountRule::CircleFillCountRule(int gridStyles, int resultStyles, std::string_view id,
                                         const CircleFillComparisonOperator& counter)
    : PictureCountRule(gridStyles, resultStyles,
                       {id, counter.counted() == EQUAL_TO ? PerceivedDifficulty::NORMAL : PerceivedDifficulty::HARD,
                        ROW_COLUMN_COUNT_PLAYER_FRIENDLY}),
      counted_(counter.counted())
{
    useChain(counter);
}

// The first call fixes the value for the life of the rule; drawing again would let the sentence
// and the grid name different percentages.
int CircleFillCountRule::percentageSizeForComparison() const
{
    // The equal rule's list holds one percentage, but it is picked from all the same.
    if (!percentageSizeForComparison_)
        percentageSizeForComparison_ =
            counted_ == EQUAL_TO ? Random::pick(std::array{50}) : Random::pick(std::array{50, 75});
    return *percentageSizeForComparison_;
}

RuleSentence CircleFillCountRule::sentence() const
{
    switch (counted_) {
    case LESS_THAN: return getCircleFillSizeLessThanCountMatchRowColumnTextCondition(percentageSizeForComparison());
    case GREATER_THAN:
        return getCircleFillSizeGreaterThanCountMatchRowColumnTextCondition(percentageSizeForComparison());
    default: return getCircleFillSizeEqualCountMatchRowColumnTextCondition(percentageSizeForComparison());
    }
}

Parameters CircleFillCountRule::parameters() const
{
    // The counter measures degrees, so the percentage is converted here: 50 becomes 180.
    return {numberParameter(angleOf(percentageSizeForComparison()))};
}

GridBlockMatrix CircleFillCountRule::generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles)
{
    const ItemCounts pies(numRows, numColumns);
    // For 9 pies the equal rule draws 3 or 4 to be counted, while the other two rules get 4.
    const int share = drawShare(pies.total(), counted_ == EQUAL_TO ? 40 : 50, 60);
    const int others = pies.total() - share;
    if (counted_ == EQUAL_TO) {
        Budget<bool> isEqual{{true, share}, {false, others}};
        return pies.fill<CirclesContent>(
            styles, [&] { return alone(pieOf(drawFillAngle(isEqual.spend() ? EQUAL_TO : drawMoreOrLess()))); });
    }
    // More comes first among the kinds left, whichever of the two is counted.
    const bool countsMore = counted_ == GREATER_THAN;
    // The two counts add up to the number of pies, so `spend` never finds the budget empty during
    // the fill.
    Budget<NUMBER_STATUS> relations{{GREATER_THAN, countsMore ? share : others},
                                    {LESS_THAN, countsMore ? others : share}};
    return pies.fill<CirclesContent>(styles, [&] { return alone(pieOf(drawFillAngle(relations.spend()))); });
}

NUMBER_STATUS CircleFillCountRule::drawMoreOrLess()
{
    return Util::getProbabilityBoolValue(50) ? GREATER_THAN : LESS_THAN;
}

int CircleFillCountRule::drawFillAngle(NUMBER_STATUS relation) const
{
    const auto angleAt = [&](int offset) { return angleOf(percentageSizeForComparison() + offset); };
    switch (relation) {
    // The added 1 brings the far end into the draw. Around 50 percent, less gives 72 to 144
    // degrees and more gives 216 to 288, which leaves a clear gap on both sides of 180.
    case LESS_THAN: return Random::range(angleAt(-FARTHEST), angleAt(-NEAREST) + 1);
    case GREATER_THAN: return Random::range(angleAt(NEAREST), angleAt(FARTHEST) + 1);
    default: return angleAt(0);
    }
}

} // namespace bristlow
