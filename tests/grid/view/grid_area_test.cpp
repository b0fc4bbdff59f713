/*
 * Checks how the grid screen places, animates and clears its blocks, operator bands, swipe
 * buttons, line markers and verdict banners. The fixture builds one grid area under the scene root
 * and holds references to its grid, its operator panels and its feedback object. A test lays out a
 * matrix when it needs blocks or buttons, lets game time pass with run or step, and then reads
 * rectangles, scales, alphas or the node tree. Handles in the area can be set to null to imitate a
 * scene that lacks a part, and the remaining parts are expected to carry on.
 */
#include "foundation/audio/audio_manager.h"
#include "foundation/notifications/notification_center.h"
#include "generation/worlds/world_grid_styles_util.h"
#include "grid/contents/box_contents.h"
#include "grid/primitives/ui_rounded_rect.h"
#include "grid/view/controls/grid_swipe_button_layout.h"
#include "grid/view/grid_area.h"
#include "kit/kit.h"
#include "rules/catalogue/rule_catalogue.h"
#include "rules/core/operators/numeric_operators.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using enum SwipeDirection;
using testing::ElementsAre;

constexpr float OPEN = GridUISizing::OPERATOR_CONTAINER_NORMAL_PERCENTAGE_SIZE;
constexpr float CLOSED = GridUISizing::OPERATOR_CONTAINER_MIN_PERCENTAGE_SIZE;

// Draws nothing and counts two life-cycle calls. The fixture hands one instance to a whole grid,
// so the counters are sums over the blocks: replacing a 3 by 3 grid adds 9 destructions.
struct WatchedContent : BaseGridBlockContentInfo {
    int appearances = 0;
    int destructions = 0;

    void addGridBlockContentUIElements(Node&, const GridStyle&) override {}
    void onGridBlockAppearOnStage() override { ++appearances; }
    void onGridBlockDestroyed() override { ++destructions; }
};

// Two opposite corners are enough here because the rectangles are axis-aligned.
bool encloses(const Rect& outer, const Rect& inner)
{
    return outer.contains(inner.min) && outer.contains(inner.max);
}

class GridAreaTest : public GameTest {
protected:
    void layOut(int rows, int columns)
    {
        // One cell value fills the matrix, so the blocks share `content` and the row and column
        // stored in it stay 0. Tests find a block by its place in currentGridBlocks instead.
        area.layout.layOutGrid(GridBlockMatrix(rows, columns, {0, 0, content, GridStyles::getDefaultGridStyle()}));
    }

    // Needs an earlier layout, since currentGridBlocks is dereferenced unchecked. A later layout
    // destroys the blocks, so don't keep the reference across one.
    GridBlock& block(int row, int column) const { return *grid.currentGridBlocks->at(row, column); }
    // Searches the tree afresh on each call, so the result reflects markers added or removed since
    // the last one.
    std::vector<GridRowColumnMarkerUI*> markers() const { return area.root.findComponents<GridRowColumnMarkerUI>(); }
    bool showsCardSymbol() const { return area.root.find("flash_image") != nullptr; }

    std::shared_ptr<WatchedContent> content = std::make_shared<WatchedContent>();
    GridArea area = buildGridArea(sceneRoot(), kit::box(0, 570, GridArea::SIZE.x, GridArea::SIZE.y));
    // Members are initialised in order of declaration, so `area` has to stay above this reference
    // and the two after it, which bind to its parts.
    GridInfo& grid = area.gridInfo;
    GridUI& panels = *grid.operatorUIContainers;
    GridRightOrWrongAnimation& feedback = area.feedback;
};

