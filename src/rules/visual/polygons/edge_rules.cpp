/*
 * Makes grids of outlined polygons for three kinds of question: how their edges compare with a
 * number, what a line's edges add up to, and whether they rise or fall along it. Each polygon
 * stands alone in its nest and is made from nothing but its number of edges, so the rules differ
 * only in how they draw that number. All of them stay between the two limits below.
 */
#include "rules/visual/polygons/edge_rules.h"

#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/polygon_sentences.h"
#include "rules/visual/polygons/polygon_rule_ids.h"

namespace bristlow {
namespace {

constexpr int MIN_NUM_EDGES = 3;
/// With more, a polygon is too round to count at a glance.
constexpr int MAX_NUM_EDGES = 7;

ConcentricCircularShapeInfo outlineOf(int numEdges)
{
    return alone(PolygonShapeInfo::getBorderedPolygonShapeTemplate(numEdges));
}

int getStartNumEdgesCount(int blocksCount)
{
    // The line takes consecutive numbers from the start, and the last must not pass the maximum.
    // Four blocks can start at 3 or 4, ending at 6 or 7; five can only start at 3; six would need
    // to start at 2, so they are refused.
    const int highestStart = MAX_NUM_EDGES - blocksCount + 1;
    if (highestStart < MIN_NUM_EDGES)
        throw std::out_of_range("The line is too long to be put in order of edges");
    return Random::range(MIN_NUM_EDGES, highestStart + 1);
}

} // namespace

std::optional<int> edgesOf(const CircularShapeInfo& shape)
{
    // Empty rather than 0 for other shapes, so that a comparison can tell a missing number from a
    // small one.
    return shape.isPolygon ? shape.numEdges() : std::nullopt;
}

int PolygonEdgeCountOperator::countOf(const CircularShapeInfo& shape, const Parameter&) const
{
    // Adds the number of edges itself instead of 1 for a match, so a block's result is the sum
    // over its shapes.
    return edgesOf(shape).value_or(0);
}

// The relation is taken from the counter, so the budget favours the same relation that the chain
// counts.
EdgeComparisonRule::EdgeComparisonRule(int gridStyles, int resultStyles, std::string_view id,
                                       const PolygonEdgeComparisonOperator& counter, Wording wording)
    : PictureCountRule(gridStyles, resultStyles, {id, PerceivedDifficulty::NORMAL, ROW_COLUMN_COUNT_PLAYER_FRIENDLY}),
      counted_(counter.counted()), wording_(wording)
{
    useChain(counter);
}

int EdgeComparisonRule::numEdgesForCompare() const
{
    // Drawn on first use and then kept, so that every caller sees the same number. It lies between
    // 4 and 6, which leaves at least one possible polygon on either side: 3 below 4, and 7 above
    // 6.
    if (!numEdgesForCompare_)
        numEdgesForCompare_ = Random::range(MIN_NUM_EDGES + 1, MAX_NUM_EDGES);
    return *numEdgesForCompare_;
}

GridBlockMatrix EdgeComparisonRule::generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles)
{
    const ItemCounts polygons(numRows, numColumns);
    auto relations = drawComparisonBudget(counted_, drawShare(polygons.total(), 50, 65), polygons.total());
    return polygons.fill<CirclesContent>(styles, [&] { return outlineOf(drawNumEdges(relations.spend())); });
}

int EdgeComparisonRule::drawNumEdges(NUMBER_STATUS relation) const
{
    const int compared = numEdgesForCompare();
    switch (relation) {
    // The bound is left out, so the result is strictly less; the next case starts one above for
    // the same reason.
    case NUMBER_STATUS::LESS_THAN: return Random::range(MIN_NUM_EDGES, compared);
    case NUMBER_STATUS::GREATER_THAN: return Random::range(compared + 1, MAX_NUM_EDGES + 1);
    default: return compared;
    }
}

NumEdgesTotalCountMatchOperatorCombination::NumEdgesTotalCountMatchOperatorCombination(int gridStyles, int resultStyles)
    : PictureCountRule(gridStyles, resultStyles,
                       {NUM_EDGES_TOTAL_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL,
                        ROW_COLUMN_COUNT_PLAYER_FRIENDLY})
{
    // The first operator turns each block into its number of edges, the second adds these numbers
    // up along the line.
    useChain(PolygonEdgeCountOperator{}, PlusOperator{});
}

RuleSentence NumEdgesTotalCountMatchOperatorCombination::sentence() const
{
    return getNumEdgesTotalCountMatchRowColumnTextCondition();
}

GridBlockMatrix NumEdgesTotalCountMatchOperatorCombination::generateGridBlockInfoMatrix(int numRows, int numColumns,
                                                                                        const Styles& styles)
{
    // With the upper bound left out, these polygons have 3 to 6 edges.
    return ItemCounts(numRows, numColumns).fill<CirclesContent>(styles, [] {
        return outlineOf(Random::range(MIN_NUM_EDGES, MAX_NUM_EDGES));
    });
}

// The two style counts are not used, as the base works in one colour. DRAWN_AND_REPLACED makes
// each block of the line draw a step as well, which is then dropped for its own.
NumEdgesAscDescOrderMatchOperatorCombination::NumEdgesAscDescOrderMatchOperatorCombination(int, int)
    : PlantedOrderRule(orderRuleTraits(NUM_EDGES_ASC_DESC_ORDER_MATCH_OPERATOR_COMBINATION_ID,
                                       PerceivedDifficulty::EASY, ROW_COLUMN_COUNT_PLAYER_FRIENDLY),
                       DirectionCoin::WEIGHTED, LineSteps::DRAWN_AND_REPLACED)
{
    useChain(PolygonEdgeCountOperator{}, NumbersOrderOperator{});
}

RuleSentence NumEdgesAscDescOrderMatchOperatorCombination::sentence() const
{
    return getNumEdgesAscDescOrderMatchRowColumnTextCondition();
}

PlantedOrderRule::Ladder NumEdgesAscDescOrderMatchOperatorCombination::drawLadder(int length) const
{
    // The start is drawn in the capture, once per ladder. Drawn inside the body it would change
    // from block to block, and the steps would no longer be strictly ordered.
    return [fewest = getStartNumEdgesCount(length)](int step) { return circlesContent(outlineOf(fewest + step)); };
}

} // namespace bristlow
