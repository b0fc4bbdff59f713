/*
 * Builds single grid blocks in a scene and checks their layout, colours, fades and pixels. The
 * fixture gives a symbol to red alone and turns colour-blind mode on, so a red block carries a
 * symbol tab unless a test opts out. A block reads its settings and contents when it is built, by
 * setGridNumberDetails or setUIProperties, so tests change a setting first and then build or
 * rebuild. Frames are run in between where animations have to move on.
 */
#include "engine/application.h"
#include "engine/core/time.h"
#include "foundation/settings/settings.h"
#include "grid/block/grid_block.h"
#include "grid/contents/clock_content.h"
#include "grid/contents/number_contents.h"
#include "grid/contents/shape_contents.h"
#include "grid/model/color_blind_prefabs_holder.h"
#include "grid/primitives/ui_rounded_rect.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

class GridBlockTest : public GameTest {
protected:
    GridBlockTest()
    {
        ColorBlindPrefabsHolder::assignSymbols(std::array{red});
        Settings::setIsColorBlindMode(true);
    }

    static GridBlock& addBlock(const GridStyle& style)
    {
        return addGridBlock(sceneRoot(), {0, 0, numberContent(7), style}, {0, 0, 0.2f, 0.1125f});
    }

    // Initialised before the constructor body runs, which already uses it to assign the symbols.
    const GridStyle red = GridStyles::getGridStyleForId(GridStyleId::RED);
};

TEST_F(GridBlockTest, ARebuildLeavesOneContentAndOneSymbolClearOfIt)
{
    GridBlock& block = addBlock(red);
    // Builds the same block a second time. Anything left over from the first build would show up
    // as a second 7 or a second symbol.
    block.setUIProperties();
    step();

    EXPECT_THAT(visibleTexts(), testing::ElementsAre("7"));
    EXPECT_EQ(block.textBackground->color(), red.backgroundColor);
    const auto symbols = block.colorblindModeSymbolContainerParent->findComponents<Graphic>();
    ASSERT_EQ(symbols.size(), 1U);
    EXPECT_EQ(symbols[0]->color(), red.textColor);

    // The symbol sits on a tab in the block's top left corner, and the tab is clear of the content.
    const Rect outline = block.node().screenRect();
    const Rect tab = block.colorblindModeSymbolContainerParent->parent()->screenRect();
    const Rect symbol = symbols[0]->node().screenRect();
    EXPECT_NEAR(tab.min.x, outline.min.x, 0.01f);
    EXPECT_NEAR(tab.max.y, outline.max.y, 0.01f);
    EXPECT_TRUE(tab.contains(symbol.min) && tab.contains(symbol.max));
    // Screen y grows upwards, so the tab's lower edge must not lie below the top of the content.
    EXPECT_GE(tab.min.y, block.contentContainer->screenRect().max.y - 0.01f);
}

TEST_F(GridBlockTest, WithoutASymbolTheContentHasTheWholeBlock)
{
    // Three separate reasons for having no symbol: the style was given none, the block opted out,
    // or the mode is off.
    GridBlock& inNoSet = addBlock(GridStyles::getGridStyleForId(GridStyleId::BROWN));
    GridBlock& optedOut = addBlock(red);
    optedOut.toggleForceColorBlindMode(false);
    // Switched off only after the first two blocks are built, so that those two lack a symbol for
    // their own reasons.
    Settings::setIsColorBlindMode(false);
    GridBlock& modeOff = addBlock(red);

    for (const GridBlock* block : {&inNoSet, &optedOut, &modeOff}) {
        EXPECT_FALSE(block->colorblindModeContainer->isActive());
        EXPECT_EQ(block->contentContainer->anchors(), Anchors{});
    }
}

