/*
 * Draws each kind of block content on its own, outside a real block, and checks its layout, text
 * and animations. The usual path is draw, which builds the nodes into a fresh container, then
 * onGridBlockAppearOnStage, which starts the animations, then some running time. Contents keep
 * track of what they drew, so the tests also draw one object twice, destroy a drawing, or leave
 * out the stage call. Many of them read values part of the way through an animation and so depend
 * on its timing.
 */
#include "engine/text/label.h"
#include "grid/contents/box_contents.h"
#include "grid/contents/clock_content.h"
#include "grid/contents/clock_time_display_ui.h"
#include "grid/contents/number_contents.h"
#include "grid/contents/shape_contents.h"
#include "grid/primitives/ui_circle.h"
#include "grid/primitives/ui_rounded_rect.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const GridStyle& STYLE = GridStyles::getDefaultGridStyle();

class Contents : public GameTest {
protected:
    /// Into a container inside a content area, as in a block.
    static Node& draw(BaseGridBlockContentInfo& content)
    {
        // All four anchors meet at the centre, so the size is a fixed 200 x 200 whatever the
        // screen. Tests that compare heights or positions count on this.
        Node& area = sceneRoot().addChild("area", {0.5, 0.5, 0.5, 0.5}).setSizeDelta({200, 200});
        Node& container = area.addChild("container");
        content.addGridBlockContentUIElements(container, STYLE);
        return container;
    }

    // Drawing comes before the stage call, because the animations act on nodes that must already
    // exist. The time is counted from the stage call.
    Node& show(BaseGridBlockContentInfo& content, float seconds)
    {
        Node& container = draw(content);
        content.onGridBlockAppearOnStage();
        run(seconds);
        return container;
    }

    // A single circle at half size, wrapped as a concentric shape with one ring; the animations
    // are optional.
    static ConcentricCircularShapeInfo disc(std::vector<ANIMATION_TYPE> animations = {})
    {
        auto shape = CircularShapeInfo::getFilledCircleTemplate();
        shape.percentageSize = 50;
        shape.shapeAnimations = std::move(animations);
        return {{shape}};
    }
};

TEST(NumberContents, CompareByNumberAcrossClassesButNotAcrossKinds)
{
    const DayTextGridBlockContentInfo wednesday(3);
    const NumericIntResultGridBlockContentInfo three(3);
    const TriangleShapeGridBlockContentInfo triangles({ConcentricTriangleShapeInfo{}});
    // Day 3 is Wednesday, and it equals a plain 3 from either side although the classes differ.
    EXPECT_TRUE(wednesday.Equals(three) && three.Equals(wednesday));
    EXPECT_FALSE(three.Equals(*numberContent(4)));
    EXPECT_FALSE(three.Equals(triangles));
    EXPECT_TRUE(triangles.Equals(three));
}

