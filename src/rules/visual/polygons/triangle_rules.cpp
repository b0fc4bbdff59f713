/*
 * Draws triangles that each point one way and counts those that point in the chosen direction. One
 * table ties a direction to its flag and its sentence, so drawing, judging and wording all look up
 * the same row. The generator divides the grid's total among the four directions first, and each
 * triangle then spends one direction from that budget.
 */
#include "rules/visual/polygons/triangle_rules.h"

#include "rules/sentences/polygon_sentences.h"
#include "rules/visual/budgeted_fill.h"

#include <array>

namespace bristlow {
namespace {

using enum TRIANGLE_POINT_DIRECTION;

// The flag is a pointer to a member: drawing sets the flag through it and counting reads it back,
// which spares both a switch over the directions.
struct Pointing {
    bool TriangleShapeInfo::*flag;
    RuleSentence (*wording)();
};

/// By direction.
constexpr std::array<Pointing, 4> POINTINGS{{
    {&TriangleShapeInfo::pointUp, getTrianglePointUpCountMatchRowColumnTextCondition},
    {&TriangleShapeInfo::pointDown, getTrianglePointDownCountMatchRowColumnTextCondition},
    {&TriangleShapeInfo::pointLeft, getTrianglePointLeftCountMatchRowColumnTextCondition},
    {&TriangleShapeInfo::pointRight, getTrianglePointRightCountMatchRowColumnTextCondition},
}};

ConcentricTriangleShapeInfo trianglePointing(TRIANGLE_POINT_DIRECTION direction)
{
    TriangleShapeInfo triangle = TriangleShapeInfo::getTriangleFilledTemplate();
    triangle.percentageSize = 85;
    triangle.*POINTINGS[codeOf(direction)].flag = true;
    return {{triangle}};
}

/// Of the three other directions two are rare, and the last takes the rest.
Budget<TRIANGLE_POINT_DIRECTION> drawDirectionBudget(TRIANGLE_POINT_DIRECTION counted, int totalCount)
{
    // Suppose LEFT is counted among 20 triangles, which leaves UP, DOWN and RIGHT here. If the
    // draws are 8 for LEFT, 2 for UP and 3 for DOWN, RIGHT takes 20 - 8 - 2 - 3 = 7, so the shares
    // add up to the total.
    std::vector others{UP, DOWN, LEFT, RIGHT};
    std::erase(others, counted);
    std::array<int, 4> shares{};
    shares[codeOf(counted)] = drawShare(totalCount, 35, 50);
    shares[codeOf(others[0])] = drawShare(totalCount, 0, 20);
    shares[codeOf(others[1])] = drawShare(totalCount, 0, 20);
    shares[codeOf(others[2])] =
        totalCount - shares[codeOf(counted)] - shares[codeOf(others[0])] - shares[codeOf(others[1])];
    // Offered in the order of the directions, whichever is counted.
    return {{UP, shares[0]}, {DOWN, shares[1]}, {LEFT, shares[2]}, {RIGHT, shares[3]}};
}

} // namespace

int TrianglePointDirectionCountOperator::countOf(const TriangleShapeInfo& triangle, const Parameter& parameter) const
{
    // A missing number becomes -1 and fails the range check, so the table is never read outside
    // its four rows.
    const int direction = numberIn(parameter).value_or(-1);
    return direction >= 0 && direction < std::ssize(POINTINGS) && triangle.*POINTINGS[direction].flag;
}

TriangleCountRule::TriangleCountRule(int gridStyles, int resultStyles, std::string_view id,
                                     TRIANGLE_POINT_DIRECTION counted)
    : PictureCountRule(gridStyles, resultStyles, {id, PerceivedDifficulty::EASY}), counted_(counted)
{
    useChain(TrianglePointDirectionCountOperator{});
}

RuleSentence TriangleCountRule::sentence() const
{
    return POINTINGS[codeOf(counted_)].wording();
}

GridBlockMatrix TriangleCountRule::generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles)
{
    const ItemCounts triangles = ItemCounts::oneOrTwo(numRows, numColumns);
    // Held outside the lambda and captured by reference, so that all the triangles draw on one
    // budget.
    auto directions = drawDirectionBudget(counted_, triangles.total());
    return triangles.fill<TriangleShapeGridBlockContentInfo>(styles,
                                                             [&] { return trianglePointing(directions.spend()); });
}

} // namespace bristlow
