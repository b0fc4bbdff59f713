/*
 * Builds two pages on which a hand acts out three swipes in an endless round. The builders lay out
 * the grid, the strips of written sums and the marks, and store handles to them in the page's
 * script as demonstrations. When enabled, the script finishes its setup once, then chains the
 * demonstrations into one sequence that starts the next round as it completes. The second page
 * overrides just the numbers and the choice of sums, and shares the rest. The script's handles and
 * demonstrations must be filled in before it is enabled.
 */
#include "legacy/tutorial/result_pages.h"

#include "engine/tween/node_tweens.h"
#include "foundation/util/util.h"
#include "legacy/tutorial/page_layout.h"
#include "rules/core/operator_combination.h"

#include <utility>

namespace bristlow::legacy {
namespace {

using enum SwipeDirection;
using Demonstration = ResultTutorialScreen::Demonstration;

// A demonstration lasts 3 + 1.5 + 1 = 5.5 seconds, so a round of three takes 16.5. The wait comes
// first and leaves the marks of the previous swipe on view.
constexpr float WAIT_SECONDS = 3;
constexpr float MOVE_SECONDS = 1.5f;
constexpr float SWIPE_SECONDS = 1;

constexpr Vec2 STRIP_SIZE{688, 116};
constexpr float STRIP_GAP = 10;

/// The fingertip is the icon's top left corner.
Anchors iconAt(float x, float y)
{
    // The box hangs down and to the right of the given point: (0.5, 0.5) gives x from 0.5 to 0.78
    // and y from 0.22 to 0.5.
    constexpr float SIZE = ResultTutorialScreen::SWIPE_ICON_SIZE;
    return {x, y - SIZE, x + SIZE, y};
}

void addSum(Node& slot, const GridNumbers& cells, Demonstration& demonstration)
{
    constexpr float BLOCK_WIDTH = 52;
    constexpr float SIGN_WIDTH = 26;
    Node& sum = slot.addChild("Sum").setMargin(10);
    sum.add<HorizontalLayout>();
    const auto addBlock = [&sum](const GridNumber& number) {
        addNumberBlock(sum.addChild("Term").setPreferredSize({BLOCK_WIDTH, 0}), {}, number);
    };
    const auto addSign = [&sum](const char* sign) -> Label& {
        return kit::number(sum.addChild("Sign").setPreferredSize({SIGN_WIDTH, 0}), {.text = sign, .size = 22});
    };

    // Signs go between blocks, so three cells get two and a single cell gets none. They start
    // blank and are recorded, to be filled from the grid's own operator panels during setup; the
    // equals sign is not recorded and stays as it is.
    for (const GridNumber& cell : cells) {
        addBlock(cell);
        // Addresses are compared rather than values, so an equal number earlier in the sum is not
        // taken for the last one.
        if (&cell != &cells.back())
            demonstration.operatorTextUI.emplace_back(addSign(""));
    }
    addSign("=");
    addBlock(exampleResult(cells, demonstration.swipe.correctSwipeDirection()));
}

/// The highlight lies behind the sums that belong to the demonstrated line.
void addSums(Node& strip, const std::vector<GridNumbers>& sums, Demonstration& demonstration)
{
    Node& row = strip.addChild("Sums", kit::box(6, 44, STRIP_SIZE.x - 12, 66, STRIP_SIZE));
    // The pivot is on the left, so this highlight grows rightwards whichever way the swipe goes.
    Node& highlight = kit::panel(row, {}, palette::GOLD, 12).node().setPivot({0, 0.5});
    demonstration.bottomTextHighlight = highlight;

    const float share = 1.f / static_cast<float>(sums.size());
    Anchors slot{0, 0, share, 1};
    // Starts inside out, so that the first matching slot sets the left edge and the last one the
    // right. With three sums and only the third on the line, it ends as 2/3 to 1; where all the
    // sums come from the line, it spans the whole row.
    Anchors marked{1, 0, 0, 1};
    for (const GridNumbers& cells : sums) {
        // Each paper panel is sent behind the highlight, while the sum is added later and lies in
        // front, so the gold shows between the two.
        kit::panel(row, slot, palette::PAPER, 12).node().setOffsets({4, 0}, {-4, 0}).moveToBack();
        addSum(row.addChild("Slot", slot), cells, demonstration);
        // The first cell is enough to test, because the cells of one sum share a line. A sum must
        // therefore not be empty.
        if (demonstration.swipe.placeOf(cells.front().rowNum, cells.front().columnNum))
            marked = {std::min(marked.min.x, slot.min.x), 0, slot.max.x, 1};
        slot = slot.shifted({share, 0});
    }
    highlight.setAnchors(marked).setOffsets({4, 0}, {-4, 0});
}

Node& addOperatorHighlight(Node& band)
{
    Panel& ring = kit::panel(band, {}, palette::GOLD, Panel::ROUND);
    ring.setOutlineWidth(7);
    return ring.node().setMargin(-6);
}

Node& addHand(Node& grid)
{
    Node& hand = grid.addChild("SwipeIcon");
    // The dark icon is added first and slightly offset, which leaves it behind the light one like
    // a shadow.
    kit::icon(hand, Anchors{}.shifted({0.03f, -0.04f}), "touch_app", palette::INK);
    kit::icon(hand, {}, "touch_app", palette::SKIN);
    return hand;
}

void addDemonstrations(Node& page, ResultTutorialScreen& script, const Anchors& gridPlace, float stripTop)
{
    // Both this and sumsFor are virtual, so the same steps serve both pages.
    const GridNumberMatrix numbers = script.getGridNumbers();
    const GridArea area = addExampleGrid(page, gridPlace, numbers);
    script.gridInfo = area.gridInfo;
    script.swipeIcon = addHand(*area.layout.gridLayoutParentContainer);

    const auto add = [&](const Swipe& swipe, Node& band, const std::string& way, const char* verb) {
        Node& strip =
            kit::panel(page, kit::box(16, stripTop, STRIP_SIZE.x, STRIP_SIZE.y), palette::SAND, kit::ROW_RADIUS).node();
        // The lambda holds stripTop by reference, so each call moves the next strip down by 116 +
        // 10 = 126.
        stripTop += STRIP_SIZE.y + STRIP_GAP;
        kit::label(strip, {.anchors = kit::box(0, 4, STRIP_SIZE.x, 40, STRIP_SIZE),
                           .text = pageText(way + highlighted(verb)),
                           .size = 27});
        Demonstration demonstration{swipe, addLineHighlight(area, swipe), addOperatorHighlight(band)};
        // The sums fill in the bottom highlight and the signs through a reference, so this has to
        // come before the demonstration is moved into the script.
        addSums(strip, script.sumsFor(swipe), demonstration);
        script.demonstrations.push_back(std::move(demonstration));
    };
    add({LEFT_TO_RIGHT, 0}, *area.sizing.leftOperatorContainer, "Left to right ", "adds");
    // The last row is used, so that the two row swipes mark different lines.
    add({RIGHT_TO_LEFT, numbers.rows() - 1}, *area.sizing.rightOperatorContainer, "Right to left ", "subtracts");
    add({UP_TO_DOWN, 1}, *area.sizing.topOperatorContainer, "Top to bottom ", "multiplies");
}

} // namespace

GridNumberMatrix ResultTutorialScreen::getGridNumbers() const
{
    return exampleNumbers(3);
}

std::vector<GridNumbers> ResultTutorialScreen::sumsFor(const Swipe& swipe) const
{
    const GridNumberMatrix grid = getGridNumbers();
    std::vector<GridNumbers> sums;
    sums.reserve(static_cast<std::size_t>(grid.rows()));
    // The grid is square, so the row count also serves for columns. A swipe to the right yields 2
    // 1 5, 3 1 3 and 4 2 1; a downward one yields 2 3 4, 1 1 2 and 5 3 1.
    for (int line = 0; line < grid.rows(); ++line)
        sums.push_back(lineOf(grid, {swipe.correctSwipeDirection(), line}));
    return sums;
}

GridNumberMatrix ResultMultiColoredTutorial::getGridNumbers() const
{
    GridNumberMatrix grid = exampleNumbers(4);
    for (GridNumber& cell : grid)
        if ((cell.rowNum + cell.columnNum) % 2 == 1)
            cell.gridStyle = GridStyles::getGridStyleForId(GridStyleId::GREEN);
    return grid;
}

std::vector<GridNumbers> ResultMultiColoredTutorial::sumsFor(const Swipe& swipe) const
{
    const GridNumbers line = lineOf(getGridNumbers(), swipe);
    std::vector<GridNumbers> sums;
    // One sum for each style in the swiped line only. The first row, 2 1 5 3, splits into 2 and 5,
    // and 1 and 3.
    for (const GridStyle& style : getGridStylesUsed(line))
        sums.push_back(getGridNumbersForStyle(line, style));
    return sums;
}

void ResultTutorialScreen::onEnable()
{
    // The exchange makes setup run on the first enabling alone, whereas the animation starts
    // afresh each time.
    if (!std::exchange(isSetUpComplete_, true))
        setUp();
    runAnimationSequence();
}

void ResultTutorialScreen::setUp()
{
    setUpExampleGrid(*gridInfo);
    // Needs the operators that the line above has just given the grid, as the signs are copied
    // from its panels.
    setCorrectorOperators();
    killRunningSequence();
    Util::syncRichTextFontSizes(texts);
    // Comes last, so that it also covers what the earlier steps have changed.
    disableGraphicsOnScreen();
}

void ResultTutorialScreen::setCorrectorOperators() const
{
    for (const Demonstration& demonstration : demonstrations) {
        const OperatorUI& panel =
            *gridInfo->operatorUIContainers->panelFor(demonstration.swipe.correctSwipeDirection());
        for (const Handle<Label>& sign : demonstration.operatorTextUI)
            sign->setText(panel.operatorTextContainer->plainText());
    }
}

void ResultTutorialScreen::runAnimationSequence()
{
    // Stops the old round and clears its marks, so that enabling the page again does not leave two
    // rounds running.
    killRunningSequence();
    // From where the last swipe ends, so that every round looks the same.
    swipeIcon->setAnchors(iconPathOf(demonstrations.back().swipe).end);
    playRound();
}

void ResultTutorialScreen::playRound()
{
    // Not a loop, whose rewinding would wipe the last swipe's marks before they could be read.
    currentSequence_ = makeSequence(*this).onComplete([this] { playRound(); });
    // The demonstrations are chained one after another in the order of the list.
    for (const Demonstration& demonstration : demonstrations)
        appendToSequence(demonstration);
}

void ResultTutorialScreen::killRunningSequence()
{
    currentSequence_.kill();
    hideAll();
    swipeIcon->setActive(false);
}

void ResultTutorialScreen::appendToSequence(const Demonstration& demonstration)
{
    const IconPath path = iconPathOf(demonstration.swipe);
    currentSequence_.appendInterval(WAIT_SECONDS)
        .appendCallback([this] {
            // Clears the marks of the previous swipe only now, after the wait, and brings back the
            // hand that was hidden when the sequence was reset.
            hideAll();
            swipeIcon->setActive(true);
        })
        .append(tweenAnchors(*swipeIcon, path.start, MOVE_SECONDS))
        .appendCallback([ring = demonstration.operatorHighlight] { ring->setActive(true); })
        .append(tweenAnchors(*swipeIcon, path.end, SWIPE_SECONDS))
        .join(tweenScale(*demonstration.gridHighlight, 1, SWIPE_SECONDS))
        .join(tweenScale(*demonstration.bottomTextHighlight, 1, SWIPE_SECONDS));
}

auto ResultTutorialScreen::iconPathOf(const Swipe& swipe) const -> IconPath
{
    const GridBlocks& blocks = gridInfo->currentGridBlocks.value();
    const std::optional<int> row = swipe.correctRowNum();
    const auto line = row ? blocks.row(*row) : blocks.column(swipe.correctColNum().value());
    const Anchors first = line.front()->node().anchors();
    const Anchors last = line.back()->node().anchors();
    // The offsets below are shares of a block's height, so the path keeps its proportions on both
    // grid sizes. With blocks 0.3 high in a grid from 0 to 1, a swipe to the right runs from x = 0
    // to 1 - 0.21 = 0.79.
    const float height = first.max.y - first.min.y;

    if (!row)
        return {iconAt(first.min.x, first.min.y + 0.5f * height), iconAt(first.min.x, last.min.y + 0.25f * height)};
    const float y = first.min.y + 0.33f * height;
    if (swipe.correctSwipeDirection() == LEFT_TO_RIGHT)
        return {iconAt(first.min.x, y), iconAt(last.max.x - 0.7f * height, y)};
    // The hand starts at the last block's left edge, not its right, because the icon extends to
    // the right of its fingertip.
    return {iconAt(last.min.x, y), iconAt(first.min.x + 0.3f * height, y)};
}

void ResultTutorialScreen::hideAll() const
{
    for (const Demonstration& demonstration : demonstrations) {
        const bool isRow = isAlongRow(demonstration.swipe.correctSwipeDirection());
        // Flattens the plate along the swipe's axis only, so that scaling back to 1 draws it out
        // in the direction of the swipe.
        demonstration.gridHighlight->setScale(isRow ? Vec2{0, 1} : Vec2{1, 0});
        demonstration.bottomTextHighlight->setScale({0, 1});
        demonstration.operatorHighlight->setActive(false);
    }
}

Node& buildResultPage(Node& parent)
{
    Node& page = addPage(parent, "Three swipes");
    auto& script = page.add<ResultTutorialScreen>();
    addPageText(page, 128, 96, "A swipe takes the " + highlighted("sign") + " of the side that it starts from.");
    // The strips start at 772, 898 and 1024, and the last ends at 1140, above PAGE_BOTTOM.
    addDemonstrations(page, script, kit::box(0, 236, 720, 490), 772);
    return page;
}

Node& buildMultiColouredResultPage(Node& parent)
{
    Node& page = addPage(parent, "Colours");
    auto& script = page.add<ResultMultiColoredTutorial>();
    // Both paragraphs are listed so that setup brings them to one font size.
    script.texts = {addPageText(page, 126, 56, "Each " + highlighted("colour") + " is worked out by itself."),
                    addPageText(page, 1086, 56, "Match " + highlighted("every result") + " that is shown.")};
    // The last strip ends at 708 + 2 * 126 + 116 = 1076, which leaves 10 before the paragraph at
    // 1086.
    addDemonstrations(page, script, kit::box(0, 190, 720, 450), 708);
    return page;
}

} // namespace bristlow::legacy
