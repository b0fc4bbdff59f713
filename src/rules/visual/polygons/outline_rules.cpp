/*
 * Builds grids of polygon outlines, some closed and some with a gap, and counts one of the two
 * kinds. The generator settles how many of each there will be before it draws, and each outline
 * then spends one status from that shared budget. The operator judges a polygon by its fill angle,
 * so the angles set while drawing decide how it counts.
 */
#include "rules/visual/polygons/outline_rules.h"

#include "rules/sentences/polygon_sentences.h"
#include "rules/visual/budgeted_fill.h"

namespace bristlow {
namespace {

using enum POLYGON_CLOSURE_STATUS;

constexpr int FULL_TURN = 360;

/// The edges are drawn first, then whether the outline is left open.
PolygonShapeInfo drawOutline(Budget<POLYGON_CLOSURE_STATUS>& statuses)
{
    PolygonShapeInfo outline = PolygonShapeInfo::getBorderedPolygonShapeTemplate(Random::range(3, 7));
    if (statuses.spend() == OPEN) {
        // The upper bound of the range is left out, so the arc covers 240 to 329 degrees and the
        // gap 31 to 120. The start is limited so that the end stays within 360: a length of 300
        // allows starts from 0 to 60.
        const int length = Random::range(240, 330);
        const int start = Random::range(0, FULL_TURN - length + 1);
        outline.startAngle = start;
        outline.endAngle = start + length;
    }
    outline.zRotationInDegrees = static_cast<float>(Random::range(0, 300));
    return outline;
}

} // namespace

int PolygonClosedUnclosedCountOperator::countOf(const CircularShapeInfo& shape, const Parameter& parameter) const
{
    // A parameter without a number equals neither code, so the shape adds 0.
    return shape.isPolygon && numberIn(parameter) == codeOf(fillAngleOf(shape) >= FULL_TURN ? CLOSED : OPEN);
}

OutlineCountRule::OutlineCountRule(int gridStyles, int resultStyles, std::string_view id,
                                   POLYGON_CLOSURE_STATUS counted)
    : PictureCountRule(gridStyles, resultStyles, {id, PerceivedDifficulty::EASY}), counted_(counted)
{
    useChain(PolygonClosedUnclosedCountOperator{});
}

RuleSentence OutlineCountRule::sentence() const
{
    return counted_ == CLOSED ? getClosedShapeCountMatchRowColumnTextCondition()
                              : getOpenShapeCountMatchRowColumnTextCondition();
}

GridBlockMatrix OutlineCountRule::generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles)
{
    const ItemCounts outlines = ItemCounts::oneOrTwo(numRows, numColumns, LargerGrid::DRAWS_FOR_ONE);
    const int share = drawShare(outlines.total(), 50, 60);
    // The share belongs to the counted status: with 10 outlines and a share of 6, counting OPEN
    // gives 4 closed and 6 open.
    const int closed = counted_ == CLOSED ? share : outlines.total() - share;
    Budget<POLYGON_CLOSURE_STATUS> statuses{{CLOSED, closed}, {OPEN, outlines.total() - closed}};
    return outlines.fill<CirclesContent>(styles, [&] { return alone(drawOutline(statuses)); });
}

} // namespace bristlow
