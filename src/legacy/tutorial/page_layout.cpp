/*
 * Supplies the parts that the tutorial pages are put together from: titles, coloured text, fixed
 * example numbers, small grids, line highlights and worked results. A page is made first, then a
 * grid is laid out on it, and only then can a line be highlighted, because the highlight is
 * measured from the blocks already in the grid. Results come from the same default operators
 * whichever page asks.
 */
#include "legacy/tutorial/page_layout.h"

#include "foundation/text/text_util.h"
#include "grid/view/grid_info.h"
#include "rules/core/numbers/result_rule.h"

namespace bristlow::legacy {
namespace {

constexpr int SMALL_GRID[3][3]{{2, 1, 5}, {3, 1, 3}, {4, 2, 1}};
constexpr int LARGE_GRID[4][4]{{2, 1, 5, 3}, {1, 2, 4, 2}, {3, 5, 1, 5}, {5, 4, 2, 2}};

/// Of the grid's side.
constexpr Vec2 HIGHLIGHT_OVERHANG{0.03f, 0.03f};

std::string lettered(std::string_view text, const std::string& colour)
{
    using namespace TextUtil;
    // The colour goes on last and so encloses the other formatting.
    return getTextWithColor(getTextWithCorrectFontTag(getBoldText(getSmallCapsText(text))), colour);
}

} // namespace

Node& addPage(Node& parent, const std::string& title)
{
    Node& page = parent.addChild(title);
    kit::headline(page, {.anchors = kit::box(110, 16, 500, 80), .text = title, .size = 48, .color = palette::WHITE});
    return page;
}

Label& addPageText(Node& page, float top, float height, const std::string& text)
{
    // The text is passed through pageText here, so callers hand over plain text in which only the
    // highlighted words are already lettered.
    return kit::paragraph(page, {.anchors = kit::box(36, top, 648, height), .text = pageText(text), .size = 32});
}

std::string pageText(std::string_view text)
{
    return lettered(text, GridStyleInfo().ruleDisplayNormalTextColorHexCode);
}

std::string highlighted(std::string_view text)
{
    return lettered(text, GridStyleInfo().ruleDisplayHighlightTextColorHexCode);
}

GridNumberMatrix exampleNumbers(int side)
{
    GridNumberMatrix grid(side, side);
    // Each cell records its own row and column, so it can still be matched to a swipe after it has
    // been picked out into a line or a colour group. Any side but 3 reads the large table, which
    // ends at 4.
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            grid.at(row, column) = {row, column, side == 3 ? SMALL_GRID[row][column] : LARGE_GRID[row][column],
                                    GridStyles::getDefaultGridStyle()};
    return grid;
}

GridArea addExampleGrid(Node& page, const Anchors& anchors, const GridNumberMatrix& numbers)
{
    GridBlockMatrix blocks(numbers.rows(), numbers.columns());
    std::ranges::transform(numbers, blocks.begin(), &GridNumber::asBlock);
    const GridArea area = buildGridArea(page, anchors);
    area.layout.layOutGrid(blocks);
    return area;
}

Node& addLineHighlight(const GridArea& area, const Swipe& line)
{
    // The grid must have been laid out by now, and the line must hold at least one block.
    const GridBlocks& blocks = area.gridInfo.currentGridBlocks.value();
    const auto row = line.correctRowNum();
    const auto inLine = row ? blocks.row(*row) : blocks.column(line.correctColNum().value());
    const Anchors first = inLine.front()->node().anchors();
    const Anchors last = inLine.back()->node().anchors();
    // The first block gives the left and top edges, the last one the right and bottom, which fits
    // rows and columns alike as y grows upwards. A column from 1 down to 0 gets a plate from 1.03
    // to -0.03.
    const Anchors around{Vec2{first.min.x, last.min.y} - HIGHLIGHT_OVERHANG,
                         Vec2{last.max.x, first.max.y} + HIGHLIGHT_OVERHANG};

    Node& grid = *area.layout.gridLayoutParentContainer;
    Node& plate = kit::panel(grid, around, palette::GOLD, grid.size().x * 0.05f).node();
    plate.moveToBack();
    // Scaling the plate up from nothing makes it grow from this pivot: from the right edge for a
    // swipe to the left, otherwise from the top left corner.
    return plate.setPivot({line.correctSwipeDirection() == SwipeDirection::RIGHT_TO_LEFT ? 1.f : 0.f, 1});
}

GridNumber exampleResult(const GridNumbers& cells, SwipeDirection direction)
{
    const OperatorsCombo example;
    // A swipe that is not along a row takes the top operator; the two row directions take the
    // operator of the side they start from.
    if (!isAlongRow(direction))
        return resultOf(cells, *example.topOperator);
    return resultOf(cells, direction == SwipeDirection::LEFT_TO_RIGHT ? *example.leftOperator : *example.rightOperator);
}

void addNumberBlock(Node& parent, const Anchors& anchors, const GridNumber& number)
{
    addGridBlock(parent.addChild("Number", anchors).setAspectRatio(1), number.asBlock());
}

} // namespace bristlow::legacy
