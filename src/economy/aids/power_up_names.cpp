#include "economy/aids/power_up_names.h"

#include "foundation/localization/localization_manager.h"

namespace bristlow {

std::string getPowerUpName(POWERUP_TYPE type)
{
    const auto text = [](const char* key) { return LocalizationManager::getLocalizedTextWrappedInCorrectFont(key); };
    switch (type) {
    case POWERUP_TYPE::TIME_FREEZE: return text("powerup.infiniteTime");
    case POWERUP_TYPE::TIME_ADD: return text("powerup.bonusTime");
    case POWERUP_TYPE::TWO_HINT: return text("powerup.hint");
    case POWERUP_TYPE::TWO_SWIPE: return text("powerup.multiAttempt");
    }
    return {};
}

} // namespace bristlow