TEST_F(GridBlockTest, ContentKeepsClearOfTheCornersAndOfTheTabWhenStackedTimesStretchIt)
{
    const auto stacked =
        std::make_shared<ClockTimeDisplayGridBlockContentInfo>(std::vector{ClockTimeInfo{3, 0}, ClockTimeInfo{7, 20}});
    // One column puts the two clocks above each other, which is the case that stretches the
    // content area.
    stacked->maxColumns = 1;
    GridBlock& block = addBlock(red);
    const Rect outline = block.node().screenRect();
    // Gives a node's rectangle as fractions of the block's outline, so the expected numbers do not
    // depend on the size of the block or the screen.
    const auto share = [&](const Node& node) {
        const auto of = [&](Vec2 point) {
            return Vec2{(point.x - outline.min.x) / outline.width(), (point.y - outline.min.y) / outline.height()};
        };
        const Rect rect = node.screenRect();
        return Anchors{of(rect.min), of(rect.max)};
    };
    constexpr Anchors INSET{0.07, 0.07, 0.93, 0.93};
    // The fractions come from rounded screen positions, so they are compared with a small margin
    // and not exactly.
    const auto near = [](const Anchors& a, const Anchors& b) {
        return (a.min - b.min).length() < 1e-4f && (a.max - b.max).length() < 1e-4f;
    };

    for (bool colorBlind : {false, true}) {
        Settings::setIsColorBlindMode(colorBlind);
        block.setGridNumberDetails({0, 0, numberContent(7), red});
        // The tab takes the part of the block above 0.75. Without it, the content reaches up to
        // the normal inset at 0.93.
        const float belowTab = colorBlind ? 0.75f : 0.93f;
        EXPECT_TRUE(near(share(*block.contentContainer), {0.07, 0.07, 0.93, belowTab})) << colorBlind;

        block.setGridNumberDetails({0, 0, stacked, red});
        // Stacked times widen the inset from 0.07 to 0.01 at the bottom and from 0.93 to 0.99 at
        // the top, but a tab still stops them at 0.75.
        EXPECT_TRUE(near(share(*block.contentContainer), {0.07, 0.01, 0.93, colorBlind ? 0.75f : 0.99f}));
        // The same block goes back to a number, so the stretch made for the times has to be
        // undone.
        block.setGridNumberDetails({0, 0, numberContent(7), red});
        EXPECT_TRUE(near(share(*block.contentArea), INSET)) << "a number after the times";
    }
}

TEST_F(GridBlockTest, ABlockMadeWithoutSomeOfItsPartsDrawsWhatItHas)
{
    Node& node = sceneRoot().addChild("BareBlock");
    auto& block = node.add<GridBlock>();
    // The background is the only part this block has at first; building must cope with the missing
    // content and symbol nodes.
    block.textBackground = node.add<UIRoundedRect>();
    block.setGridNumberDetails({0, 0, numberContent(7), red});
    EXPECT_EQ(block.textBackground->color(), red.backgroundColor);

    block.contentContainer = node.addChild("Content");
    // The block draws its stored details into the new container. Red has a symbol, but there is no
    // tab to hold it, so the content keeps the whole block.
    block.setUIProperties();
    EXPECT_EQ(block.contentContainer->anchors(), Anchors{});
    step();
    EXPECT_THAT(visibleTexts(), testing::ElementsAre("7"));
}

TEST_F(GridBlockTest, FadesWhileTimeStandsStillAndTheLatestFadeWins)
{
    GridBlock& block = addBlock(red);
    // With game time stopped, the fade can finish only if it runs on unscaled time.
    Time::setScale(0);
    block.showMuted(0.2f);
    run(0.3f);
    EXPECT_FLOAT_EQ(block.node().opacity(), GridBlock::MUTED_ALPHA);

    block.showMuted(1);
    step();
    // The one-second fade has run for a single frame when this one replaces it. The following
    // second is long enough for the old fade to reach the muted value if it were still alive.
    block.showUnmuted(0);
    run(1);
    EXPECT_EQ(block.node().opacity(), 1);
    EXPECT_EQ(block.textBackground->color(), red.backgroundColor);
}

TEST_F(GridBlockTest, ShowsTheSamePixelsAfterAFadeAndAfterARedraw)
{
    auto ring = CircularShapeInfo::getBorderedCircleTemplate();
    ring.percentageSize = 80;
    auto frame = RectangleShapeInfo::getBorderedWithoutFillRectangleTemplate();
    frame.percentageSize = 40;
    const ContentPtr contents[] = {
        numberContent(7),
        std::make_shared<ClockTimeDisplayGridBlockContentInfo>(std::vector{ClockTimeInfo{10, 10}}),
        std::make_shared<OuterInnerPolygonShapePatternGridBlockContentInfo>(
            std::vector{OuterInnerPolygonShapeInfo{ring, frame}}),
    };
    GridBlock& block = addBlock(red);
    // Replays the appearance and waits a second for it to settle, so that two captures differ only
    // if the finished drawing does.
    const auto settledPixels = [&] {
        block.onAppearOnStage();
        run(1);
        return Application::captureFrame(0.5).pixels;
    };

    for (const ContentPtr& content : contents) {
        block.setGridNumberDetails({0, 0, content, red});
        const auto first = settledPixels();
        block.showMuted(0.2f);
        // Shows that the capture notices a fade at all; without this, the equal pixels below would
        // prove little.
        EXPECT_FALSE(settledPixels() == first);
        block.showUnmuted(0.2f);
        EXPECT_TRUE(settledPixels() == first) << "after a fade";
        block.setUIProperties();
        EXPECT_TRUE(settledPixels() == first) << "after a redraw";
    }
}

} // namespace
} // namespace bristlow
