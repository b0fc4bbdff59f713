// What players do, as named events. An amount of zero or less is not worth an event.
#pragma once

#include "economy/api/bonus_type.h"
#include "economy/api/powerup_type.h"
#include "foundation/settings/game_mode.h"

#include <string>
#include <string_view>

namespace bristlow {

// Names the analytics events and declares the free functions that record them, so a caller needs
// no object to report something. The constants hold the text of the event names, and
// getAnalyticsKey joins such a name to a game mode and difficulty level with colons between them.
// The functions for a finished game take either the whole statistics or one figure at a time.
// Statistics and tallies are passed by reference, so a forward declaration is enough here, but a
// file that builds or reads one must include its full type.
class CurrentGameStatistics;
template <class Key>
class Tally;

namespace Analytics {

// Inline constexpr gives the whole program one shared constant, however many files include this
// header. The quoted text is what ends up in a key, so renaming a constant leaves the events as
// they are, while changing its text starts a new event name and splits the counts from the earlier
// ones.
inline constexpr const char* NUM_GRIDS_IN_ONE_GAME_ANALYTICS_KEY = "NUM_GRIDS_IN_ONE_GAME";
inline constexpr const char* TOTAL_GAMES_PLAYED_ANALYTICS_KEY = "TOTAL_GAMES_PLAYED";
inline constexpr const char* TAP_ON_START_BUTTON_ANALYTICS_KEY = "TAP_ON_START_BUTTON";
inline constexpr const char* TAP_ON_REPLAY_BUTTON_ANALYTICS_KEY = "TAP_ON_REPLAY_BUTTON";
inline constexpr const char* NUM_LEVELS_IN_ONE_GAME_ANALYTICS_KEY = "NUM_LEVELS_IN_ONE_GAME";
inline constexpr const char* NUM_DIAMONDS_IN_ONE_GAME_ANALYTICS_KEY = "NUM_DIAMONDS_IN_ONE_GAME";
inline constexpr const char* MOUSTACHE_LENGTH_IN_ONE_GAME_ANALYTICS_KEY = "MOUSTACHE_LENGTH_IN_ONE_GAME";
inline constexpr const char* BONUS_EARNED_IN_ONE_GAME_ANALYTICS_KEY = "BONUS_EARNED_IN_ONE_GAME";
inline constexpr const char* AIDS_USED_IN_ONE_GAME_ANALYTICS_KEY = "AIDS_USED_IN_ONE_GAME";
inline constexpr const char* AIDS_BOUGHT_IN_SHOP_USING_IN_GAME_CURRENCY_ANALYTICS_KEY =
    "AIDS_BOUGHT_IN_SHOP_USING_IN_GAME_CURRENCY";
inline constexpr const char* SHOP_VISITED_ANALYTICS_KEY = "SHOP_VISITED";
// The text has no MAIN_ in front, unlike the constant, so look for the event under the text and
// not under the constant's name. The same goes for the next one.
inline constexpr const char* MAIN_TUTORIAL_COMPLETELY_VIEWED_ANALYTICS_KEY = "TUTORIAL_COMPLETELY_VIEWED";
inline constexpr const char* MAIN_TUTORIAL_PARTIALLY_VIEWED_ANALYTICS_KEY = "TUTORIAL_PARTIALLY_VIEWED";
inline constexpr const char* RESULT_OPCOMBO_TUTORIAL_COMPLETELY_VIEWED_ANALYTICS_KEY =
    "RESULT_OPCOMBO_TUTORIAL_COMPLETELY_VIEWED";
inline constexpr const char* RESULT_OPCOMBO_TUTORIAL_PARTIALLY_VIEWED_ANALYTICS_KEY =
    "RESULT_OPCOMBO_TUTORIAL_PARTIALLY_VIEWED";
inline constexpr const char* STATISTICS_SCREEN_VISITED_ANALYTICS_KEY = "STATISTICS_SCREEN_VISITED";
inline constexpr const char* PERFORMANCE_GRAPH_SCREEN_VISITED_ANALYTICS_KEY = "PERFORMANCE_GRAPH_SCREEN_VISITED";
inline constexpr const char* LEADERBOARD_SCREEN_VISITED_ANALYTICS_KEY = "LEADERBOARD_SCREEN_VISITED";
inline constexpr const char* GAME_SERVICES_LEADERBOARD_VISITED_ANALYTICS_KEY = "GAME_SERVICES_LEADERBOARD_VISITED";
inline constexpr const char* GAME_SERVICES_ACHIEVEMENT_VISITED_ANALYTICS_KEY = "GAME_SERVICES_ACHIEVEMENT_VISITED";
inline constexpr const char* ACHIEVEMENTS_SCREEN_VISITED_ANALYTICS_KEY = "ACHIEVEMENTS_SCREEN_VISITED";
inline constexpr const char* BOOSTERS_SCREEN_VISITED_ANALYTICS_KEY = "BOOSTERS_SCREEN_VISITED";
inline constexpr const char* TRADE_AIDS_SCREEN_VISITED_ANALYTICS_KEY = "TRADE_AIDS_SCREEN_VISITED";
inline constexpr const char* WORLD_UNLOCKED_THROUGH_GAMEPLAY_ANALYTICS_KEY = "WORLD_UNLOCKED_THROUGH_GAMEPLAY";
inline constexpr const char* WORLD_UNLOCKED_THROUGH_DIAMONDS_ANALYTICS_KEY = "WORLD_UNLOCKED_THROUGH_DIAMONDS";
inline constexpr const char* WORLD_COMPLETED_ANALYTICS_KEY = "WORLD_COMPLETED";
inline constexpr const char* BOOSTER_UPGRADED_ANALYTICS_KEY = "BOOSTER_UPGRADED";
inline constexpr const char* CHALLENGE_FRIENDS_GAMECENTER_TAP_ANALYTICS_KEY = "CHALLENGE_FRIENDS_GAMECENTER_TAP";
inline constexpr const char* FB_INVITE_FRIENDS_TAP_ANALYTICS_KEY = "FB_INVITE_FRIENDS_TAP";
inline constexpr const char* FB_LOGIN_CONNECT_TAP_ANALYTICS_KEY = "FB_LOGIN_CONNECT_TAP";
inline constexpr const char* FB_SYNC_SCORES_PUBLISH_PERMISSION_TAP_ANALYTICS_KEY =
    "FB_SYNC_SCORES_PUBLISH_PERMISSION_TAP";
inline constexpr const char* FB_PUBLISH_PERMISSIONS_YES_TAP_ANALYTICS_KEY = "FB_PUBLISH_PERMISSIONS_YES_TAP";
inline constexpr const char* FB_PUBLISH_PERMISSIONS_NO_TAP_ANALYTICS_KEY = "FB_PUBLISH_PERMISSIONS_NO_TAP";
inline constexpr const char* FB_CHALLENGE_FRIENDS_TAP_ANALYTICS_KEY = "FB_CHALLENGE_FRIENDS_TAP";
inline constexpr const char* COUNT_ANALYTICS_KEY = "COUNT";
inline constexpr const char* LEVEL_REACHED_ANALYTICS_KEY = "LEVEL_REACHED";
inline constexpr const char* LENGTH_REACHED_ANALYTICS_KEY = "LENGTH_REACHED";
// The text itself ends in _KEY, unlike the others in this list, so a search for the event has to
// include that ending.
inline constexpr const char* LANGUAGE_CHANGED_KEY = "LANGUAGE_CHANGED_KEY";

// The key is a view, so the text behind it must live at least until the call returns. Left out,
// the count is 1, which suits a single tap or visit.
void markCountEvent(std::string_view key, int count = 1);
/// Such as "STORY_MODE:DEFAULT:TAP_ON_START_BUTTON".
std::string getAnalyticsKey(GAME_MODE gameMode, DifficultyLevel level, std::string_view suffix,
                            std::string_view prefix = {});

// Mode and level are handed in and not left to the current settings, so the caller decides which
// game the tap counts for.
void markStartButtonTapped(GAME_MODE gameMode, DifficultyLevel level, std::string_view startWorldId);
void markReplayButtonTapped(GAME_MODE gameMode, DifficultyLevel level, std::string_view startWorldId);
void markLanguageUsed(std::string_view languageId);
void markShopVisited();
// The world is named by text, so the compiler cannot catch a wrong id or one from another list.
void markWorldUnlockedThroughGameplay(GAME_MODE gameMode, DifficultyLevel level, std::string_view worldId);
// Kept by design: nothing in the game calls it.
void markWorldUnlockedThroughDiamonds(std::string_view worldId);
void markWorldCompleted(GAME_MODE gameMode, DifficultyLevel level, std::string_view worldId);
void markBoosterUpgrade(std::string_view upgradeId);
// Takes no mode or level, unlike the calls about a game, so purchases cannot be told apart by
// them. The count lets one call cover several aids of the same kind.
void markAidBoughtInShopUsingDiamonds(POWERUP_TYPE aidBought, int count);

/// The six below, in their order.
void markEndGameAnalytics(const CurrentGameStatistics& stats);
// Mode and level come as separate arguments in this group, so each call can be made without a
// CurrentGameStatistics at hand.
void markNumGridsPlayedInCurrentGame(GAME_MODE gameMode, DifficultyLevel level, int count);
// Two kinds of level meet here: `level` is the difficulty, and `levelNum` is the number reached in
// play.
void markLevelReachedInCurrentGame(GAME_MODE gameMode, DifficultyLevel level, int levelNum);
void markNumDiamondsCollectedInCurrentGame(GAME_MODE gameMode, DifficultyLevel level, int count);
// The length is a float where the counts beside it are ints. A length of 0.4 is still more than
// zero, and would be lost if it were cut to an int on the way.
void markMoustacheLengthReachedInCurrentGame(GAME_MODE gameMode, DifficultyLevel level, float moustacheLength);
// The tally is keyed by power-up, so a single call covers the different kinds used in one game. It
// is const, so recording cannot change the figures of the game.
void markAidsUsedInCurrentGame(GAME_MODE gameMode, DifficultyLevel level, const Tally<POWERUP_TYPE>& powerUpsUsed);
void markBonusEarnedInCurrentGame(GAME_MODE gameMode, DifficultyLevel level, const Tally<BONUS_TYPE>& bonusesEarned);

} // namespace Analytics
} // namespace bristlow
