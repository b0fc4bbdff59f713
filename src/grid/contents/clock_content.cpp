/*
 * Draws each time as a label or as a dial. Digits either count up in an appear tween or are set at
 * once. A dial first sweeps to its time in an appear tween, and the end of that sweep starts its
 * endless turns, which are handed to the content as running tweens.
 */
#include "grid/contents/clock_content.h"

#include "foundation/resources/prefab_resources_util.h"
#include "grid/contents/block_label.h"
#include "grid/contents/clock_time_display_ui.h"

namespace bristlow {
namespace {

void onClockStartupAnimationComplete(ClockTimeDisplayUI& dial, const ClockTimeInfo& time, TiledContent& content)
{
    // Animations other than the two endless ones are passed over here. The duration is that of one
    // turn of the minute hand.
    for (CLOCK_ANIMATIONS animation : time.clockAnimations) {
        if (animation == CLOCK_ANIMATIONS::ROTATING_INFINITE_CLOCKWISE)
            content.addRunningTween(dial.runRotatingClockwiseInfiniteAnimation(time.clockAnimationDuration));
        if (animation == CLOCK_ANIMATIONS::ROTATING_INFINITE_ANTI_CLOCKWISE)
            content.addRunningTween(dial.runRotatingAntiClockwiseInfiniteAnimation(time.clockAnimationDuration));
    }
}

} // namespace

Tween getTimeAsTextAnimationSequence(Label& label, const ClockTimeInfo& time)
{
    const auto show = [&label](float minutes) {
        // Rounds to the nearest minute: 89.6 on the way up shows as 90, where a plain cast would
        // show 89.
        label.setText(ClockTimeInfo::getTextForTimeInMins(static_cast<int>(std::lround(minutes))));
    };
    const auto total = static_cast<float>(time.totalMinutes());
    return tweenValue(
               label, [] { return 0.f; }, show, total, time.startUpAnimationTimeDuration)
        .ease(Ease::Linear);
}

void ClockTimeDisplayGridBlockContentInfo::draw(const Item& time, Node& cell, const GridStyle& style)
{
    if (time.showAsText) {
        // Starts without text; the tween or the direct call below fills it in.
        Label& label = addBlockLabel(cell.addChild("textContainer"), {}, style.textColor);
        if (allowAppearAnimation)
            addAppearTween(getTimeAsTextAnimationSequence(label, time));
        else
            label.setText(time.getTextForTime());
        return;
    }

    Node& clock = PrefabResourcesUtil::loadAndInstantiatePrefabInstance(PrefabPaths::CLOCK_PREFAB,
                                                                        cell.addChild("clockContainer"));
    // The clock prefab must hold this component, as the result is dereferenced at once.
    auto& dial = *clock.findComponent<ClockTimeDisplayUI>(Search::INCLUDE_INACTIVE);
    // The endless turns wait for completion because they move the same hands and first set them
    // back to twelve. The time is captured by copy, while the dial and this content must still
    // exist when the sweep ends.
    addAppearTween(
        dial.setClockTime(time.hour, time.minutes, time.startUpAnimationTimeDuration).onComplete([this, &dial, time] {
            onClockStartupAnimationComplete(dial, time, *this);
        }));
}

void ClockTimeDisplayGridBlockContentInfo::stretchContentArea(Node& parentContentContainer) const
{
    // Two or more times need nearly all the height the block has; a single dial keeps clear of the corners.
    constexpr float STACKED_RIM = 0.01f;
    // In a GridBlock this is the content area, which is set back before each drawing, so stretches
    // do not add up. Its height goes from 0.86 to 0.98 of the block, while its sides stay.
    Node* area = parentContentContainer.parent();
    if (gridBlockContentCreationInfo.size() < 2 || !area)
        return;
    const Anchors wide = area->anchors();
    area->setAnchors({wide.min.x, STACKED_RIM, wide.max.x, 1 - STACKED_RIM});
}

} // namespace bristlow
