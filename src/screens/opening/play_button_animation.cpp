/*
 * Scales the button from 0 to full size with a pop halfway through, then hands over to an endless
 * pulse that the base class pauses while the button is hidden.
 */
#include "screens/opening/play_button_animation.h"

#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"

namespace bristlow {
namespace {

constexpr float PULSE_SECONDS = 2;
constexpr float PULSE_SCALE = 1.05f;

} // namespace

Sequence PlayButtonAnimation::runPlayButtonAnimationSequence(float duration)
{
    return makeSequence(*this)
        .append(tweenScale(*playButtonRectangle, 1, duration).ease(Ease::OutBack))
        .insertCallback(duration / 2, [] { AudioManager::playPopSound(); })
        .onComplete([this] { playPulseAnimationSequence(PULSE_SECONDS); });
}

void PlayButtonAnimation::playPulseAnimationSequence(float duration)
{
    if (!hasLoop())
        startLoop(pulseSequence(duration));
}

void PlayButtonAnimation::prepareForHomeScreenReload()
{
    startLoop(pulseSequence(PULSE_SECONDS));
}

Sequence PlayButtonAnimation::pulseSequence(float duration) const
{
    // A pulse that was cut short can leave the button at any size up to 1.05, so each new one
    // begins from 1. A cycle lasts twice the duration: 4 s for 2.
    Node& button = playButtonRectangle->setScale(1);
    return makeSequence(*this)
        .append(tweenScale(button, PULSE_SCALE, duration))
        .append(tweenScale(button, 1, duration));
}

} // namespace bristlow
