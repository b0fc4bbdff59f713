/*
 * Builds the on-screen names of bonuses. Those that give an aid reuse the aid's localized name
 * with a fixed English suffix, and the named ones among the rest are fixed English strings.
 */
#include "economy/bonuses/bonus_names.h"

#include "economy/aids/power_up_names.h"

namespace bristlow {

std::string getBonusNameForType(BONUS_TYPE type)
{
    const auto after = [](POWERUP_TYPE aid) { return getPowerUpName(aid) + " BONUS"; };
    switch (type) {
    case BONUS_TYPE::TIME_FREEZE_POWERUP_ADD_BONUS: return after(POWERUP_TYPE::TIME_FREEZE);
    case BONUS_TYPE::TIME_ADD_POWERUP_ADD_BONUS: return after(POWERUP_TYPE::TIME_ADD);
    case BONUS_TYPE::TWO_HINTS_POWERUP_ADD_BONUS: return after(POWERUP_TYPE::TWO_HINT);
    case BONUS_TYPE::TWO_CHANCES_POWERUP_ADD_BONUS: return after(POWERUP_TYPE::TWO_SWIPE);
    case BONUS_TYPE::SCORE_MULTIPLY_BONUS: return "SCORE MULTIPLY BONUS";
    case BONUS_TYPE::IN_GAME_CURRENCY_ADD_BONUS: return "DIAMONDS COLLECT BONUS";
    // Listed so that the switch covers the whole enumeration; it leaves through the empty return
    // below.
    case BONUS_TYPE::SCORE_ADD_BONUS: break;
    }
    return {};
}

} // namespace bristlow
