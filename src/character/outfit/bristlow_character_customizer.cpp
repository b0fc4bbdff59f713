/*
 * Copies the wardrobe's outfit onto one drawing: once at the start, then again on each change
 * notification. Every pass redraws all the pieces, whichever of them changed, and then briefly
 * pauses the character's loops. The hold ends by itself after FRAMES_HELD frames.
 */
#include "character/outfit/bristlow_character_customizer.h"

#include "character/face/bristlow_character_overall_animation_controller.h"
#include "character/outfit/bristlow_character_customization_manager.h"
#include "foundation/notifications/notification_center.h"

namespace bristlow {

namespace {
using Wardrobe = BristlowCharacterCustomizationManager;
constexpr int NUM_UPDATES_BEFORE_RESUMING_ANIMATION = 2;
/// The count starts at 0, and must pass that number.
constexpr int FRAMES_HELD = NUM_UPDATES_BEFORE_RESUMING_ANIMATION + 2;
} // namespace

void BristlowCharacterCustomizer::setUpCharacter()
{
    const Handle<Wardrobe> wardrobe = Wardrobe::currentBristlowCharacterCustomizationManager;
    // With no filled wardrobe there is nothing to show yet. The notifications sent when it is
    // filled bring a registered drawing back here, and from then on value() below finds a piece.
    if (!wardrobe || !wardrobe->isInitialized())
        return;

    const Color hairColor = wardrobe->currentHairColorInUse().value().hairColor;
    for (const Handle<Graphic>& hair : hairGraphics)
        hair->setColor(hairColor);

    const Hat hat = wardrobe->currentHatInUse().value();
    hatImage->setSource(hat.hatAsset);
    hatImageContainerRectangle->setAnchors(hat.anchors).setOffsets({}, {});
    hatLiningObject->setActive(hat.showHatLining);

    dressImage->setSource(wardrobe->currentDressInUse().value().dressAsset);
    holdAnimations();
}

void BristlowCharacterCustomizer::onStart()
{
    setUpCharacter();
    SynchronousNotificationCenter::registerForNotification(
        *this, Wardrobe::CHARACTER_CUSTOMIZATION_CHANGED_NOTIFICATION, [this] { setUpCharacter(); });
}

void BristlowCharacterCustomizer::holdAnimations()
{
    // Loops that someone else has paused, for a dance say, are theirs to resume.
    if (!characterAnimationController ||
        !(characterAnimationController->isRunningAnimations() || isCharacterAnimationPaused()))
        return;
    characterAnimationController->pauseAnimations();
    // A change of outfit can send three notifications in a row. Dropping the earlier timer makes
    // the hold run its full 2 + 2 = 4 frames from the last one.
    endOfHold_.cancel();
    endOfHold_ = afterFrames(*this, FRAMES_HELD, [this] { characterAnimationController->attemptToResume(); });
}

} // namespace bristlow