TEST_F(GridAreaTest, BlocksAreCentredAndSizedByTheLongerSide)
{
    struct Case {
        int rows, columns;
        float side, marginX, marginY;
    };
    // The sides follow from gaps of 0.04 between blocks and a cap of 0.25. Four columns leave (1 -
    // 3 * 0.04) / 4 = 0.22; the three rows then take 3 * 0.22 + 2 * 0.04 = 0.74, which leaves a
    // margin of 0.13 above and below. With 3 by 3 the same sum would give about 0.307, so the cap
    // applies and the margin is (1 - 0.75 - 0.08) / 2 = 0.085.
    for (const Case& size : {Case{1, 1, 0.25f, 0.375f, 0.375f}, Case{3, 3, 0.25f, 0.085f, 0.085f},
                             Case{3, 4, 0.22f, 0, 0.13f}, Case{5, 2, 0.168f, 0.312f, 0}}) {
        layOut(size.rows, size.columns);
        const Anchors first = block(0, 0).node().anchors();
        const Anchors last = block(size.rows - 1, size.columns - 1).node().anchors();
        EXPECT_NEAR(first.max.x - first.min.x, size.side, 1e-5);
        EXPECT_NEAR(first.min.x, size.marginX, 1e-5);
        // Anchors grow upwards while rows count downwards, so row 0 is measured from the top edge
        // and the last row from the bottom.
        EXPECT_NEAR(first.max.y, 1 - size.marginY, 1e-5);
        EXPECT_NEAR(last.max.x, 1 - size.marginX, 1e-5);
        EXPECT_NEAR(last.min.y, size.marginY, 1e-5);
        // Counted after repeated layouts in one area, so blocks left over from the previous size
        // would show up here.
        EXPECT_EQ(std::ssize(area.root.findComponents<GridBlock>()), size.rows * size.columns);
    }
}

TEST_F(GridAreaTest, TheArrangementShrinksToFitAndKeepsTheGridSquare)
{
    // With the anchors collapsed to a point, the size delta is the whole size and no longer an
    // addition to the parent's.
    Node& space = area.sizing.gridMainContainerRectTransform->setAnchors({0, 0, 0, 0});
    space.setSizeDelta({601, 800});
    // The space is too narrow for its height of 800, so the width decides: the arrangement comes
    // down to a height of 500, and the grid keeps a square of 400 by 400 inside it.
    area.sizing.setAppropriateGridSize(OPEN);
    EXPECT_FLOAT_EQ(area.sizing.calculatedTotalHeight, 500);
    EXPECT_NEAR(area.layout.gridLayoutParentContainer->size().x, 400, 0.01);
    EXPECT_NEAR(area.layout.gridLayoutParentContainer->size().y, 400, 0.01);

    space.setSizeDelta({0, 800});
    // A space without width cannot be sized. The call must leave the earlier state alone, so the
    // stored height is still OPEN although CLOSED was asked for.
    area.sizing.setAppropriateGridSize(CLOSED);
    EXPECT_EQ(area.sizing.currentOperatorPercentageHeight, OPEN);

    // Wide enough for the height to be the limit, so the closed grid measures 0.88 * 800 = 704.
    space.setSizeDelta({1200, 800});
    OperatorUI& panel = *panels.leftOperatorUI;
    panel.setIsActive(false);
    GridUISizing::resizeCurrentOperatorBands(false, 0.5f);
    // Longer than the half second of the resize, so the final size is read.
    run(0.6f);
    EXPECT_NEAR(area.layout.gridLayoutParentContainer->size().x, 0.88 * 800, 0.01);
    // Sizing moves the bands only: what a band shows is its panel's state.
    EXPECT_EQ(area.sizing.leftOperatorContainer->opacity(), 1);
    EXPECT_NEAR(panel.uiGraphics.front()->alpha(), 75.f / 255, 1e-6);
    panel.setIsActive(true);
    GridUISizing::resizeCurrentOperatorBands(true, 0.5f);
    // Stops 0.3 s into a resize of 0.5 s, so an opacity tied to the movement of the bands would be
    // caught on its way.
    run(0.3f);
    EXPECT_EQ(area.sizing.leftOperatorContainer->opacity(), 1);
    EXPECT_EQ(panel.uiGraphics.front()->alpha(), 1);
}

