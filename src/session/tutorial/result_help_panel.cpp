/*
 * Shows how a line of the grid works out, as one sum for each of its two colours.
 * buildResultHelpPanel lays out empty sums and hides the panel; showResult switches it on, names
 * the line in the title and fills each sum with the blocks that share its result's style.
 */
#include "session/tutorial/result_help_panel.h"

#include "grid/contents/number_contents.h"
#include "kit/kit.h"
#include "rules/core/operator_combination.h"
#include "services/localized.h"

namespace bristlow {
namespace {

constexpr Vec2 SIZE{720, 65};
constexpr float TILE = 46;
constexpr float SIGN_WIDTH = 28;

// A column is looked for first, and only a line without one is read as a row. Indices count from
// zero but the player counts from one, so index 0 is shown as 1.
std::string titleOf(const Swipe& line)
{
    if (const auto column = line.correctColNum())
        return localized("tutorial2.columnTopBottom", {std::to_string(*column + 1)});
    const bool fromTheLeft = line.correctSwipeDirection() == SwipeDirection::LEFT_TO_RIGHT;
    return localized(fromTheLeft ? "tutorial2.rowLeftRight" : "tutorial2.rowRightLeft",
                     {std::to_string(line.correctRowNum().value() + 1)});
}

void showSum(const ResultHelpPanel::Sum& sum, Blocks blocks, const GridBlockInfo& result, SwipeDirection direction)
{
    // blocks is a copy, so the other colour can be dropped here without harm to the caller. The
    // rest keep their order and fill the operands from left to right; at() throws if fewer than
    // two remain.
    std::erase_if(blocks, [&](const GridBlockInfo& block) { return block.gridStyle != result.gridStyle; });
    for (std::size_t place = 0; place < sum.operands.size(); ++place)
        sum.operands[place]->setText(std::to_string(numberOf(blocks.at(place))));
    sum.sign->setText(signOf(direction));
    sum.result->setText(std::to_string(numberOf(result)));
    for (const auto& graphic : sum.styleGraphics)
        graphic->setColor(result.gridStyle.backgroundColor);
}

// left is a running edge that each piece moves on. From 280 the pieces start at 280, 326, 354, 400
// and 428, and the sum ends at 474, clear of the second one at 508.
ResultHelpPanel::Sum addSum(Node& panel, float left)
{
    ResultHelpPanel::Sum sum;
    const auto nextPlace = [&](float width) {
        left += width;
        return kit::box(left - width, (SIZE.y - TILE) / 2, width, TILE, SIZE);
    };
    const auto addTile = [&]() -> Label& {
        // Each tile is kept for showSum to recolour; the signs are not.
        Graphic& tile = *sum.styleGraphics.emplace_back(kit::panel(panel, nextPlace(TILE), palette::BLUE, 10));
        return kit::number(tile.node(), {.color = palette::WHITE, .bold = true});
    };
    const auto addSign = [&](const char* sign) -> Label& {
        return kit::number(panel, {.anchors = nextPlace(SIGN_WIDTH), .text = sign, .bold = true});
    };
    sum.operands[0] = addTile();
    sum.sign = addSign("+");
    sum.operands[1] = addTile();
    addSign("=");
    sum.result = addTile();
    return sum;
}

} // namespace

const char* signOf(SwipeDirection direction)
{
    // The direction alone picks the sign, so any line that is not along a row counts as a product.
    if (!isAlongRow(direction))
        return "x";
    return direction == SwipeDirection::LEFT_TO_RIGHT ? "+" : "-";
}

void ResultHelpPanel::showResult(const OperatorCombination& rule, const Swipe& line) const
{
    node().setActive(true);
    titleGUI->setText(titleOf(line));
    const Results results = rule.getResultsSeperatedByStyle(rule.grid(), line);
    // The order of the results decides which sum shows which colour. Each sum gets its own list of
    // blocks, because showSum thins it out.
    for (std::size_t style = 0; style < sums.size(); ++style)
        showSum(sums[style], line.blocksOf(rule.grid()), results.at(style), line.correctSwipeDirection());
}

ResultHelpPanel& buildResultHelpPanel(Node& parent, const Anchors& anchors)
{
    Node& root = kit::panel(parent, anchors, palette::SAND).node();
    auto& panel = root.add<ResultHelpPanel>();
    panel.titleGUI =
        kit::label(root, {.anchors = kit::box(18, 0, 250, SIZE.y, SIZE), .size = 24, .align = Align::LEFT});
    panel.sums = {addSum(root, 280), addSum(root, 508)};
    root.setActive(false);
    return panel;
}

} // namespace bristlow