template <class Content>
std::string shown(int number)
{
    std::string text = plainTextOf(Content(number).getTextBasedOnNumericContent());
    // Taking an unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

TEST_F(Contents, NumbersShowTheWordTheyStandForOrNothing)
{
    EXPECT_EQ(shown<NumericIntGridBlockContentInfo>(-12), "-12");
    EXPECT_EQ(shown<AscDescResultGridBlockContentInfo>(1), "descending");
    EXPECT_EQ(shown<OddEvenResultGridBlockContentInfo>(4), "even");
    EXPECT_EQ(shown<AlphaReverseOrderResultGridBlockContentInfo>(1), "reverse\nalphabetical");
    EXPECT_EQ(shown<DayTextGridBlockContentInfo>(7), "sun");
    EXPECT_EQ(shown<MonthTextGridBlockContentInfo>(1), "jan");

    // A number that a class has no word for gives empty text. That covers the empty block's
    // number, zero for odd and even, a day before 1 and a month after 12.
    EXPECT_EQ(shown<NumericIntGridBlockContentInfo>(EMPTY_BLOCK_NUMBER), "");
    EXPECT_EQ(shown<OddEvenResultGridBlockContentInfo>(0), "");
    EXPECT_EQ(shown<DayTextGridBlockContentInfo>(0), "");
    EXPECT_EQ(shown<MonthTextGridBlockContentInfo>(13), "");
}

TEST_F(Contents, TheItemOfAShortLastRowIsCentredAndAsLargeAsTheOthers)
{
    CircularShapeGridBlockContentInfo content({disc(), disc(), disc()});
    Node& container = draw(content);
    const auto circles = container.findComponents<UICircle2>();
    ASSERT_EQ(circles.size(), 3u);
    // Three discs fill a row of two and leave one for the next row. The parent of each circle is
    // its cell, so cells are compared here, not the circles in them.
    const Rect first = circles[0]->node().parent()->screenRect(), last = circles[2]->node().parent()->screenRect();
    EXPECT_NEAR(last.width(), first.width(), 0.01);
    EXPECT_NEAR(last.center().x, container.screenRect().center().x, 0.01);
    // Screen y grows upwards, so the last cell's top must lie below the first cell's bottom.
    EXPECT_LT(last.max.y, first.min.y);
}

TEST_F(Contents, AShapeDrawnTwiceLooksTheSameAndStillEqualsItsDescription)
{
    auto ring = CircularShapeInfo::getBorderedCircleTemplate();
    ring.percentageSize = 50;
    auto description = RectangleShapeInfo::getBorderedWithoutFillRectangleTemplate();
    auto square = description;
    square.percentageSize = 25;
    // The expected description has no size, while the drawn square was given 25; the two must
    // still count as equal.
    description.percentageSize.reset();
    OuterInnerPolygonShapePatternGridBlockContentInfo content({{ring, square}});

    // The second pass would show other widths if drawing wrote its results back into the
    // description.
    for (int time = 0; time < 2; ++time) {
        Node& container = show(content, 1);
        EXPECT_FLOAT_EQ(container.findComponent<UICircle2>()->percentageStartAngleBorderStrokeWidth(), 0.2f);
        // The stroke is a share of the shape's size: 0.2 of 50 and 0.4 of 25 are both 10, so the
        // two lines come out equally thick.
        EXPECT_FLOAT_EQ(container.findComponent<UIRoundedRect>()->strokeWidthPercentageWidthRadius(), 0.4f);
    }
    const auto& drawn = std::get<RectangleShapeInfo>(content.gridBlockContentCreationInfo[0].innerShapeInfo);
    EXPECT_TRUE(RectangleShapeInfo::isRectangleShapeInfoEqual(drawn, description));
}

TEST_F(Contents, AStillPatternIsCompleteAtOnceWithAHoleInAFilledShape)
{
    OuterInnerPolygonShapePatternGridBlockContentInfo content(
        {{RectangleShapeInfo::getFilledRectangleTemplate(), PolygonShapeInfo::getFilledPolygonShapeTemplate(4)}});
    // Without the appear animation, the drawing has to be finished with no stage call and no
    // running time.
    content.runAppearAnimation = false;
    Node& container = draw(content);
    EXPECT_EQ(container.findComponent<UIRoundedRect>()->node().scale(), (Vec2{1, 1}));
    EXPECT_EQ(container.findComponent<UICircle2>()->startAngle(), 0);
    // The inner shape is painted in the background colour, which makes it look like a hole. The
    // four-cornered polygon is drawn by the circle component, which is why that is looked up here.
    EXPECT_EQ(container.findComponent<UICircle2>()->color(), STYLE.backgroundColor);
}

TEST_F(Contents, ARectangleWaitsForTheStageThenGrowsThenRounds)
{
    auto shape = RectangleShapeInfo::getFilledRectangleTemplate();
    shape.setRoundedCornersWithRoundedEdges(4);
    RectangularShapeGridBlockContentInfo content({ConcentricRectangularShapeInfo{{shape}}});
    const auto& rect = *draw(content).findComponent<UIRoundedRect>();
    // A second passes without the stage call, and the rectangle must still have no size.
    run(1);
    EXPECT_EQ(rect.node().scale().x, 0);

    content.onGridBlockAppearOnStage();
    // The two steps follow each other: after 0.2 seconds the rectangle is near 0.8 of its size
    // with sharp corners, and after 0.6 seconds the corners have reached their full radius.
    run(0.2f);
    EXPECT_NEAR(rect.node().scale().x, 0.8, 0.1);
    EXPECT_EQ(rect.corner(Corner::LEFT_TOP).percentageWidthRadius, 0);
    run(0.4f);
    EXPECT_FLOAT_EQ(rect.corner(Corner::LEFT_TOP).percentageWidthRadius, 0.4f);
}

TEST_F(Contents, ASharpRectangleIsWholeOnceItHasGrown)
{
    const int idle = liveTweens();
    RectangularShapeGridBlockContentInfo content(
        {ConcentricRectangularShapeInfo{{RectangleShapeInfo::getFilledRectangleTemplate()}}});
    const auto& rect = *show(content, 0.3f).findComponent<UIRoundedRect>();
    EXPECT_EQ(rect.node().scale().x, 1);
    // With no corners to round, no second step may be left running after the growth.
    EXPECT_EQ(liveTweens(), idle);
}

TEST_F(Contents, ShapesSlideTheWayTheySayAgainAndAgain)
{
    using enum ANIMATION_TYPE;
    const std::pair<ANIMATION_TYPE, Vec2> cases[] = {{LEFT_TO_RIGHT_MOVEMENT, {1, 0}},
                                                     {RIGHT_TO_LEFT_MOVEMENT, {-1, 0}},
                                                     {TOP_TO_BOTTOM_MOVEMENT, {0, -1}},
                                                     {BOTTOM_TO_TOP_MOVEMENT, {0, 1}}};
    for (const auto& [animation, direction] : cases) {
        CircularShapeGridBlockContentInfo content({disc({animation})});
        const Node& shape = *show(content, 0.35f + 1.5f + 0.25f).find("circleContainer");
        // The shape moves out of its cell, so the cell has to clip it.
        EXPECT_EQ(shape.parent()->clip(), Clip::RECTANGLE);
        const Vec2 before = shape.anchors().min;
        run(0.5f);
        // Anchors are fractions of the parent, so the shape covers half of it in half a second,
        // with y pointing upwards. The measured time has to fall within one pass, because a jump
        // back to the start would spoil the difference.
        EXPECT_LT((shape.anchors().min - before - direction * 0.5f).length(), 0.03f);
    }
}

TEST_F(Contents, ABlinkingShapeIsShownHalfOfTheTime)
{
    CircularShapeGridBlockContentInfo content({disc({ANIMATION_TYPE::BLINKING})});
    const Node& shape = *show(content, 1).find("circleContainer");
    int framesShown = 0;
    for (int frame = 0; frame < 120; ++frame) {
        step();
        // Adds 1 for each frame in which the shape is active. Half of 120 is 60, and the margin
        // allows for a blink cut off at either end.
        framesShown += shape.isActive();
    }
    EXPECT_NEAR(framesShown, 60, 5);
}

TEST_F(Contents, NoTweenOutlivesItsDrawing)
{
    const int tweensBefore = liveTweens();
    BoxCell mirrored("R");
    mirrored.mirroredXAxisStatus = MIRRORED_X_AXIS_STATUS::MIRRORED;
    NumberLetterBoxGridBlockContentInfo boxes({mirrored});
    CircularShapeGridBlockContentInfo circles({disc({ANIMATION_TYPE::CLOCKWISE_360})});
    ClockTimeDisplayGridBlockContentInfo clocks({{.clockAnimations = {CLOCK_ANIMATIONS::ROTATING_INFINITE_CLOCKWISE}}});

    // The list type is spelled out because the three pointers have different types, from which
    // none could be deduced.
    for (TiledContent* content : std::initializer_list<TiledContent*>{&boxes, &circles, &clocks})
        for (float seconds : {0.2f, 1.f}) {
            // This first drawing is never destroyed here. Drawing the same content again has to
            // end its tweens, or the count below would stay too high.
            show(*content, seconds);
            show(*content, seconds).destroy();
            // The destroyed drawing gets two frames to go away before its tweens are counted. The
            // times of 0.2 and 1 second catch it both early and later in its animation.
            step(2);
            EXPECT_EQ(liveTweens(), tweensBefore);
        }
}

TEST_F(Contents, TheOldBlockOfASecondTryDoesNotStopTheNewOnesAnimation)
{
    CircularShapeGridBlockContentInfo content({disc()});
    show(content, 1).destroy();
    const auto& circle = *draw(content).findComponent<UICircle2>();
    // Stands for the late notice from the first drawing, which arrives when the second already
    // exists. It must not touch the new circle, which waits at 360 and opens to 0 after the stage
    // call.
    content.onGridBlockDestroyed();
    EXPECT_EQ(circle.startAngle(), 360);

    content.onGridBlockAppearOnStage();
    run(0.5f);
    EXPECT_EQ(circle.startAngle(), 0);
}

TEST_F(Contents, ADialRunsForwardToItsTimeOrKeepsTurning)
{
    ClockTimeDisplayGridBlockContentInfo content(
        {{18, 45},
         {.clockAnimationDuration = 2, .clockAnimations = {CLOCK_ANIMATIONS::ROTATING_INFINITE_ANTI_CLOCKWISE}}});
    const auto dials = show(content, 1).findComponents<ClockTimeDisplayUI>();
    // 18:45 is 6.75 hours on the dial, and 6.75 x 30 degrees is 202.5. Clockwise angles are
    // negative.
    EXPECT_FLOAT_EQ(dials.at(0)->hourHandRectTransform->rotation(), -202.5f);
    // The minute hand winds through all the hours instead of stopping at its first match: 6.75
    // turns of 360 degrees make 2430.
    EXPECT_FLOAT_EQ(dials.at(0)->minuteHandRectTransform->rotation(), -2430);
    // Anti-clockwise angles are positive. This hand is still moving when it is read, hence the
    // wide margin.
    EXPECT_NEAR(dials.at(1)->minuteHandRectTransform->rotation(), 90, 8);
}

TEST_F(Contents, EachKindTakesTheShareOfTheContentAreaThatItsCountGives)
{
    using Make = std::function<std::unique_ptr<BaseGridBlockContentInfo>(int)>;
    // The empty std::type_identity argument only carries the content class to the lambda, which
    // returns a maker for any count of default items.
    const auto many = []<class Content>(std::type_identity<Content>) -> Make {
        return [](int count) {
            return std::make_unique<Content>(std::vector<typename Content::Item>(count, typename Content::Item{}));
        };
    };
    // Boxes and words need some text in each item, so they cannot use the maker for default items.
    const Make boxes = [](int count) {
        return std::make_unique<NumberLetterBoxGridBlockContentInfo>(std::vector<BoxCell>(count, BoxCell("A")));
    };
    const Make words = [](int count) {
        return std::make_unique<TextBasedNumberLetterBoxGridBlockContentInfo>(
            std::vector<CellWord>(count, CellWord{BoxCell("a")}));
    };
    struct Case {
        const char* kind;
        Make make;
        std::array<Anchors, 3> areas;
    };
    // The entries stand for one, two and three items. A single item gets 0.8 of the width and 0.7
    // of the height, two get 0.9 by 0.6, and three get everything.
    constexpr std::array<Anchors, 3> FRAMED{{{0.1, 0.15, 0.9, 0.85}, {0.05, 0.2, 0.95, 0.8}, {0, 0, 1, 1}}};
    for (const Case& each :
         {Case{"rectangles", many(std::type_identity<RectangularShapeGridBlockContentInfo>{}), FRAMED},
          Case{"triangles", many(std::type_identity<TriangleShapeGridBlockContentInfo>{}), FRAMED},
          Case{"patterns", many(std::type_identity<OuterInnerPolygonShapePatternGridBlockContentInfo>{}), FRAMED},
          Case{"boxes", boxes, FRAMED},
          Case{"circles",
               many(std::type_identity<CircularShapeGridBlockContentInfo>{}),
               {{{0.1, 0.1, 0.9, 0.9}, {0, 0.1, 1, 0.9}, {0, 0, 1, 1}}}},
          Case{"words", words, {{{0.05, 0.15, 0.95, 0.85}, {0, 0, 1, 1}, {0, 0, 1, 1}}}},
          Case{"times", many(std::type_identity<ClockTimeDisplayGridBlockContentInfo>{}), {}}})
        for (int count = 1; count <= 3; ++count) {
            const auto content = each.make(count);
            EXPECT_EQ(draw(*content).find("main_Parent")->anchors(), each.areas[count - 1]) << each.kind << count;
        }
}

TEST_F(Contents, TwoTimesOrMoreStretchTheContentAreaToTheBlocksWholeHeight)
{
    ClockTimeDisplayGridBlockContentInfo one({{3, 0}});
    ClockTimeDisplayGridBlockContentInfo two({{3, 0}, {7, 20}});
    two.maxColumns = 1;
    constexpr Anchors INSET{0.07, 0.07, 0.93, 0.93};

    for (auto* content : {&one, &two}) {
        // An area with the inset of a real block is needed here, so draw is not used. The content
        // changes its container's parent, which therefore has to be the content area.
        Node& area = sceneRoot().addChild("area", INSET);
        content->addGridBlockContentUIElements(area.addChild("container"), STYLE);
        // A single time leaves the inset alone; two stacked ones move only the lower and upper
        // edges, not the sides.
        EXPECT_EQ(area.anchors(), content == &one ? INSET : Anchors(0.07, 0.01, 0.93, 0.99));
    }
}

TEST_F(Contents, NumbersAndResultsStandWhereTheirKindPutsThem)
{
    NumericIntGridBlockContentInfo number(7);
    NumericIntResultGridBlockContentInfo result(12);
    OddEvenResultGridBlockContentInfo word(4);
    DayTextGridBlockContentInfo day(3);
    AlphaReverseOrderResultGridBlockContentInfo order(1);
    struct Case {
        BaseGridBlockContentInfo* content;
        Anchors text;
    };
    // Numbers and days share the smaller text area, and one-line results get nearly the full
    // height. The alphabetical order result has two lines and takes everything.
    for (const Case& each :
         {Case{&number, {0.15, 0.225, 0.85, 0.775}}, Case{&result, {0, 0.05, 1, 0.95}}, Case{&word, {0, 0.05, 1, 0.95}},
          Case{&day, {0.15, 0.225, 0.85, 0.775}}, Case{&order, {0, 0, 1, 1}}})
        EXPECT_EQ(draw(*each.content).children().at(0)->anchors(), each.text);
}

TEST_F(Contents, DigitsCountUpOnStageUnlessToldToShowAtOnce)
{
    ClockTimeDisplayGridBlockContentInfo counting({{.hour = 13, .minutes = 5, .showAsText = true}});
    const Label& label = *draw(counting).findComponent<Label>();
    run(1);
    // The label exists as soon as it is drawn but stays empty until the stage call, however long
    // that takes.
    EXPECT_THAT(label.plainText(), IsEmpty());
    counting.onGridBlockAppearOnStage();
    run(0.6f);

    ClockTimeDisplayGridBlockContentInfo impossible({{.hour = 25, .minutes = 61, .showAsText = true}});
    // Without the animation, the text is there with no stage call and no frame run. The digits are
    // shown as given, so even hour 25 and minute 61 appear unchanged.
    impossible.allowAppearAnimation = false;
    draw(impossible);
    EXPECT_THAT(visibleTexts(), ElementsAre("13:05", "25:61"));
}

TEST_F(Contents, ABoxIsFirstSeenUnflippedAndThenTurnsOver)
{
    BoxCell box("F");
    box.mirroredXAxisStatus = MIRRORED_X_AXIS_STATUS::MIRRORED;
    box.invertedYAxisStatus = INVERTED_Y_AXIS_STATUS::UPSIDE_DOWN;
    NumberLetterBoxGridBlockContentInfo content({box});
    const Node& cell = *show(content, 0.25f).find("boxTextParentContainer");
    // After a quarter of a second the letter still stands the right way round, so the player sees
    // it before it turns. Half a second later, both axes are flipped.
    EXPECT_EQ(cell.scale(), (Vec2{1, 1}));
    run(0.5f);
    EXPECT_EQ(cell.scale(), (Vec2{-1, -1}));
}

TEST_F(Contents, AWordStandsByItsLastSetAlignmentAndAnEmptyOneTakesNoLine)
{
    CellWord word{BoxCell("c"), BoxCell("a"), BoxCell("t")};
    word[0].alignmentStatus = ALIGNMENT_STATUS::RIGHT;
    // The last letter that sets an alignment decides for the whole word: LEFT replaces the RIGHT
    // before it, and the third letter sets none.
    word[1].alignmentStatus = ALIGNMENT_STATUS::LEFT;
    TextBasedNumberLetterBoxGridBlockContentInfo content({{}, word, {BoxCell("")}});
    Node& container = draw(content);
    EXPECT_THAT(visibleTexts(), ElementsAre("cat"));
    const Rect line = container.find("textContainer")->screenRect();
    // Aligned left, the word's line fills the left half of the container, so its right edge lies
    // at the centre.
    EXPECT_NEAR(line.max.x, container.screenRect().center().x, 0.01);
    // The container is 200 high. If the two empty words took lines as well, a third of that, about
    // 67, would be left for this one.
    EXPECT_GT(line.height(), 150);
}

} // namespace
} // namespace bristlow
