/*
 * Plays the character's entrance as one sequence, from a flattened figure to the eye piece. The
 * start-up step saves the hat's resting place before moving the hat away, and runAnimation flies
 * it back there, so onStart must have run first. The landing is announced by a signal in the
 * middle of the sequence, and listeners carry on while the bump still plays.
 */
#include "screens/opening/opening_screen_movement_animation.h"

#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"

namespace bristlow {
namespace {

constexpr float SPRING_SECONDS = 0.85f;
constexpr float HAT_FLIGHT_SECONDS = 1;
constexpr float HAT_SPIN_DEGREES = 720;
// Anchors are fractions of the parent with y growing upwards, so the hat starts two parent widths
// to the right of its place and two heights above it.
constexpr Vec2 HAT_THROWN_FROM{2, 2};
constexpr float DIP_SECONDS = 1.f / 6;
constexpr Vec2 DIP{0, -0.02};

} // namespace

void OpeningScreenMovementAnimation::prepareForGameStartUpAnimation()
{
    hatContainer->setActive(false);
    eyePiece->setActive(false);
    bristlowCharacter->setScale({1, 0});
    // Must be read before the shift below, or the hat would land at its starting point.
    hatContainerAnchorMinMax_ = hatContainer->anchors();
    hatContainer->setAnchors(hatContainerAnchorMinMax_.shifted(HAT_THROWN_FROM)).setRotation(0);
}

Sequence OpeningScreenMovementAnimation::runAnimation()
{
    AudioManager::playPopSound();
    const Anchors hat = hatContainerAnchorMinMax_;
    const Anchors head = egghead->anchors();
    // The spring ends at 0.85 s and the hat lands at 1.85 s. Hat and head then dip and rise
    // together for 1/6 s each way, and the eye piece shows at about 2.18 s.
    return makeSequence(*this)
        .append(tweenScale(*bristlowCharacter, 1, SPRING_SECONDS).ease(Ease::OutElastic))
        .appendCallback([this] { hatContainer->setActive(true); })
        .append(tweenRotation(*hatContainer, HAT_SPIN_DEGREES, HAT_FLIGHT_SECONDS, Turn::FULL_TURNS))
        .join(tweenAnchors(*hatContainer, hat, HAT_FLIGHT_SECONDS))
        .appendCallback([this] { onCharacterHatAnimationComplete(); })
        .append(tweenAnchors(*hatContainer, hat.shifted(DIP), DIP_SECONDS))
        .join(tweenAnchors(*egghead, head.shifted(DIP), DIP_SECONDS))
        .append(tweenAnchors(*hatContainer, hat, DIP_SECONDS))
        .join(tweenAnchors(*egghead, head, DIP_SECONDS))
        .appendCallback([this] { eyePiece->setActive(true); });
}

void OpeningScreenMovementAnimation::onCharacterHatAnimationComplete() const
{
    // The flight ends at 720 degrees, two full turns, so going back to 0 changes nothing on
    // screen.
    hatContainer->setRotation(0);
    hatLanded.emit();
    AudioManager::playBackgroundMusic();
}

} // namespace bristlow