TEST_F(GridAreaTest, ASceneWithoutSomeBandsSizesTheRest)
{
    area.sizing.topOperatorContainer = nullptr;
    area.sizing.rightButtonContainer = nullptr;
    area.sizing.aspectRatioParentFitterRectTransform = nullptr;
    // The markers take their sizes from every band.
    area.sizing.markerManager = nullptr;
    Node& space = area.sizing.gridMainContainerRectTransform->setAnchors({0, 0, 0, 0});
    space.setSizeDelta({1200, 800});
    area.sizing.setAppropriateGridSize(CLOSED);
    EXPECT_FLOAT_EQ(area.sizing.calculatedActualGridHeight, 0.88f * 800);
    // The band is 8 wide in an arrangement of 1.12 * 800 = 896, which gives an anchor of about
    // 0.0089.
    EXPECT_NEAR(area.sizing.leftOperatorContainer->anchors().max.x, 8 / (1.12 * 800), 1e-5);

    // Without the main container there is nothing to measure, so the second call must change
    // nothing and CLOSED from the first one stays.
    area.sizing.gridMainContainerRectTransform = nullptr;
    area.sizing.setAppropriateGridSize(OPEN);
    EXPECT_EQ(area.sizing.currentOperatorPercentageHeight, CLOSED);
}

TEST_F(GridAreaTest, BlocksAppearInTurnAndTheirHitRectanglesMatchThem)
{
    // Asked before any layout: with no blocks there is no animation to return, and the call must
    // not fail.
    EXPECT_FALSE(grid.runGridBlocksDisappearAnimation(1));
    layOut(2, 2);
    grid.runGridBlocksAppearAnimation(1, true);
    // Four blocks share one second, so at 0.55 s two quarters are over and two blocks have
    // reported their appearance.
    run(0.55f);
    EXPECT_EQ(content->appearances, 2);
    run(0.5f);
    EXPECT_EQ(content->appearances, 4);
    EXPECT_EQ(audio().timesPlayed(AudioManager::popSoundClip), 4);

    for (GridBlock* each : grid.blocks()) {
        EXPECT_EQ(each->worldCoordinates(), each->node().screenRect());
        // The centre of a block must hit that block's node and nothing else, so no overlay or
        // neighbour may take the tap.
        EXPECT_THAT(Input::hitsAt(each->worldCoordinates().center()), ElementsAre(&each->node()));
    }
}

TEST_F(GridAreaTest, ReplacingAGridInMidAnimationLeavesNoTween)
{
    // The scene may have tweens of its own, so the count is taken first and compared at the end
    // instead of expecting zero.
    const int idle = liveTweens();
    layOut(3, 3);
    grid.runGridBlocksAppearAnimation(1, false);
    // This fade lasts 5 s, far beyond the time the test runs. It would still be alive at the end
    // if destroying its block did not stop it.
    block(2, 2).showMuted(5);
    // Too short for the first of nine blocks spread over one second, so no appearance may have
    // been reported yet.
    run(0.05f);
    layOut(2, 2);
    run(1);
    EXPECT_EQ(liveTweens(), idle);
    // The new grid is laid out without an appear animation, so any count here would come from a
    // callback of the old one.
    EXPECT_EQ(content->appearances, 0);
    EXPECT_EQ(content->destructions, 9);
}

TEST_F(GridAreaTest, NestedShapeGridsDrawnTwiceStillTakeTheirAnswers)
{
    const auto theme = std::make_shared<GridStyleInfo>(WorldGridStylesUtil::getGridStyleInfo_Option10_StandardColors());
    // Only some samples have a small outlined square, whose outline a redraw could thicken.
    for (int grids = 0; grids < 30; ++grids) {
        const RulePtr rule =
            findRuleByClassName("OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination")->build({});
        rule->generateGridBlockInfoObjects(3, 3, nullptr, theme);
        // The second pass lays out the same content objects again. Anything the first drawing
        // altered in them would still be there when the answer is judged.
        for (int time = 0; time < 2; ++time) {
            area.layout.layOutGrid(rule->grid());
            grid.runGridBlocksAppearAnimation(0.1f, false);
            run(0.5f);
        }
        ASSERT_TRUE(rule->accepts(rule->answer())) << grids;
    }
}

