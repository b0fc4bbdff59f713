/*
 * Builds the timer's bar and pill, and squares up their pieces at run time. Anchors are fractions
 * of the parent, so a square can only be worked out once the node has a size; the sizers therefore
 * wait in onUpdate, do their work once and disable themselves.
 */
#include "session/timer/timer_bar.h"

#include "kit/kit.h"

namespace bristlow {

void TimerSliderSizer::onUpdate()
{
    const Vec2 size = node().size();
    if (size.x <= 0 || size.y <= 0)
        return;
    // Moves only the left and right anchors; the vertical ones, such as the fill area's 0.18 to
    // 0.82, stay as built.
    const auto span = [](Node& piece, float left, float right) {
        piece.setAnchors({left, piece.anchors().min.y, right, piece.anchors().max.y});
    };
    // The height as a fraction of the width. A bar of 640 x 44 gives 0.06875, so the fill area
    // runs from 0.06875 to 0.93125.
    const float square = size.y / size.x;
    span(*leftPanel, 0, square);
    span(*fillArea, square, 1 - square);
    span(*handleSlideArea, 1.5f * square, 1 - 0.5f * square);
    setEnabled(false);
}

void TimerHandleSizer::onUpdate()
{
    const Vec2 size = node().size();
    if (size.y <= 0)
        return;
    // Only the difference is added, which keeps the width that comes from the anchors: a node of
    // 30 x 44 grows by 14.
    node().setSizeDelta(node().offsets().size() + Vec2{size.y - size.x, 0});
    setEnabled(false);
}

TimerBar buildTimerBar(Node& parent, const Anchors& anchors)
{
    constexpr float HEIGHT = 44;
    constexpr float PILL_WIDTH = 120;
    Node& root = parent.addChild("Timer", anchors);
    Node& bar = root.addChild("Bar", kit::box(100, 12, 640, HEIGHT, TimerBar::SIZE));
    auto& sizer = bar.add<TimerSliderSizer>();

    // The track and the fill begin under the pill, whose right end is the bar's left panel.
    Node& fillArea = bar.addChild("Fill area", {0, 0.18f, 1, 0.82f});
    kit::pill(fillArea, {}, palette::STONE).node().setOffsets({-HEIGHT, 0}, {0, 0});
    Node& fill = fillArea.addChild("Fill");
    Panel& fillPill = kit::pill(fill, {}, palette::BLUE);
    fillPill.node().setOffsets({-HEIGHT, 0}, {0, 0});
    sizer.fillArea = fillArea;
    sizer.leftPanel = bar.addChild("Left panel");
    // The left panel becomes 44 wide, so reaching 76 further to the left makes the pill 120.
    Node& pill = kit::pill(*sizer.leftPanel, {}, palette::INK).node().setOffsets({HEIGHT - PILL_WIDTH, 0}, {0, 0});
    sizer.handleSlideArea = bar.addChild("Handle area");

    auto& slider = bar.add<Slider>();
    slider.fill = fill;
    slider.setInteractable(false);

    auto& timer = root.add<GameTimer>();
    timer.progressSlider = slider;
    timer.timerText =
        kit::number(pill, {.text = GameTimer::getTimeAsText(0), .size = 28, .color = palette::WHITE, .bold = true});
    timer.clockTickAudioSource = root.add<AudioSource>();
    timer.timerParentContainer = root;
    return {root, timer, fillPill, *sizer.handleSlideArea};
}

} // namespace bristlow
