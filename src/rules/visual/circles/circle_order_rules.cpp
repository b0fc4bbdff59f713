/*
 * Builds lines of circles whose fill, size or ring count changes steadily from place to place, and
 * supplies the operators that recognise such an order. Each rule returns a ladder, a function that
 * makes the block for a given step; the tables behind the ladders run strictly in one direction,
 * so consecutive steps give ordered measures. The judging side reduces each block to one number
 * and hands the numbers of a line to NumbersOrderOperator. Fill and ring count do this as a chain
 * of two operators, size in a single group operator.
 */
#include "rules/visual/circles/circle_order_rules.h"

#include "foundation/util/util.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/circle_sentences.h"
#include "rules/visual/circles/circle_making.h"
#include "rules/visual/circles/circle_rule_ids.h"

#include <map>

namespace bristlow {
namespace {

/// The pies' angles go in divisions of so many degrees.
constexpr int ANGULAR_DIVISION = 20;

/// In divisions, both ends included.
struct FillRange {
    // A range of 6 to 8 means 120 to 160 degrees.
    int low;
    int high;
};

/// One range for each place of a line, far enough apart that neighbours never look alike.
const std::vector<FillRange>& getAngularDivisionRange(int length)
{
    // Neighbouring ranges stay 40 degrees apart, so angles drawn anywhere inside them keep the
    // order of the steps. For three places they are 80 to 120, 160 to 200 and 240 to 280. In the
    // row for five, the last range stops at 18 because that is already 360 degrees.
    static const std::map<int, std::vector<FillRange>> RANGES{
        {2, {{6, 8}, {10, 12}}},
        {3, {{4, 6}, {8, 10}, {12, 14}}},
        {4, {{2, 4}, {6, 8}, {10, 12}, {14, 16}}},
        {5, {{1, 3}, {5, 7}, {9, 11}, {13, 15}, {17, 18}}},
    };
    return RANGES.at(length);
}

/// One size for each place of a line.
const std::vector<int>& getProbableSizePercentages(int length)
{
    // Sizes fall as the step rises, so step 0 gets the largest circle. Each list must have as many
    // entries as the line has places, both for the size ladder's index and for the ring ladder,
    // which takes up to that many different sizes.
    static const std::map<int, std::vector<int>> SIZES{
        {2, {100, 50}}, {3, {100, 75, 50}}, {4, {100, 75, 50, 25}}, {5, {100, 80, 60, 40, 20}}};
    return SIZES.at(length);
}

// Skips nests without rings and returns null if no circle is found. The pointer refers into
// `nests` and is good only as long as they are.
const CircularShapeInfo* firstCircleOf(const ValueOf<CirclesContent>& nests)
{
    for (const ConcentricCircularShapeInfo& nest : nests)
        if (!nest.concentricCirclesShapeInfo.empty())
            return &nest.concentricCirclesShapeInfo.front();
    return nullptr;
}

int firstFillAngleOf(const ValueOf<CirclesContent>& nests)
{
    const CircularShapeInfo* circle = firstCircleOf(nests);
    return circle ? fillAngleOf(*circle) : 0;
}

int firstSizeOf(const ValueOf<CirclesContent>& nests)
{
    const CircularShapeInfo* circle = firstCircleOf(nests);
    return circle ? circle->percentageSize.value_or(0) : 0;
}

// The numbers keep the order of the blocks, which is what makes the result meaningful. A block
// without circles still contributes a 0, so its place in the line is not lost.
int orderOf(const std::vector<ValueOf<CirclesContent>>& blocks, int (*measureOf)(const ValueOf<CirclesContent>&))
{
    Numbers measures;
    std::ranges::transform(blocks, std::back_inserter(measures), measureOf);
    return codeOf(NumbersOrderOperator::getOrderOfNumbers(measures, false));
}

} // namespace

int CircleFillSizeOperator::resultOfBlock(const Value& nests, const Parameter&) const
{
    return firstFillAngleOf(nests);
}

int CircleSizesOrderOperator::resultOfGroup(const Values& blocks, const Parameter&) const
{
    return orderOf(blocks, firstSizeOf);
}

int CircleFillSizesOrderOperator::resultOfGroup(const Values& blocks, const Parameter&) const
{
    return orderOf(blocks, firstFillAngleOf);
}

// The two style counts are accepted but not used; the traits come from the id and the difficulty
// alone.
CirclesFillSizeAscDescOrderMatchOperatorCombination::CirclesFillSizeAscDescOrderMatchOperatorCombination(int, int)
    : PlantedOrderRule(
          orderRuleTraits(CIRCLE_FILL_SIZE_ASC_DESC_ORDER_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::EASY))
{
    useChain(CircleFillSizeOperator{}, NumbersOrderOperator{});
}

RuleSentence CirclesFillSizeAscDescOrderMatchOperatorCombination::sentence() const
{
    return getCirclesFillSizeAscDescOrderMatchRowColumnTextCondition();
}

PlantedOrderRule::Ladder CirclesFillSizeAscDescOrderMatchOperatorCombination::drawLadder(int length) const
{
    // The ladder keeps its own copy of the ranges. `step` is not checked, so it must lie between 0
    // and one less than the length.
    return [ranges = getAngularDivisionRange(length)](int step) {
        const FillRange& range = ranges[step];
        // The added 1 makes the upper end reachable: 6 to 8 draws from 120 to 160 inclusive.
        const int angle = Random::range(range.low * ANGULAR_DIVISION, range.high * ANGULAR_DIVISION + 1);
        return circlesContent(alone(pieOf(angle)));
    };
}

CirclesSizeAscDescOrderMatchOperatorCombination::CirclesSizeAscDescOrderMatchOperatorCombination(int, int)
    : CirclesSizeAscDescOrderMatchOperatorCombination(
          orderRuleTraits(CIRCLE_SIZE_ASC_DESC_ORDER_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::VERY_EASY))
{
}

// Lets a derived rule bring its own id and difficulty while the chain is still set up here.
CirclesSizeAscDescOrderMatchOperatorCombination::CirclesSizeAscDescOrderMatchOperatorCombination(
    const RuleTraits& traits)
    : PlantedOrderRule(traits)
{
    useChain(CircleSizesOrderOperator{});
}

CircularShapeInfo CirclesSizeAscDescOrderMatchOperatorCombination::getCircularShape(int size) const
{
    return circleOf(SHAPE_FORM_TYPE::FILLED_ONLY, size);
}

RuleSentence CirclesSizeAscDescOrderMatchOperatorCombination::sentence() const
{
    return getCirclesSizeAscDescOrderMatchRowColumnTextCondition();
}

PlantedOrderRule::Ladder CirclesSizeAscDescOrderMatchOperatorCombination::drawLadder(int length) const
{
    // Captures the rule itself, so the ladder must not outlive it. The form is chosen when a step
    // is made, through the virtual `getCircularShape`, which is how a derived rule changes the
    // look without touching the sizes.
    return [this, sizes = getProbableSizePercentages(length)](int step) {
        return circlesContent(alone(getCircularShape(sizes[step])));
    };
}

DifferentTypeCirclesSizeAscDescOrderMatchOperatorCombination::
    DifferentTypeCirclesSizeAscDescOrderMatchOperatorCombination(int, int)
    : CirclesSizeAscDescOrderMatchOperatorCombination(orderRuleTraits(
          DIFFERENT_TYPE_CIRCLE_SIZE_ASC_DESC_ORDER_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::EASY))
{
}

CircularShapeInfo DifferentTypeCirclesSizeAscDescOrderMatchOperatorCombination::getCircularShape(int size) const
{
    using enum SHAPE_FORM_TYPE;
    // About one circle in four is only a border. The order is unaffected, because the operator
    // reads nothing but the size.
    return circleOf(Util::getProbabilityBoolValue(25) ? BORDERED_ONLY : FILLED_ONLY, size);
}

ConcentricCirclesCountAscDescOrderMatchOperatorCombination::ConcentricCirclesCountAscDescOrderMatchOperatorCombination(
    int, int)
    : PlantedOrderRule(orderRuleTraits(CONCENTRIC_CIRCLES_COUNT_ASC_DESC_ORDER_MATCH_OPERATOR_COMBINATION_ID,
                                       PerceivedDifficulty::EASY))
{
    // The number parameter is the bordered form, the one `drawRings` uses, so the first operator
    // yields a block's ring count and the second judges the order of those counts.
    useChain(CircleTypeCountOperator{}, NumbersOrderOperator{});
}

RuleSentence ConcentricCirclesCountAscDescOrderMatchOperatorCombination::sentence() const
{
    return getConcentricCirclesCountAscDescOrderMatchRowColumnTextCondition();
}

PlantedOrderRule::Ladder ConcentricCirclesCountAscDescOrderMatchOperatorCombination::drawLadder(int length) const
{
    // Step 0 shows one ring, and the last step uses every size in the list.
    return
        [sizes = getProbableSizePercentages(length)](int step) { return circlesContent(drawRings(step + 1, sizes)); };
}

} // namespace bristlow