TEST_F(GridAreaTest, AllWordsOfAGridShareTheSizeAtWhichTheLongestFits)
{
    // Lays out the words and returns the distinct font sizes of the labels; one entry means that
    // they agree. It also fails the test for any label whose text does not fit, so calling it is a
    // check in itself.
    const auto wordSizes = [&](const GridBlockMatrix& words) {
        area.layout.layOutGrid(words);
        std::set<float> sizes;
        for (GridBlock* each : grid.blocks())
            for (const Label* label : each->contentContainer->findComponents<Label>()) {
                EXPECT_FALSE(label->overflows()) << label->text();
                sizes.insert(label->fontSize());
            }
        return sizes;
    };
    // Turns four words into a 2 by 2 grid with one cell to a letter. Place 3, for instance, goes
    // to row 3 / 2 = 1, column 3 % 2 = 1.
    const auto wordGrid = [](std::array<std::string_view, 4> blockWords) {
        GridBlockMatrix words(2, 2);
        for (int place = 0; place < 4; ++place) {
            CellWord cells;
            for (const char letter : blockWords[place])
                cells.emplace_back(std::string(1, letter));
            words.at(place / 2, place % 2) = {
                place / 2, place % 2,
                std::make_shared<TextBasedNumberLetterBoxGridBlockContentInfo>(std::vector<CellWord>{cells}),
                GridStyles::getDefaultGridStyle()};
        }
        return words;
    };

    // Four words of five letters give the reference size. The mixed grid also has five letters as
    // its longest word, so its shorter words must come out at that same size and not larger.
    const std::set<float> longest = wordSizes(wordGrid({"abcde", "abcde", "abcde", "abcde"}));
    ASSERT_EQ(longest.size(), 1u);
    EXPECT_EQ(wordSizes(wordGrid({"ab", "abcde", "abc", "abcd"})), longest);

    // The rules whose words differ in length, or in their number to a block.
    const auto theme = std::make_shared<GridStyleInfo>(WorldGridStylesUtil::getGridStyleInfo_Option10_StandardColors());
    for (const char* name : {"BlocksWithNLetterWordsCount", "NonPalindromeCount", "PluralWordCount",
                             "WordAlignmentCount", "LettersInWordCountOrder"}) {
        const RulePtr rule = findRuleByClassName(std::string(name) + "MatchOperatorCombination")->build({});
        // Runs the smallest grid used here and the largest that the rule allows, since the blocks
        // and the room for text shrink as the side grows.
        for (const int side : {2, rule->traits().maxSize}) {
            rule->generateGridBlockInfoObjects(side, side, nullptr, theme);
            EXPECT_EQ(wordSizes(rule->grid()).size(), 1u) << name << " " << rule->grid().size();
        }
    }
}

TEST_F(GridAreaTest, ATapOnASwipeButtonPostsItsLineAndDirection)
{
    std::vector<std::pair<SwipeDirection, int>> taps;
    SynchronousNotificationCenter::registerForNotification(
        *this, GridSwipeButton::GRID_BUTTON_TAP_NOTIFICATION, [&](const Notification& note) {
            taps.emplace_back(note.get<SwipeDirection>(GridSwipeButton::GRID_BUTTON_TAP_SWIPE_DIRECTION_KEY),
                              note.get<int>(GridSwipeButton::GRID_BUTTON_TAP_ROW_COLUMN_NUM_KEY));
        });
    layOut(3, 4);
    step();

    // The last block of a 3 by 4 grid lends its y to the button of row 2 and its x to the button
    // of column 3. The taps therefore also prove that the buttons line up with the blocks.
    const Vec2 corner = block(2, 3).worldCoordinates().center();
    tap(Vec2{area.sizing.leftButtonContainer->screenRect().center().x, corner.y});
    tap(Vec2{corner.x, area.sizing.topButtonContainer->screenRect().center().y});
    tap("swipeR1");
    EXPECT_THAT(taps, ElementsAre(std::pair{LEFT_TO_RIGHT, 2}, std::pair{UP_TO_DOWN, 3}, std::pair{RIGHT_TO_LEFT, 1}));

    // A lookup takes a row or a column, and it has to fit the direction. A row for a downward
    // swipe finds nothing, nor does row 3 in a grid of three rows.
    EXPECT_EQ(grid.getGridSwipeButton({}, 3, UP_TO_DOWN)->column, 3);
    EXPECT_EQ(grid.getGridSwipeButton(1, {}, UP_TO_DOWN), nullptr);
    EXPECT_EQ(grid.getGridSwipeButton(3, {}, LEFT_TO_RIGHT), nullptr);
}

