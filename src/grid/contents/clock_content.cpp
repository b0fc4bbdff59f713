#include "grid/contents/clock_content.h"

#include "foundation/resources/prefab_resources_util.h"
#include "grid/contents/block_label.h"
#include "grid/contents/clock_time_display_ui.h"
#include "grid/contents/content_area.h"

namespace bristlow {
namespace {

void onClockStartupAnimationComplete(ClockTimeDisplayUI& dial, const ClockTimeInfo& time, TiledContent& content)
{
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
        Label& label = addBlockLabel(cell.addChild("textContainer"), {}, style.textColor);
        if (allowAppearAnimation)
            addAppearTween(getTimeAsTextAnimationSequence(label, time));
        else
            label.setText(time.getTextForTime());
        return;
    }

    Node& clock = PrefabResourcesUtil::loadAndInstantiatePrefabInstance(PrefabPaths::CLOCK_PREFAB,
                                                                        cell.addChild("clockContainer"));
    auto& dial = *clock.findComponent<ClockTimeDisplayUI>(Search::INCLUDE_INACTIVE);
    addAppearTween(
        dial.setClockTime(time.hour, time.minutes, time.startUpAnimationTimeDuration).onComplete([this, &dial, time] {
            onClockStartupAnimationComplete(dial, time, *this);
        }));
}

Anchors ClockTimeDisplayGridBlockContentInfo::contentArea() const
{
    // Times stacked one above another need all the height the block has.
    constexpr float STACKED_RIM = 0.01f;
    if (gridBlockContentCreationInfo.size() < 2)
        return WHOLE_CONTENT_AREA;
    return {WHOLE_CONTENT_AREA.min.x, STACKED_RIM, WHOLE_CONTENT_AREA.max.x, 1 - STACKED_RIM};
}

} // namespace bristlow
