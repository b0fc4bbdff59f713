/*
 * Loads the saved statistics when the component is created, looks them up by mode and difficulty,
 * passes finished games on to the modes, and works out the player's stock of aids. That stock is
 * never stored as a number of its own: it is summed anew at each request from game totals, shop
 * totals and the welcome gift.
 */
#include "stats/statistics_manager.h"

#include "foundation/storage/z_player_prefs.h"
#include "stats/history/proficiency_tracker.h"
#include "stats/history/score_tracker.h"

namespace bristlow {

namespace {

// Returns -1 when nothing was saved, which keeps that case apart from a saved 0.
int retriveInitialPowerupCountGivenToUser()
{
    constexpr int NEVER_GIVEN = -1;
    return ZPlayerPrefs::GetInt(StatisticsManager::INITIAL_POWERUP_COUNT_GIVEN_TO_USER_SAVE_KEY, NEVER_GIVEN);
}

void saveInitialPowerupCountGivenToUser(int count)
{
    ZPlayerPrefs::SetInt(StatisticsManager::INITIAL_POWERUP_COUNT_GIVEN_TO_USER_SAVE_KEY, count);
}

} // namespace

void StatisticsManager::onCreate()
{
    // The list is filled only here, so pointers into it handed out later are not upset by its
    // growth.
    for (const GAME_MODE mode : EnumHelper::getAllEnumValues<GAME_MODE>())
        gameModeStatistics_.push_back(GameModeStatistics::retrieveStatistics(mode));
    shopStatistics_ = ShopStatistics::retrieveStatistics();
    analyticStatistics_ = AnalyticStatistics::retrieveAnalyticStatistics();
    // A long-played save holds long histories: read once here, a game's end only adds to them.
    ProficiencyTracker::keepSavedProficiencies();
    ScoreTracker::keepSavedScores();
    // Set last, so that whoever comes through this handle finds everything loaded.
    currentStatisticsManager = this;
}

// Null when the mode has no entry, as before onCreate() has run.
const GameModeStatistics* StatisticsManager::getStatisticsForGameMode(GAME_MODE gameMode) const
{
    const auto mode = std::ranges::find(gameModeStatistics_, gameMode, &GameModeStatistics::gameMode);
    return mode == gameModeStatistics_.end() ? nullptr : &*mode;
}

const DifficultyLevelStatistics*
StatisticsManager::getStatisticsForGameModeAndDifficultyLevel(GAME_MODE gameMode, DifficultyLevel level) const
{
    const GameModeStatistics* mode = getStatisticsForGameMode(gameMode);
    return mode ? mode->getStatisticsForDifficultyLevel(level) : nullptr;
}

void StatisticsManager::mergeAndSaveCurrentGameStatistics(const CurrentGameStatistics& game)
{
    // Each mode takes only its own games.
    for (GameModeStatistics& mode : gameModeStatistics_)
        mode.mergeAndSaveCurrentGameStatistics(game);
}

// With -3 from games, a gift of 5, 2 bought and none from rewards, the player has 4. The clamp
// comes after all the additions, since a negative game total may still be made up for by the
// others. Despite being const, a call can write the saved gift count.
Tally<POWERUP_TYPE> StatisticsManager::getPowerUpsAvailableToUse() const
{
    Tally<POWERUP_TYPE> owned = overallStatistics_.powerUpsEarnedOrBurnedInGame();
    for (const POWERUP_TYPE aid : ALL_POWERUP_TYPES) {
        owned.add(aid, getInitialPowerUpCountToUseForCalculations(aid));
        owned.add(aid, shopStatistics_.powerUpsBoughtWithInGameCurrency[aid]);
        owned.add(aid, shopStatistics_.powerUpsEarnedThroughFreeGiftOrRewardedVideoAdRewards[aid]);
        owned.set(aid, std::max(0, owned[aid]));
    }
    return owned;
}

int StatisticsManager::getInitialPowerUpCountGivenToUserOneTimeAtStart(POWERUP_TYPE /*type*/)
{
    return DEFAULT_INITIAL_COUNT_GIVEN_TO_PLAYER_AT_START;
}

// Raises the saved count but never lowers it: with 5 saved and a gift of 3 it returns 5 and writes
// nothing, with -1 it saves and returns 3. One saved number serves all kinds of aid.
int StatisticsManager::getInitialPowerUpCountToUseForCalculations(POWERUP_TYPE type)
{
    const int stored = retriveInitialPowerupCountGivenToUser();
    const int count = std::max(stored, getInitialPowerUpCountGivenToUserOneTimeAtStart(type));
    if (stored < count)
        saveInitialPowerupCountGivenToUser(count);
    return count;
}

} // namespace bristlow
