/*
 * Builds a page of six small grids, each with one marked line and the results of that line below
 * it. An example fixes the swipe and the colours along its line, while the numbers come from the
 * shared tables and the other blocks draw their colours at random. The same matrix of numbers is
 * used to draw the grid and to work out the answer. A script on each cell then prepares the grid
 * once it starts.
 */
#include "legacy/tutorial/example_grids.h"

#include "foundation/util/util.h"
#include "legacy/tutorial/page_layout.h"

namespace bristlow::legacy {

using enum GridStyleId;
using enum SwipeDirection;

namespace ExampleGrids {
// The count of colours also sets the side of the grid: three make a 3 by 3 grid, four a 4 by 4
// one.
const ExampleGrid Grid00{{LEFT_TO_RIGHT, 2}, {BLUE, BLUE, BLUE}};
const ExampleGrid Grid01{{RIGHT_TO_LEFT, 0}, {BLUE, GREEN, BLUE}};
const ExampleGrid Grid10{{UP_TO_DOWN, 1}, {BLUE, GREEN, BLUE}};
const ExampleGrid Grid11{{LEFT_TO_RIGHT, 0}, {BLUE, GREEN, BLUE, BLUE}};
const ExampleGrid Grid20{{UP_TO_DOWN, 1}, {BLUE, GREEN, BLUE, RED}};
const ExampleGrid Grid21{{LEFT_TO_RIGHT, 3}, {BLUE, GREEN, RED, BLUE}};
} // namespace ExampleGrids

namespace {

// Tries green, then red, each on an even chance and only if the line has it, and falls back on
// blue. With all three colours that gives green half the time, and red and blue a quarter each.
// Blue is returned without a check, which suits the six examples because each of their lines
// contains it.
GridStyleId drawStyleAmong(const std::vector<GridStyleId>& styles)
{
    for (const GridStyleId style : {GREEN, RED})
        if (std::ranges::count(styles, style) > 0 && Util::getProbabilityBoolValue(50))
            return style;
    return BLUE;
}

const char* arrowOf(SwipeDirection direction)
{
    if (!isAlongRow(direction))
        return "arrow_downward";
    return direction == LEFT_TO_RIGHT ? "arrow_forward" : "arrow_back";
}

void addExample(Node& sheet, const ExampleGrid& example)
{
    Node& cell = sheet.addChild("Example");
    kit::panel(cell, {}, palette::SAND, kit::ROW_RADIUS);
    const GridNumberMatrix numbers = example.getGridNumbers();
    // Drawn at twice the size and shrunk, so that the signs shrink with it.
    Node& miniature = cell.addChild("Miniature", {0.02, 0.2, 0.98, 0.97}).setScale(0.5f);
    // These anchors are two units wide and centred on 0.5, so the half scale brings the grid back
    // to the miniature's own area.
    const GridArea area = addExampleGrid(miniature, {-0.5, -0.5, 1.5, 1.5}, numbers);
    addLineHighlight(area, example.line);
    cell.add<TutorialGridCreationScript>().gridInfo = area.gridInfo;

    const SwipeDirection direction = example.line.correctSwipeDirection();
    const GridNumbers line = lineOf(numbers, example.line);
    const std::vector<GridStyle> styles = getGridStylesUsed(line);
    // One share for the arrow and one for each result. Three colours give 0.165 * 4 = 0.66, which
    // is centred from 0.17 to 0.83.
    const float width = 0.165f * static_cast<float>(styles.size() + 1);
    Node& answer = cell.addChild("Answer", {0.5f - width / 2, 0.04, 0.5f + width / 2, 0.195});
    answer.add<HorizontalLayout>();
    kit::icon(answer, {0.1, 0.1, 0.9, 0.9}, arrowOf(direction), palette::INK);
    for (const GridStyle& style : styles)
        addNumberBlock(answer, {}, exampleResult(getGridNumbersForStyle(line, style), direction));
}

} // namespace

GridNumberMatrix ExampleGrid::getGridNumbers() const
{
    GridNumberMatrix grid = exampleNumbers(static_cast<int>(lineStyles.size()));
    for (GridNumber& cell : grid) {
        // A place counts from the start of the line and indexes lineStyles; blocks off the line
        // have none. The test is for presence, so place 0 still takes its fixed colour.
        const std::optional<int> place = line.placeOf(cell.rowNum, cell.columnNum);
        cell.gridStyle = GridStyles::getGridStyleForId(place ? lineStyles[*place] : drawStyleAmong(lineStyles));
    }
    return grid;
}

void TutorialGridCreationScript::onStart()
{
    setUpExampleGrid(*gridInfo);
    disableGraphicsOnScreen();
}

Node& buildExamplesPage(Node& parent)
{
    using namespace ExampleGrids;
    Node& page = addPage(parent, "Examples");
    addPageText(page, 122, 56, "Each marked line gives the " + highlighted("results") + " below it.");
    Node& sheet = page.addChild("Examples", kit::box(20, 186, 680, 954));
    // Two columns of 333 and a gap of 14 fill the width of 680; three rows of 308 and two gaps
    // take 952 of the 954.
    sheet.add<GridLayout>(GridOptions{.columns = 2, .spacing = {14, 14}, .cellSize = Vec2{333, 308}});
    for (const ExampleGrid& example : {Grid00, Grid01, Grid10, Grid11, Grid20, Grid21})
        addExample(sheet, example);
    return page;
}

} // namespace bristlow::legacy
