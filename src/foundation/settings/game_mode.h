// The three ways to play, and the four levels of difficulty. Their names are part of save keys.
#pragma once

#include "foundation/util/enum_helper.h"

namespace bristlow {

enum class GAME_MODE { STORY_MODE = 10, BURST_MODE = 20, INFINITY_MODE = 30 };
BRISTLOW_ENUM_MEMBERS(GAME_MODE, STORY_MODE, BURST_MODE, INFINITY_MODE);

/// DEFAULT is the level that players know as "easy"; the numbers are not in order of difficulty.
enum class DifficultyLevel { KID_EASY = 10, DEFAULT = 50, MEDIUM = 30, HARD = 40 };
BRISTLOW_ENUM_MEMBERS(DifficultyLevel, KID_EASY, DEFAULT, MEDIUM, HARD);

namespace GameModeUtil {
/// Such as "BURST_MODE_"; empty for the story.
std::string getStatisticsKeyPrefixForGameMode(GAME_MODE mode);
} // namespace GameModeUtil

} // namespace bristlow
