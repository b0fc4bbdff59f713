/*
 * Makes grids of squares with rounded or sharp corners and counts either the squares or their
 * corners. Both counters rest on one function that finds how many corners of a square are rounded,
 * from 0 to 4. The rule's unit selects the counter and the wording, and together with the counted
 * type it decides how the budget is split. Squares are drawn first without regard to their
 * neighbours, and those that share a block are made smaller afterwards.
 */
#include "rules/visual/polygons/corner_rules.h"

#include "rules/sentences/polygon_sentences.h"
#include "rules/visual/budgeted_fill.h"
#include "rules/visual/random_shapes.h"

namespace bristlow {
namespace {

using enum ROUNDED_RECT_CORNER_TYPE;
using SquaresContent = RectangularShapeGridBlockContentInfo;

constexpr int CORNER_COUNT = 4;

int roundedCornersOf(const RectangleShapeInfo& square)
{
    // One positive radius of the three is enough, and several still make one corner: fixed 8 with
    // width 10 gives 1, not 2. The result is an int so that the corners can be added up.
    const auto isRounded = [](auto... radii) { return static_cast<int>(((radii > 0) || ...)); };
    // A common radius rounds all four corners. Returning here keeps the corners' own radii from
    // being added on top, so the result never exceeds 4.
    if (isRounded(square.commonFixedRadius, square.commonPercentageWidthRadius, square.commonPercentageHeightRadius))
        return CORNER_COUNT;
    return isRounded(square.leftTopCornerFixedRadius, square.leftTopCornerPercentageWidthRadius,
                     square.leftTopCornerPercentageHeightRadius) +
           isRounded(square.rightTopCornerFixedRadius, square.rightTopCornerPercentageWidthRadius,
                     square.rightTopCornerPercentageHeightRadius) +
           isRounded(square.leftBottomCornerFixedRadius, square.leftBottomCornerPercentageWidthRadius,
                     square.leftBottomCornerPercentageHeightRadius) +
           isRounded(square.rightBottomCornerFixedRadius, square.rightBottomCornerPercentageWidthRadius,
                     square.rightBottomCornerPercentageHeightRadius);
}

/// The form is drawn first, filled before bordered in the list, then the corners from what the budget has left.
ConcentricRectangularShapeInfo drawSquare(Budget<ROUNDED_RECT_CORNER_TYPE>& corners)
{
    RectangleShapeInfo square =
        squareOfForm(Random::pick(std::array{SHAPE_FORM_TYPE::FILLED_ONLY, SHAPE_FORM_TYPE::BORDERED_ONLY}));
    if (corners.spend() == ROUNDED)
        square.setRoundedCornersWithMinimumRoundedEdges(CORNER_COUNT);
    return {{square}};
}

/// At full size, two squares side by side would all but touch.
void separatePairs(GridBlockMatrix& blocks)
{
    constexpr int SIZE_IN_A_PAIR = 90;
    // How many squares a block has is known only once it is filled, hence a second pass that
    // changes the contents in place. Each item was drawn as a nest of one square, so front()
    // reaches all there is.
    for (GridBlockInfo& block : blocks) {
        auto& items = block.contentAs<SquaresContent>()->gridBlockContentCreationInfo;
        if (items.size() > 1)
            for (ConcentricRectangularShapeInfo& item : items)
                item.concentricRectangleShapeInfo.front().percentageSize = SIZE_IN_A_PAIR;
    }
}

} // namespace

int RoundedRectCornerTypeShapeCountOperator::countOf(const RectangleShapeInfo& square, const Parameter& parameter) const
{
    // A square with one rounded corner gives 1 for ROUNDED and 0 for SHARP. A parameter without a
    // number equals neither code and gives 0.
    return numberIn(parameter) == codeOf(roundedCornersOf(square) > 0 ? ROUNDED : SHARP);
}

int RoundedRectCornerTypeCountOperator::countOf(const RectangleShapeInfo& square, const Parameter& parameter) const
{
    if (numberIn(parameter) == codeOf(ROUNDED))
        return roundedCornersOf(square);
    // The sharp corners are those left over: one rounded corner leaves 3. Any other number, or
    // none, counts nothing.
    return numberIn(parameter) == codeOf(SHARP) ? CORNER_COUNT - roundedCornersOf(square) : 0;
}

CornerCountRule::CornerCountRule(int gridStyles, int resultStyles, std::string_view id,
                                 ROUNDED_RECT_CORNER_TYPE counted, Unit unit)
    : PictureCountRule(gridStyles, resultStyles, {id, PerceivedDifficulty::HARD, ROW_COLUMN_COUNT_PLAYER_FRIENDLY}),
      counted_(counted), unit_(unit)
{
    // The chain must fit the unit, as sentence() words its question by the same unit.
    if (unit == Unit::SQUARES)
        useChain(RoundedRectCornerTypeShapeCountOperator{});
    else
        useChain(RoundedRectCornerTypeCountOperator{});
}

RuleSentence CornerCountRule::sentence() const
{
    if (unit_ == Unit::SQUARES)
        return counted_ == ROUNDED ? getRoundedCornersContainingShapesCountMatchRowColumnTextCondition()
                                   : getSharpCornersContainingShapesCountMatchRowColumnTextCondition();
    return counted_ == ROUNDED ? getRoundedCornersTotalCountMatchRowColumnTextCondition()
                               : getSharpCornersTotalCountMatchRowColumnTextCondition();
}

GridBlockMatrix CornerCountRule::generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles)
{
    const ItemCounts squares = ItemCounts::oneOrTwo(numRows, numColumns);
    const int share = drawShare(squares.total(), 40, 60);
    // The budget is kept in rounded squares, but the share belongs to the sharp ones when sharp
    // squares are counted: 20 squares with a share of 9 then get 11 rounded. When corners are
    // counted, the share is that of the rounded squares for either type.
    const int rounded = counted_ == SHARP && unit_ == Unit::SQUARES ? squares.total() - share : share;
    Budget<ROUNDED_RECT_CORNER_TYPE> corners{{ROUNDED, rounded}, {SHARP, squares.total() - rounded}};
    GridBlockMatrix blocks = squares.fill<SquaresContent>(styles, [&] { return drawSquare(corners); });
    separatePairs(blocks);
    return blocks;
}

} // namespace bristlow
