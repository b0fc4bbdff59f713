#include "rules/visual/circles/circle_order_rules.h"

#include "foundation/util/util.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/circle_sentences.h"
#include "rules/visual/circles/circle_making.h"
#include "rules/visual/circles/circle_rule_ids.h"

#include <map>

namespace bristlow {
namespace {

/// The steps of a ladder, by the length of the line.
using StepTable = std::map<int, std::vector<int>>;

const StepTable SIZES{{2, {100, 50}}, {3, {100, 75, 50}}, {4, {100, 75, 50, 25}}, {5, {100, 80, 60, 40, 20}}};
const StepTable LEAST_FILL_ANGLES{
    {2, {120, 200}}, {3, {80, 160, 240}}, {4, {40, 120, 200, 280}}, {5, {20, 100, 180, 260, 340}}};
/// Half the distance between two steps, so that neighbours never look alike.
constexpr int FILL_ANGLE_SPREAD = 40;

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
    return [leastAngles = LEAST_FILL_ANGLES.at(length)](int step) {
        const int most = std::min(leastAngles[step] + FILL_ANGLE_SPREAD, 360);
        return circlesContent(alone(pieOf(Random::range(leastAngles[step], most + 1))));
    };
}

CirclesSizeAscDescOrderMatchOperatorCombination::CirclesSizeAscDescOrderMatchOperatorCombination(int, int)
    : CirclesSizeAscDescOrderMatchOperatorCombination(
          orderRuleTraits(CIRCLE_SIZE_ASC_DESC_ORDER_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::VERY_EASY))
{
}

CirclesSizeAscDescOrderMatchOperatorCombination::CirclesSizeAscDescOrderMatchOperatorCombination(
    const RuleTraits& traits)
    : PlantedOrderRule(traits)
{
    useChain(CircleSizesOrderOperator{});
}

RuleSentence CirclesSizeAscDescOrderMatchOperatorCombination::sentence() const
{
    return getCirclesSizeAscDescOrderMatchRowColumnTextCondition();
}

PlantedOrderRule::Ladder CirclesSizeAscDescOrderMatchOperatorCombination::drawLadder(int length) const
{
    return
        [this, sizes = SIZES.at(length)](int step) { return circlesContent(alone(circleOf(drawForm(), sizes[step]))); };
}

DifferentTypeCirclesSizeAscDescOrderMatchOperatorCombination::
    DifferentTypeCirclesSizeAscDescOrderMatchOperatorCombination(int, int)
    : CirclesSizeAscDescOrderMatchOperatorCombination(orderRuleTraits(
          DIFFERENT_TYPE_CIRCLE_SIZE_ASC_DESC_ORDER_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::EASY))
{
}

SHAPE_FORM_TYPE DifferentTypeCirclesSizeAscDescOrderMatchOperatorCombination::drawForm() const
{
    return Util::getProbabilityBoolValue(25) ? SHAPE_FORM_TYPE::BORDERED_ONLY : SHAPE_FORM_TYPE::FILLED_ONLY;
}

ConcentricCirclesCountAscDescOrderMatchOperatorCombination::ConcentricCirclesCountAscDescOrderMatchOperatorCombination(
    int, int)
    : PlantedOrderRule(orderRuleTraits(CONCENTRIC_CIRCLES_COUNT_ASC_DESC_ORDER_MATCH_OPERATOR_COMBINATION_ID,
                                       PerceivedDifficulty::EASY))
{
    useChain(CircleTypeCountOperator{}, NumbersOrderOperator{});
}

RuleSentence ConcentricCirclesCountAscDescOrderMatchOperatorCombination::sentence() const
{
    return getConcentricCirclesCountAscDescOrderMatchRowColumnTextCondition();
}

PlantedOrderRule::Ladder ConcentricCirclesCountAscDescOrderMatchOperatorCombination::drawLadder(int length) const
{
    return [sizes = SIZES.at(length)](int step) { return circlesContent(drawRings(step + 1, sizes)); };
}

} // namespace bristlow