TEST_F(GridAreaTest, ASmallGridsArrowsStandBesideItsBlocks)
{
    layOut(2, 2);
    step();

    const Rect corner = block(0, 0).node().screenRect();
    const auto arrow = [&](const char* name) { return area.root.find(name)->screenRect(); };
    // Two blocks of 0.25 and a gap of 0.04 leave a margin of 0.23 on each side. Arrows kept at the
    // edge of the area would stand almost a block away, so half a block is the limit.
    for (const float gap : {corner.min.x - arrow("swipeL0").max.x, arrow("swipeD0").min.y - corner.max.y,
                            arrow("swipeR0").min.x - block(0, 1).node().screenRect().max.x}) {
        EXPECT_GT(gap, 0);
        EXPECT_LT(gap, corner.size().x / 2);
    }
}

TEST_F(GridAreaTest, ASideThatTheRuleDoesNotUseHasNoButtonsAndNeverShowsAnOldSymbol)
{
    grid.operatorCombination = findRuleByClassName("EvenCountMatchOperatorCombination")->build({});
    // Gives the top side a visible symbol first, so that there is an old one to hide once the
    // operator is taken away.
    grid.operatorCombination->topOperator = chainOf(PlusOperator{});
    layOut(2, 2);
    grid.setOperatorUIContainerProperties();
    const Label& symbol = *panels.topOperatorUI->operatorTextContainer;
    EXPECT_EQ(symbol.text(), "+");
    // An empty text does not mean an unused side: the left arrows are still expected further down.
    EXPECT_EQ(panels.leftOperatorUI->operatorTextContainer->text(), "");

    grid.operatorCombination->topOperator = nullptr;
    grid.setOperatorUIContainerProperties();
    layOut(2, 2);
    EXPECT_FALSE(reachable("swipeD0"));
    EXPECT_TRUE(reachable("swipeL0"));

    // Unmuting has to bring back the alpha that the state calls for, here 0. Setting it to 1 would
    // show the symbol of an operator that is no longer there.
    panels.showMuted();
    EXPECT_EQ(symbol.alpha(), 0);
    panels.showUnmuted();
    EXPECT_EQ(symbol.alpha(), 0);
}

TEST_F(GridAreaTest, ARowOnlyOrColumnOnlyRuleKeepsEverySideItHasAnOperatorFor)
{
    // The restriction is told in the rule's sentence and by the verdict; the arrows stay as for any rule.
    for (const RuleKind kind : {RuleKind::ROW_ONLY, RuleKind::COLUMN_ONLY}) {
        grid.operatorCombination = findRuleByClassName("EvenCountMatchOperatorCombination")->build({.kind = kind});
        // Makes sure that the kind was taken over; otherwise the arrows would be checked for an
        // unrestricted rule and the test would prove nothing.
        ASSERT_EQ(grid.operatorCombination->getOperatorCombinationType(), kind);
        layOut(3, 3);
        grid.setOperatorUIContainerProperties();
        for (const char* arrow : {"swipeL0", "swipeR0", "swipeD0"})
            EXPECT_TRUE(reachable(arrow)) << static_cast<int>(kind) << " " << arrow;
    }
}

