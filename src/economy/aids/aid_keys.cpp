/*
 * Turns presses of the number keys into taps on the aids' buttons, so that the button's own click
 * handling decides what happens.
 */
#include "economy/aids/aid_keys.h"

#include "engine/core/log.h"
#include "engine/input/key.h"
#include "engine/widgets/button.h"

namespace bristlow {
namespace {

constexpr std::array SLOT_KEYS{Key::DIGIT_1, Key::DIGIT_2, Key::DIGIT_3, Key::DIGIT_4};

/// As a finger on the button's middle, if one would reach it there; returns whether it did.
bool clickMiddleOf(Button& button)
{
    if (!Input::reaches(button.node().screenRect().center(), button.node()))
        return false;
    button.tapMiddle();
    return true;
}

} // namespace

void AidKeys::onUpdate()
{
    for (std::size_t slot = 0; slot < SLOT_KEYS.size(); ++slot) {
        BasePowerUp* aid = aids.at(slot).get();
        if (!aid || !aid->powerupButton || !Input::wasPressed(SLOT_KEYS.at(slot)))
            continue;
        // Noted before the tap, which may itself put the aid in use; the log then reports only
        // uses that this key began.
        const bool wasInUse = aid->isPowerUpCurrentlyInUse();
        if (!clickMiddleOf(*aid->powerupButton))
            continue;
        // A press is taken once the tap lands, even if the aid refuses it, and is left alone if
        // the button can't be reached.
        Input::takePress(SLOT_KEYS.at(slot));
        if (!wasInUse && aid->isPowerUpCurrentlyInUse())
            logDebug("The key {} uses {}", slot + 1, nameOf(aid->getPowerUpType()));
    }
}

} // namespace bristlow
