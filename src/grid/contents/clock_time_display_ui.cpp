/*
 * Builds a clock dial and turns its hands. Setting a time and turning endlessly both go through
 * runFromTwelve, which puts the hands at twelve and turns them together by a signed number of
 * minutes. buildClock has to store both hands in the component before any of these run.
 */
#include "grid/contents/clock_time_display_ui.h"

#include "engine/tween/node_tweens.h"
#include "grid/model/clock_time_info.h"
#include "grid/primitives/ui_circle.h"
#include "grid/primitives/ui_rounded_rect.h"
#include "kit/palette.h"

#include <algorithm>

namespace bristlow {
namespace {

constexpr int HOURS_ON_DIAL = 12;
// 720 minutes: one turn of the hour hand and twelve of the minute hand, after which both are at
// twelve again.
constexpr int MINUTES_ON_DIAL = HOURS_ON_DIAL * ClockTimeInfo::MINUTES_PER_HOUR;
constexpr int DISC_SEGMENTS = 60;

/// A tick for each hour, heavier at the quarters.
class ClockMarkings : public Graphic {
public:
    using Graphic::Graphic;

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override
    {
        // Taken from the width alone, so the marks form a circle that fits only a square area;
        // buildClock keeps the dial square.
        const float radius = rect.width() / 2;
        for (int hour = 0; hour < HOURS_ON_DIAL; ++hour) {
            // Hours 0, 3, 6 and 9. Their ticks start further in, at 0.72 of the radius, but end at
            // 0.92 like the others.
            const bool quarter = hour % 3 == 0;
            const Vec2 spoke = directionOf(360.f * hour / HOURS_ON_DIAL) * radius;
            mesh.addLine(rect.center() + spoke * (quarter ? 0.72f : 0.8f), rect.center() + spoke * 0.92f,
                         radius * (quarter ? 0.07f : 0.04f), color());
        }
    }
};

// Sizes are fractions of the dial's width.

void addDisc(Node& dial, std::string name, float diameter, Color color)
{
    // A diameter of 0.96 leaves 0.02 on each side.
    const float margin = (1 - diameter) / 2;
    Node& disc = dial.addChild(std::move(name), {margin, margin, 1 - margin, 1 - margin});
    disc.add<UICircle2>(color).setSegments(DISC_SEGMENTS);
}

Node& addHand(Node& dial, std::string name, Vec2 size, Vec2 pivot, Color color)
{
    // The hand stands upright from the dial's centre, so a rotation of 0 reads as twelve. The
    // minute hand, 0.045 by 0.39, spans 0.4775 to 0.5225 across and 0.5 to 0.89 up.
    Node& hand = dial.addChild(std::move(name), {0.5f - size.x / 2, 0.5f, 0.5f + size.x / 2, 0.5f + size.y});
    auto& shape = hand.setPivot(pivot).add<UIRoundedRect>(color);
    shape.setCommonPercentageHeightRadius(0);
    shape.setCommonPercentageWidthRadius(0.5f);
    shape.setCommonPerformanceNumSegments(4);
    return hand;
}

} // namespace

Sequence ClockTimeDisplayUI::setClockTime(int hours, int minutes, float duration)
{
    // Clamped first, then reduced to twelve hours: 15:75 becomes 3:59, and hour 24 becomes 23 and
    // so 11, not 0.
    const ClockTimeInfo shown{std::clamp(hours, 0, 23) % HOURS_ON_DIAL, std::clamp(minutes, 0, 59)};
    return runFromTwelve(shown.totalMinutes(), duration);
}

Sequence ClockTimeDisplayUI::runRotatingClockwiseInfiniteAnimation(float durationOfMinuteHandCompleteRotation)
{
    // The loop covers twelve turns of the minute hand, so at 5 seconds a turn it lasts 60. It ends
    // where it began, and the repeat shows no jump.
    return runFromTwelve(MINUTES_ON_DIAL, HOURS_ON_DIAL * durationOfMinuteHandCompleteRotation).loops(FOREVER);
}

Sequence ClockTimeDisplayUI::runRotatingAntiClockwiseInfiniteAnimation(float durationOfMinuteHandCompleteRotation)
{
    // Negative minutes reverse the sign of both rotations.
    return runFromTwelve(-MINUTES_ON_DIAL, HOURS_ON_DIAL * durationOfMinuteHandCompleteRotation).loops(FOREVER);
}

Sequence ClockTimeDisplayUI::runFromTwelve(float minutes, float duration)
{
    const auto turn = [=](Node& hand, float turns) {
        // The hand goes to twelve as soon as the sequence is built, not when it plays. A clockwise
        // turn is a negative angle, and twelve turns make -4320 degrees, which must be run through
        // in full and not cut to the equal angle 0.
        return tweenRotation(hand.setRotation(0), -360 * turns, duration, Turn::FULL_TURNS).ease(Ease::Linear);
    };
    // Joined and both linear, so the hands keep their ratio of twelve to one all the way. For
    // 3:15, 195 minutes, the minute hand makes 3.25 turns and the hour hand turns 97.5 degrees.
    return makeSequence(*this)
        .append(turn(*minuteHandRectTransform, minutes / ClockTimeInfo::MINUTES_PER_HOUR))
        .join(turn(*hourHandRectTransform, minutes / MINUTES_ON_DIAL));
}

Node& buildClock(Node& parent)
{
    Node& dial = parent.addChild("Clock").setAspectRatio(1);
    addDisc(dial, "clockRim", 0.96f, palette::INK);
    // Smaller than the rim, so a ring 0.035 of the dial's width stays visible around it.
    addDisc(dial, "clockBackground", 0.89f, palette::WHITE);
    dial.addChild("clockInnerMarkings", {0.055, 0.055, 0.945, 0.945}).add<ClockMarkings>(palette::BLUE);

    // The hands differ in length, weight and colour, so that they can be told apart at a glance.
    auto& clock = dial.add<ClockTimeDisplayUI>();
    clock.hourHandRectTransform = addHand(dial, "clockHourHand", {0.085, 0.25}, clock.hourHandPivot, palette::INK);
    clock.minuteHandRectTransform =
        addHand(dial, "clockMinuteHand", {0.045, 0.39}, clock.minuteHandPivot, palette::RED);
    // Added after the hands, to cover the point where they meet.
    addDisc(dial, "clockHandsStopper", 0.12f, palette::INK);
    return dial;
}

} // namespace bristlow