TEST_F(GridAreaTest, APanelsSeeThroughPartStaysSeeThroughInEveryState)
{
    OperatorUI& panel = *panels.leftOperatorUI;
    Graphic& hidden = panel.node().add<UIRoundedRect>();
    // Belongs to the panel's list but is transparent by design. A state change that wrote one
    // alpha to the whole list would make it visible.
    hidden.setAlpha(0);
    panel.uiGraphics.emplace_back(hidden);
    // The hidden graphic was appended at the back, so the front is still one of the panel's own.
    const Graphic& shown = *panel.uiGraphics.front();

    panel.setIsActive(false);
    EXPECT_NEAR(shown.alpha(), 75.f / 255, 1e-6);
    panel.setIsActive(true);
    panel.showMuted();
    panel.showUnmuted();
    EXPECT_EQ(shown.alpha(), 1);
    EXPECT_EQ(hidden.alpha(), 0);
}

TEST_F(GridAreaTest, ASceneWithoutABandLaysOutTheOtherSidesButtons)
{
    area.layout.swipeButtonLayout->topButtonContainer = nullptr;
    layOut(2, 3);
    // Two rows give two buttons on the left even though the top container is missing. A lookup on
    // the missing side answers null.
    EXPECT_EQ(panels.leftOperatorUI->operatorSwipeButtons().size(), 2U);
    EXPECT_EQ(grid.getGridSwipeButton({}, 0, UP_TO_DOWN), nullptr);
}

TEST_F(GridAreaTest, MarkersEnterWhereTheSwipeStartsAndEndOverTheirLine)
{
    for (const float bands : {OPEN, CLOSED}) {
        for (const SwipeDirection direction : {LEFT_TO_RIGHT, RIGHT_TO_LEFT, UP_TO_DOWN}) {
            const Swipe swipe(direction, 1);
            SCOPED_TRACE(swipe.name() + (bands == OPEN ? " open" : " closed"));
            // Removes the marker of the previous round; without this the count of one below would
            // fail from the second round on.
            feedback.deactivateAll();
            area.sizing.setAppropriateGridSize(bands);
            layOut(4, 4);
            feedback.markLine(grid, swipe, 0.2f, MarkerType::HINT_TYPE);

            ASSERT_EQ(markers().size(), 1U);
            const GridRowColumnMarkerUI& marker = *markers().front();
            // Read before any time passes. The inner container must touch the mask from outside,
            // on the edge where the swipe begins, so that it slides in without a jump.
            const Rect mask = marker.rowMarkerMaskParentContainerTransform->screenRect();
            const Rect start = marker.rowMarkerInnerContainerTransform->screenRect();
            // The gap is measured on the side of entry: left of the mask, right of it, or above
            // it, where y is larger.
            const float gap = direction == LEFT_TO_RIGHT   ? mask.min.x - start.max.x
                              : direction == RIGHT_TO_LEFT ? start.min.x - mask.max.x
                                                           : start.min.y - mask.max.y;
            EXPECT_NEAR(gap, 0, 0.01);

            run(1);
            const Rect boundary = marker.boundaryRectTransform->screenRect();
            EXPECT_TRUE(encloses(area.root.screenRect(), boundary));
            // Walks the 4 by 4 grid by one index: 6 is row 1, column 2. A block on the swiped line
            // must lie wholly inside the boundary, and any other must not even touch it.
            for (int i = 0; i < 16; ++i) {
                const Rect& rect = block(i / 4, i % 4).worldCoordinates();
                EXPECT_TRUE(swipe.placeOf(i / 4, i % 4) ? encloses(boundary, rect) : !boundary.overlaps(rect)) << i;
            }
            // The button's name is made from the swipe, as in swipeR1 for row 1 swiped from the
            // right, and the marker's icon must end at the centre of that button.
            const Node& button = *reachable("swipe" + swipe.name());
            const Vec2 icon = marker.svgImageContainerTransform->screenRect().center();
            EXPECT_NEAR((icon - button.screenRect().center()).length(), 0, 0.01);
            EXPECT_EQ(marker.boundaryRectObject->color().a, 0);
        }
    }
}

