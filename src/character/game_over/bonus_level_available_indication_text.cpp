/*
 * Counts finished games in three worlds and, when enough have gone by, returns a hint naming the
 * world of NUMBERS_ONLY_MIXED_WORLD_ID. The count and the next threshold are both kept in the
 * preferences.
 */
#include "character/game_over/bonus_level_available_indication_text.h"

#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "generation/worlds/world_ids.h"
#include "generation/worlds/worlds_manager.h"
#include "services/localized.h"

namespace bristlow::BonusLevelAvailableIndicationText {
namespace {

// Serves as the threshold until the first hint stores a drawn one.
constexpr int GAMES_BEFORE_FIRST_HINT = 2;
constexpr int FEWEST_GAMES_BETWEEN_HINTS = 4;
constexpr int MOST_GAMES_BETWEEN_HINTS = 6;

std::optional<std::string> hintText()
{
    const World* world = WorldsManager::currentWorldsManager->getWorldForId(NUMBERS_ONLY_MIXED_WORLD_ID);
    if (!world)
        return std::nullopt;
    const std::string name = "<#FFFFFFFF><b>'" + world->getWorldName() + "'</b></color>";
    return "<line-height=80%>" + localized("bonusLevelIndicationtext", {name});
}

} // namespace

int currentMissedCount()
{
    return preferences().getInt(CURRENT_MISSED_COUNT_SAVE_KEY);
}

int nextRemindAfterCount()
{
    return preferences().getInt(NEXT_REMIND_AFTER_COUNT_SAVE_KEY, GAMES_BEFORE_FIRST_HINT);
}

std::optional<std::string> markGameOverInWorld(const std::string& worldId)
{
    // Playing the hinted world starts the count afresh.
    if (worldId == NUMBERS_ONLY_MIXED_WORLD_ID)
        preferences().setInt(CURRENT_MISSED_COUNT_SAVE_KEY, 0);
    if (worldId != BASIC_WORLD_ID && worldId != NUMBERS_I_WORLD_ID && worldId != NUMBERS_II_WORLD_ID)
        return std::nullopt;

    // With the first threshold of 2, one game stores 1 and returns nothing; the second is due,
    // stores 0 and draws a new threshold.
    const int missed = currentMissedCount() + 1;
    const bool due = missed >= nextRemindAfterCount();
    preferences().setInt(CURRENT_MISSED_COUNT_SAVE_KEY, due ? 0 : missed);
    if (!due)
        return std::nullopt;
    preferences().setInt(NEXT_REMIND_AFTER_COUNT_SAVE_KEY,
                         Random::range(FEWEST_GAMES_BETWEEN_HINTS, MOST_GAMES_BETWEEN_HINTS + 1));
    return hintText();
}

} // namespace bristlow::BonusLevelAvailableIndicationText
