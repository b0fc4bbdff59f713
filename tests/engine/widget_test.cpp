/*
 * Sends touches, drags and wheel turns to widgets built with the kit and checks which of them
 * answer. Input that is sent waits for the next step, so a test decides what falls into one frame
 * by where it steps. The last two tests look at the engine itself: whether a frame was drawn and
 * how often an error was logged.
 */
#include "engine/core/time.h"
#include "engine/engine.h"
#include "kit/kit.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

struct Widgets : SceneTest {
    int clicks = 0;

    Button& countingButton(Node& parent, const Anchors& anchors = {0.25, 0.25, 0.75, 0.75})
    {
        Button& button = kit::button(parent, "button", anchors);
        // Tied to the fixture, which therefore has to stay alive for as long as the button can
        // click.
        button.clicked.connect(*this, [this] { ++clicks; });
        return button;
    }
};

constexpr Vec2 MIDDLE = CANVAS_SIZE / 2;

TEST_F(Widgets, AButtonClicksWithinOneFrameAndAtTimeScaleZero)
{
    countingButton(sceneRoot());
    Time::setScale(0);
    // Both phases arrive before the one step, and neither may swallow the other: the frame sees
    // two touches and the button still clicks.
    send(Touch{TouchPhase::BEGAN, MIDDLE});
    send(Touch{TouchPhase::ENDED, MIDDLE});
    step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Input::touches().size(), 2);
}

TEST_F(Widgets, AButtonDoesNotClickWhenLeftDisabledCoveredOrInterrupted)
{
    Button& button = countingButton(sceneRoot());
    // The finger comes up in the corner, outside the button.
    drag(MIDDLE, {1, 1});
    button.setInteractable(false);
    tap(MIDDLE);
    button.setInteractable(true);

    send(Touch{TouchPhase::BEGAN, MIDDLE});
    // Losing the focus ends the press at once, so the release that follows finds nothing to click.
    setFocus(false);
    EXPECT_FALSE(button.isPressed());
    send(Touch{TouchPhase::ENDED, MIDDLE});
    send(Touch{TouchPhase::BEGAN, MIDDLE});
    step();
    // The veil comes between press and release and takes the release as well as the next tap.
    kit::veil(sceneRoot(), "Pop-up");
    send(Touch{TouchPhase::ENDED, MIDDLE});
    tap(MIDDLE);
    EXPECT_EQ(clicks, 0);
    const auto hits = Input::hitsAt(MIDDLE);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits.front()->name(), "Pop-up") << "front to back";
    EXPECT_EQ(hits.back(), &button.node());
}

TEST_F(Widgets, AListTakesOverDragsFromItsButtonsAndClipsThem)
{
    ScrollView& list = kit::list(sceneRoot(), {0, 0.25, 1, 0.75}, 0);
    for (int row = 0; row < 10; ++row)
        countingButton(kit::row(*list.content, 200).node(), {});
    step();
    // This point lies outside the band in which the list shows, so a row clipped there must not
    // hear the tap.
    tap(Vec2{360, 100});
    drag(MIDDLE, MIDDLE + Vec2{0, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_GE(list.offset(), 100);
    tap(MIDDLE);
    EXPECT_EQ(clicks, 1);

    send(WheelTurn{MIDDLE, -100});
    step();
    // The wheel turns much further than the list is long, and the offset stops at the content
    // height less the visible height, 1400.
    EXPECT_EQ(list.offset(), 2040 - 640);
}

TEST_F(Widgets, SwitchesSlidersAndDropDownsReportOnlyThePlayersChanges)
{
    std::vector<float> heard;
    const auto hear = [&](auto value) { heard.push_back(static_cast<float>(value)); };
    Toggle& toggle = kit::toggle(sceneRoot(), {0, 0, 1, 0.1});
    Slider& slider = kit::slider(sceneRoot(), {0, 0.2, 1, 0.3});
    DropDown& choice = kit::dropDown(sceneRoot(), {0, 0.8, 1, 0.9});
    toggle.changed.connect(*this, hear);
    slider.changed.connect(*this, hear);
    choice.changed.connect(*this, hear);
    // None of the changes made by code up to the taps may be heard.
    toggle.show(true);
    slider.setRange(0, 10);
    slider.setWholeNumbers(true);
    choice.setOptions({"a", "b", "c"});

    tap(toggle.node());
    tap(slider.node());
    tap(choice.node());
    tap("c");
    // The toggle goes from on to off, a tap on the middle of the slider gives 5 in the range 0 to
    // 10, and "c" is option 2.
    EXPECT_THAT(heard, testing::ElementsAre(0, 5, 2));
    EXPECT_FALSE(choice.isOpen());
}

TEST_F(Widgets, AStillSceneDrawsNothing)
{
    Panel& shown = kit::panel(sceneRoot(), {}, palette::RED);
    Panel& hidden = kit::panel(sceneRoot(), {}, palette::RED);
    kit::list(sceneRoot(), {});
    hidden.node().setActive(false);
    step(2);
    hidden.setColor(palette::BLUE);
    // Setting the color it already has is no change, and the other panel is inactive, so neither
    // calls for a new picture.
    shown.setColor(palette::RED);
    step();
    EXPECT_FALSE(engine().lastFrame.drawn);
    shown.setAlpha(0.5);
    step();
    EXPECT_TRUE(engine().lastFrame.drawn);
}

TEST_F(Widgets, AMissingImageIsLoggedOnce)
{
    kit::image(sceneRoot(), {}, "nowhere");
    kit::image(sceneRoot(), {}, "nowhere");
    step();
    EXPECT_EQ(takeErrors().size(), 1);
}

} // namespace
} // namespace bristlow