TEST_F(GridAreaTest, RowIconsOnBothSidesAreSizedByTheLeftButtons)
{
    // The two bands differ in width on purpose. The left one is 0.1 wide and gives an icon of
    // 0.09, from 0.105 to 0.195. The right one is 0.2 wide, yet its icon is 0.09 too and starts
    // 0.005 inside the band; sized by its own band it would be twice as wide.
    area.sizing.leftButtonContainer->setAnchors({0.1, 0, 0.2, 1});
    area.sizing.rightButtonContainer->setAnchors({0.7, 0, 0.9, 1});
    GridRowColumnMarkerSizes sizes;
    sizes.setupCorrectSizes(area.sizing);
    EXPECT_NEAR(sizes.leftRow.iconEnd.first, 0.105, 1e-6);
    EXPECT_NEAR(sizes.leftRow.iconEnd.second, 0.195, 1e-6);
    EXPECT_NEAR(sizes.rightRow.iconEnd.first, 0.705, 1e-6);
    EXPECT_NEAR(sizes.rightRow.iconEnd.second, 0.795, 1e-6);
    EXPECT_NEAR(sizes.rightRow.iconIntermediate.first - sizes.rightRow.iconIntermediate.second, 0.09, 1e-6);
}

TEST_F(GridAreaTest, AMarkersFillFadesOnlyToAnAlphaOfZeroOrMore)
{
    layOut(3, 3);
    GridRowColumnMarkerProperties& look = feedback.markerManager->hintRowColumnMarkerProperties;
    look.boundaryRectFillColor = look.boundaryRectFillColor.withAlpha(0.5f);
    // A negative fade alpha means no fade, so the fill keeps its 0.5. Zero or more is a target,
    // and 0.3 is reached by the end.
    for (const auto& [fadeAlpha, shown] : {std::pair{-1.f, 0.5f}, std::pair{0.3f, 0.3f}}) {
        feedback.deactivateAll();
        look.boundaryRectFillColorFadeAlpha = fadeAlpha;
        feedback.markRow(grid, 0, LEFT_TO_RIGHT, 0.2f, MarkerType::HINT_TYPE);
        run(1);
        EXPECT_NEAR(markers().front()->boundaryRectObject->color().a, shown, 0.01);
    }
}

TEST_F(GridAreaTest, WithoutAMarkerParentOrManagerTheVerdictRunsWithoutItsMarker)
{
    layOut(3, 3);
    feedback.markerManager->hintRowColumnMarkerParent = nullptr;
    feedback.markRow(grid, 0, LEFT_TO_RIGHT, 0.2f, MarkerType::HINT_TYPE);
    EXPECT_TRUE(markers().empty());
    feedback.deactivateAll();

    feedback.markerManager = nullptr;
    // With no manager there is no marker, but the rest of the verdict must still run: the buttons
    // go out of reach and the card shows its symbol.
    feedback.runGridWrongAnimation(grid, 1, {}, LEFT_TO_RIGHT);
    run(1);
    EXPECT_TRUE(markers().empty());
    EXPECT_FALSE(reachable("swipeL1"));
    EXPECT_TRUE(showsCardSymbol());
    feedback.deactivateAll();
}

TEST_F(GridAreaTest, ARightSwipeLightsItsLineUntilTheCardIsClosed)
{
    layOut(3, 3);
    const Sequence verdict = feedback.runGridRightAnimation(grid, 1, {}, RIGHT_TO_LEFT);
    step();
    // A swipe from right to left begins at the last column, so after one frame column 2 has
    // started to grow while column 0 is untouched.
    EXPECT_GT(block(1, 2).node().scale().x, 1);
    EXPECT_EQ(block(1, 0).node().scale().x, 1);
    EXPECT_FALSE(feedback.messagesContainer->isActive());

    // The handle turns false once the sequence has ended, so this waits for the end of the
    // verdict, for a second at most.
    ASSERT_TRUE(runUntil([&] { return !verdict; }, 1));
    EXPECT_EQ(block(1, 0).node().opacity(), 1);
    EXPECT_EQ(block(0, 0).node().opacity(), GridBlock::MUTED_ALPHA);
    EXPECT_FALSE(reachable("swipeR1"));
    EXPECT_TRUE(feedback.messagesContainer->isActive());
    EXPECT_TRUE(showsCardSymbol());
    EXPECT_EQ(audio().timesPlayed(AudioManager::correctSwipeClip), 1);

    // A caller's own completion action must not displace the tidying up.
    feedback.closeCorrectFlashCard(0.2f).onComplete([] {});
    run(0.3f);
    EXPECT_FALSE(feedback.messagesContainer->isActive());
    EXPECT_FALSE(showsCardSymbol());
    // Closing the card of a right swipe takes its marker away too; after a wrong swipe the marker
    // stays, as the next test shows.
    EXPECT_TRUE(markers().empty());
}

