/*
 * Turns an aid's type into localized text: one function gives the short name, the other the
 * explanation. Each picks a localization key in a switch and fetches the text through one shared
 * helper.
 */
#include "economy/aids/power_up_names.h"

#include "foundation/localization/localization_manager.h"

namespace bristlow {
namespace {

std::string text(const char* key)
{
    return LocalizationManager::getLocalizedTextWrappedInCorrectFont(key);
}

} // namespace

std::string getPowerUpName(POWERUP_TYPE type)
{
    switch (type) {
    case POWERUP_TYPE::TIME_FREEZE: return text("powerup.infiniteTime");
    case POWERUP_TYPE::TIME_ADD: return text("powerup.bonusTime");
    case POWERUP_TYPE::TWO_HINT: return text("powerup.hint");
    case POWERUP_TYPE::TWO_SWIPE: return text("powerup.multiAttempt");
    }
    // With no default label in the switch, a compiler can warn when a new aid has no case.
    return {};
}

std::string getPowerUpDescriptionText(POWERUP_TYPE type)
{
    switch (type) {
    case POWERUP_TYPE::TIME_FREEZE: return text("tutorial.powerup.infinite");
    case POWERUP_TYPE::TIME_ADD: return text("tutorial.powerup.bonus");
    case POWERUP_TYPE::TWO_HINT: return text("tutorial.powerup.hints");
    case POWERUP_TYPE::TWO_SWIPE: return text("tutorial.powerup.chances");
    }
    return {};
}

} // namespace bristlow
