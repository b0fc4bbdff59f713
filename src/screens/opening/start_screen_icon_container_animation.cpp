/*
 * Scales the icons up from nothing, each with its own pop sound, and afterwards starts the gear's
 * endless turn and lets the rocket run.
 */
#include "screens/opening/start_screen_icon_container_animation.h"

#include "economy/displays/boost_icon_launching_animation.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"

namespace bristlow {
namespace {

constexpr float POP_HEARD_AT = 0.8f;
constexpr float CLOCKWISE_TURN = -360;

} // namespace

void StartScreenIconContainerAnimation::onStart()
{
    for (const auto& icon : iconContainers)
        icon->setScale(0);
}

Sequence StartScreenIconContainerAnimation::runAnimationSequence(float duration)
{
    // All start together, and each takes one step longer than the one before.
    const float step = duration / static_cast<float>(iconContainers.size() + 1);
    const Sequence pops = makeSequence(*this);
    // Raised before each use, so the first icon takes two steps and the last one ends exactly at
    // the full duration. With five icons and 1.25 s, a step is about 0.21 s and the icons take
    // from 0.42 s to 1.25 s.
    float seconds = step;
    for (const auto& icon : iconContainers) {
        seconds += step;
        pops.insert(0, tweenScale(*icon, 1, seconds).ease(Ease::OutBack));
        pops.insertCallback(POP_HEARD_AT * seconds, [] { AudioManager::playPopSound(); });
    }
    return pops;
}

void StartScreenIconContainerAnimation::runSettingsIconRotationAnimation(float duration)
{
    if (!hasLoop())
        startLoop(tweenRotation(*settingsIcon, CLOCKWISE_TURN, duration, Turn::FULL_TURNS));
    // Outside the check, so the rocket is allowed to run even when the gear is already turning.
    boostIconLaunchAnimation->setIsAnimationRunAllowed(true);
}

} // namespace bristlow
