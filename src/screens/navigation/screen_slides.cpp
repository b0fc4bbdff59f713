#include "screens/navigation/screen_slides.h"

#include "engine/tween/node_tweens.h"
#include "screens/navigation/android_back_button.h"

namespace bristlow {
namespace {

Tween slide(const Handle<Node>& screen, const Anchors& from, const Anchors& to, float duration)
{
    return screen ? tweenAnchors(screen->setAnchors(from), to, duration).ease(screenMoveAnimationEasing) : Tween{};
}

} // namespace

Sequence getScreenMoveForwardAnimation(const Handle<Node>& previous, const Handle<Node>& next, float duration)
{
    return makeSequence(sceneRoot())
        .join(slide(previous, ScreenPlace::ON_STAGE, ScreenPlace::LEFT, duration))
        .join(slide(next, ScreenPlace::RIGHT, ScreenPlace::ON_STAGE, duration));
}

Sequence getScreenMoveReverseAnimation(const Handle<Node>& previous, const Handle<Node>& current, float duration)
{
    return makeSequence(sceneRoot())
        .join(slide(previous, ScreenPlace::LEFT, ScreenPlace::ON_STAGE, duration))
        .join(slide(current, ScreenPlace::ON_STAGE, ScreenPlace::RIGHT, duration));
}

void sealScreen(Node& screen)
{
    screen.addChild("Seal").setTouchable(true);
    AndroidBackButton::deregisterEverythingWithin(screen);
}

} // namespace bristlow