TEST_F(GridAreaTest, AMessageTakesThePlaceOfTheSymbolAndAWrongMarkerOutlastsItsCard)
{
    layOut(3, 3);
    feedback.runGridWrongAnimation(grid, {}, 2, UP_TO_DOWN, "Oops");
    run(1);
    // Compared without regard to case, so the banner is free to change the lettering of its text.
    EXPECT_THAT(visibleTexts(), ElementsAre(testing::StrCaseEq("Oops")));
    EXPECT_FALSE(showsCardSymbol());
    EXPECT_EQ(audio().timesPlayed(AudioManager::incorrectSwipeClip), 1);

    feedback.closeIncorrectFlashCard(0.2f);
    run(0.3f);
    EXPECT_EQ(markers().size(), 1U);
}

TEST_F(GridAreaTest, ANewBannerTakesOverFromOneThatIsLeaving)
{
    feedback.showTapToStartButton(0.3f);
    run(0.4f);
    feedback.hideTapToStartButton(0.3f);
    // Leaves the old banner 0.2 s into a departure of 0.3 s, so its end would fall within the new
    // banner's entrance if it were not cancelled.
    run(0.2f);
    feedback.openTimeUpFlashCardAnimation(0.3f);
    // The banner on stage is now a different one, so there is no start button to hide and no
    // animation comes back.
    EXPECT_FALSE(feedback.hideTapToStartButton(0.3f));
    run(1);

    const GridMessagesAnimation& banner = *feedback.messageAnimationController;
    EXPECT_TRUE(banner.messageBodyRectTransform->isActive());
    EXPECT_NEAR(banner.messageBodyRectTransform->screenRect().min.y, area.root.screenRect().min.y, 0.01);
    EXPECT_EQ(banner.bottomLineRectTransform->scale().x, 1);

    // Waits 1.5 s and then closes in 0.2 s. The container is still there at 1.4 s and must be gone
    // by 1.8 s, after the end at 1.7 s.
    feedback.closeTimeUpFlashCardAnimation(0.2f, 1.5f);
    run(1.4f);
    EXPECT_TRUE(feedback.messagesContainer->isActive());
    run(0.4f);
    EXPECT_FALSE(feedback.messagesContainer->isActive());
}

TEST_F(GridAreaTest, TheLevelUpBannerWearsTheWorldsColoursAndLeavesByItself)
{
    GridStyleInfo theme;
    theme.setLevelUpMessageStyle(GridStyles::getGridStyleForId(GridStyleId::VIOLET));
    // The hook is static and shared with other tests, so the old one is kept and put back straight
    // after the call. The lambda captures the theme by value and does not depend on the local
    // variable.
    const auto hook = std::exchange(GridRightOrWrongAnimation::worldTheme, [theme] { return theme; });
    feedback.showLevelUpFlashCard(0.2f, 0.5f);
    GridRightOrWrongAnimation::worldTheme = hook;

    run(0.5f);
    EXPECT_THAT(visibleTexts(), ElementsAre(testing::StrCaseEq("Level up!")));
    EXPECT_EQ(feedback.messageAnimationController->messageBodyRect->color(),
              theme.levelUpMessageStyle().backgroundColor);
    // Nothing asks the banner to close; it has to be gone one second after it was shown.
    run(0.5f);
    EXPECT_FALSE(feedback.messagesContainer->isActive());
}

} // namespace
} // namespace bristlow
