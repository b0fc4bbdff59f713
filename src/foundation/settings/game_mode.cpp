/*
 * Derives each prefix from the enumerator's name and an underscore, story mode excepted.
 */
#include "foundation/settings/game_mode.h"

namespace bristlow {

std::string GameModeUtil::getStatisticsKeyPrefixForGameMode(GAME_MODE mode)
{
    return mode == GAME_MODE::STORY_MODE ? "" : EnumHelper::getEnumNameAsString(mode) + "_";
}

} // namespace bristlow
