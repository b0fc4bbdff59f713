/*
 * Slides a notice bar in and out of a clipped slot, spins badges and writes multiplier texts. The
 * static show and hide calls reach the bar through the singleton, which is set when the component
 * is created. Both keep their slide in one shared field, so the latest call wins.
 */
#include "economy/indicators/booster_animations.h"

#include "engine/tween/node_tweens.h"
#include "foundation/text/text_util.h"
#include "kit/kit.h"

namespace bristlow {
namespace {

// One full slot height above the slot, where its clip hides the bar.
constexpr Anchors ABOVE_THE_SLOT{0, 1, 1, 2};
constexpr float FULL_TURN = 360;
constexpr int TIMES_SIGN_PERCENT = 60;

} // namespace

void BoosterAnimations::onCreate()
{
    boosterAnimationsSingleton = this;
    topBoosterNotificationRectTransform->setAnchors(ABOVE_THE_SLOT).setActive(false);
}

Sequence BoosterAnimations::runTopBoosterNotificationShowAnimation(const std::string& notificationText, float duration)
{
    if (!boosterAnimationsSingleton)
        return {};
    BoosterAnimations& self = *boosterAnimationsSingleton;
    Node& bar = *self.topBoosterNotificationRectTransform;
    // A hide that is still running would pull the bar back up and then switch it off under the new
    // text.
    self.slide_.kill();
    self.topBoosterNotificationTextGUI->setText(notificationText);
    bar.setAnchors(ABOVE_THE_SLOT).setActive(true);
    return self.slide_ = makeSequence(self).append(tweenAnchors(bar, {}, duration));
}

Sequence BoosterAnimations::runTopBoosterNotificationHideAnimation(float duration)
{
    if (!boosterAnimationsSingleton)
        return {};
    BoosterAnimations& self = *boosterAnimationsSingleton;
    Node& bar = *self.topBoosterNotificationRectTransform;
    self.slide_.kill();
    // The bar is switched off only after the slide, so it stays visible on its way out.
    return self.slide_ = makeSequence(self).append(
               tweenAnchors(bar, ABOVE_THE_SLOT, duration).onComplete([&bar] { bar.setActive(false); }));
}

Tween BoosterAnimations::runBoostRotationAnimation(Node& node, float duration)
{
    killTweensOf(node);
    // Starts each spin from the same angle, even if an earlier one was stopped halfway. A full
    // turn at constant speed then loops without a visible seam.
    node.setRotation(0);
    return tweenRotation(node, FULL_TURN, duration, Turn::FULL_TURNS).ease(Ease::Linear).loops(FOREVER);
}

std::string BoosterAnimations::getMultiplerText(float value)
{
    // A value of 1.5 gives "1.5" followed by an x at 60 percent of the size.
    return TextUtil::getFloatNumericTextWithCorrectFontTag(value, 1) +
           TextUtil::getPercentageSizeText("x", TIMES_SIGN_PERCENT);
}

Node& buildBoosterNotificationBar(Node& parent, const Anchors& anchors)
{
    Node& slot = parent.addChild("Booster notice", anchors).setClip(Clip::RECTANGLE);
    Node& bar = kit::panel(slot, {}, palette::GOLD).node();
    kit::icon(bar, {0.03, 0.18, 0.1, 0.82}, "rocket_launch", palette::INK);
    // Sits on the slot, not on the bar, because the bar is switched off between notices.
    auto& animations = slot.add<BoosterAnimations>();
    animations.topBoosterNotificationRectTransform = bar;
    animations.topBoosterNotificationTextGUI =
        kit::label(bar, {.anchors = {0.11, 0, 0.89, 1}, .size = 28, .bold = true});
    return slot;
}

} // namespace bristlow
