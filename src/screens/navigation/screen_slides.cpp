#include "screens/navigation/screen_slides.h"

#include "engine/tween/node_tweens.h"
#include "screens/navigation/android_back_button.h"

namespace bristlow {
namespace {

// While it slides, a screen is drawn as on stage and moved by whole pixels, so that the window can keep its picture
// and only move it.
Tween slide(const Handle<Node>& screen, const Anchors& from, const Anchors& to, float duration)
{
    if (!screen)
        return {};
    const auto home = [screen](std::optional<Anchors> anchors) {
        return [screen, anchors] {
            if (screen)
                screen->setSlideHome(anchors);
        };
    };
    return tweenAnchors(screen->setAnchors(from), to, duration)
        .ease(screenMoveAnimationEasing)
        .onStart(home(ScreenPlace::ON_STAGE))
        .onComplete(home(std::nullopt));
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
