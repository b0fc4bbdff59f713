// The grid area in its states, two to a scene.
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "grid/contents/number_contents.h"
#include "grid/view/grid_area.h"
#include "kit/kit.h"
#include "workbench/scene_catalogue.h"

namespace bristlow {
namespace {

// Tops of the two areas on a sheet. They are 630 apart, so an area taller than that would run into
// the one below.
constexpr float UPPER = 40;
constexpr float LOWER = 670;

// Without operators the method returns early, with the operator containers cut to their minimum
// size. With them it labels the left, right and top panels and leaves the sizing alone.
GridArea addArea(Node& sheet, float top, bool withOperators)
{
    const GridArea area = buildGridArea(sheet, kit::box(0, top, GridArea::SIZE.x, GridArea::SIZE.y));
    if (!withOperators) {
        area.sizing.setAppropriateGridSize(GridUISizing::OPERATOR_CONTAINER_MIN_PERCENTAGE_SIZE);
        return area;
    }
    const GridUI& panels = *area.gridInfo.operatorUIContainers;
    panels.leftOperatorUI->showSymbol("+");
    panels.rightOperatorUI->showSymbol("-");
    panels.topOperatorUI->showSymbol("X");
    return area;
}

// Fills a square grid with random numbers and random blue or red styles, so a layout can't count
// on particular values. The blocks are laid out after addArea, when the size of the operator
// containers is settled.
GridArea addFilledArea(Node& sheet, float top, bool withOperators, int side)
{
    GridBlockMatrix grid(side, side);
    for (GridBlockInfo& block : grid) {
        block.gridBlockContentInfo = numberContent(Random::range(1, 20));
        block.gridStyle = GridStyles::getGridStyleForId(Random::pick(std::array{GridStyleId::BLUE, GridStyleId::RED}));
    }
    const GridArea area = addArea(sheet, top, withOperators);
    area.layout.layOutGrid(grid);
    return area;
}

/// Lists the presses by the block whose hit rectangle each one fell in, counting from 1, or "-" for none.
class HitLog : public PointerHandler {
public:
    // Both handles must be set before the first press, because onPress uses them unchecked;
    // showHits does so.
    Handle<GridInfo> grid;
    Handle<Label> log;

private:
    void onPress(Vec2 point) override
    {
        // The blocks are fetched anew on every press, and the first one that contains the point
        // counts. A press in the third block has an offset of 2 and is logged as 3, so "Hits:"
        // becomes "Hits: 3", and a miss after it makes "Hits: 3 -".
        const std::vector<GridBlock*> blocks = grid->blocks();
        const auto hit =
            std::ranges::find_if(blocks, [&](GridBlock* block) { return block->worldCoordinates().contains(point); });
        log->setText(log->text() + " " + (hit == blocks.end() ? "-" : std::to_string(hit - blocks.begin() + 1)));
    }
};

Node& addSheet()
{
    return kit::backdrop(sceneRoot(), "GridSheet").node();
}

void showLayout(Simulation&)
{
    Node& sheet = addSheet();
    // The rows and the column are indices from 0 into a 4 x 4 grid. The marked column 1 crosses
    // both marked rows, so the overlap of markers shows as well.
    const GridArea marked = addFilledArea(sheet, UPPER, true, 4);
    marked.feedback.markCorrectRow(marked.gridInfo, 0, SwipeDirection::LEFT_TO_RIGHT, 0.2f);
    marked.feedback.markIncorrectRow(marked.gridInfo, 2, SwipeDirection::RIGHT_TO_LEFT, 0.2f);
    marked.feedback.markColumn(marked.gridInfo, 1, SwipeDirection::UP_TO_DOWN, 0.2f, MarkerType::HINT_TYPE);

    const GridArea solved = addFilledArea(sheet, LOWER, false, 2);
    solved.feedback.runGridRightAnimation(solved.gridInfo, 0, {}, SwipeDirection::LEFT_TO_RIGHT);
}

void showBanners(Simulation&)
{
    Node& sheet = addSheet();
    // The upper area has operators but no blocks, so the start button appears over an empty grid;
    // the time-up card opens over a full 5 x 5 one.
    addArea(sheet, UPPER, true).feedback.showTapToStartButton(0.3f);
    addFilledArea(sheet, LOWER, false, 5).feedback.openTimeUpFlashCardAnimation(0.2f);
}

void showAtRest(Simulation&)
{
    Node& sheet = addSheet();
    addFilledArea(sheet, UPPER, false, 3).gridInfo.runGridBlocksAppearAnimation(0.5f, true);

    // addArea has labelled three operator panels, and hiding the top one leaves those at the
    // sides.
    const GridArea rowsOnly = addFilledArea(sheet, LOWER, true, 2);
    rowsOnly.gridInfo.operatorUIContainers->topOperatorUI->setIsActive(false);
}

void showHits(Simulation&)
{
    Node& sheet = addSheet();
    // The log sits on the whole sheet and not on the grid, so that presses beside the blocks can
    // be logged too.
    auto& hits = sheet.add<HitLog>();
    hits.grid = addFilledArea(sheet, UPPER, false, 3).gridInfo;
    hits.log = kit::number(sheet, {.anchors = kit::box(40, LOWER, 640, 80)});
    hits.log->setText("Hits:");
}

const SceneEntry HITS{"grid-hits", showHits};
const SceneEntry LAYOUT{"grid-layout", showLayout};
const SceneEntry BANNERS{"grid-banners", showBanners};
const SceneEntry AT_REST{"grid-at-rest", showAtRest};

} // namespace
} // namespace bristlow
