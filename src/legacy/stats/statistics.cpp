/*
 * Keeps a saved record of totals and bests for a difficulty level. A single table ties a stored
 * key to a member of the record, to a way of folding, and to the value of a finished game that
 * feeds it. Loading and merging are both handed that table, so a member left out of it is neither
 * read nor written. The usual path is to retrieve the record of a level and then merge finished
 * games of that same level into it.
 */
#include "legacy/stats/statistics.h"

#include "stats/game/current_game_statistics.h"
#include "stats/records/stored_field.h"
#include "stats/statistics_save_keys.h"

namespace bristlow::legacy {
namespace {

using namespace StatisticsSaveKeys;
using enum Fold;
using Saved = Statistics;
using Game = CurrentGameStatistics;

// One game value may feed several rows under different folds. Games that end at levels 4 and 7 add
// 11 to totalLevelsCleared, the sum behind averageLevelReachedPerGame, while highestLevelReached
// takes the 7. With two aids, a game that uses 3 and 0 and another that uses 1 and 3 give an
// individual best of 3 and 3, but a cumulative best of 1 and 3, because that game's total of 4
// beats 3.
constexpr std::tuple FIELDS{
    StoredField{TOTAL_NUM_GAMES_PLAYED, &Saved::totalGamesPlayed, SUM, ONE_GAME},
    StoredField{TOTAL_LEVELS_REACHED_COUNT, &Saved::totalLevelsCleared, SUM, &Game::levelNum},
    StoredField{HIGHEST_LEVEL_REACHED, &Saved::highestLevelReached, MAXIMUM, &Game::levelNum},
    StoredField{TOTAL_SCORE, &Saved::totalScore, SUM, &Game::totalScore},
    StoredField{HIGHEST_SCORE, &Saved::highestScore, MAXIMUM, &Game::totalScore},
    StoredField{TOTAL_DIAMONDS_COLLECTED, &Saved::totalInGameCurrencyCollected, SUM, &Game::inGameCurrencyCollected},
    StoredField{HIGHEST_DIAMOND_COLLECTED, &Saved::highestInGameCurrencyCollected, MAXIMUM,
                &Game::inGameCurrencyCollected},
    StoredField{TOTAL_MOUSTACHE_LENGTH, &Saved::totalMoustacheLength, SUM, &Game::moustacheLength},
    StoredField{HIGHEST_MOUSTACHE_LENGTH, &Saved::highestMoustacheLength, MAXIMUM, &Game::moustacheLength},
    StoredField{TOTAL_NUM_GRID_SWIPED_CORRECTLY, &Saved::totalNumGridsCleared, SUM, &Game::numGridsCleared},
    StoredField{HIGHEST_GRID_SWIPED_CORRECTLY, &Saved::highestNumGridsCleared, MAXIMUM, &Game::numGridsCleared},
    StoredField{TOTAL_TIME_PLAYED, &Saved::totalTimePlayed, SUM, &Game::totalTimePlayed},
    StoredField{HIGHEST_TIME_PLAYED, &Saved::highestTimePlayed, MAXIMUM, &Game::totalTimePlayed},
    StoredField{TOTAL_TIME_GIVEN_TO_CLEAR_GRIDS, &Saved::totalTimeGivenToSolveTheGrids, SUM,
                &Game::totalTimeGivenToSolveTheGrids},
    StoredField{TOTAL_TIME_TAKEN_TO_CLEAR_GRIDS, &Saved::actualTimeTakenToClearTheGrids, SUM,
                &Game::actualTimeTakenToClearTheGrids},
    StoredField{HIGHEST_NUM_BONUS_CLAIMED_IN_GAME_WITHOUT_MISSING_ANY_BONUS,
                &Saved::highestNumBonusClaimedWithoutMissingAnyBonus, MAXIMUM,
                &Game::highestNumBonusClaimedWithoutMissingAnyBonus},
    StoredField{HIGHEST_SCORE_IN_GAME_WITHOUT_USING_ANY_AID, &Saved::highestScoreWithoutUsingPowerUp, MAXIMUM,
                &Game::highestScoreWithoutUsingPowerUp},
    StoredField{POWERUP_USED_NUM_SUFFIX, &Saved::powerUpsUsed, SUM, &Game::powerUpsUsed},
    StoredField{POWERUP_EARNED_BURNED_NUM_SUFFIX, &Saved::powerUpsEarnedOrBurnedInGame, NET,
                &Game::powerUpsEarnedOrBurned},
    StoredField{HIGHEST_POWERUP_USED_NUM_INDIVIDUAL_COUNT_SUFFIX, &Saved::highestPowerUpsUsedIndividualCount, MAXIMUM,
                &Game::powerUpsUsed},
    StoredField{HIGHEST_POWERUP_USED_NUM_CUMULATIVE_COUNT_SUFFIX, &Saved::highestPowerUpsUsedCumulativeCount,
                LARGEST_TOTAL, &Game::powerUpsUsed},
    StoredField{HIGHEST_COUNT_OF_AID_GAME_STARTED_WITH_SUFFIX, &Saved::highestPowerUpsCountAtStartOfGame, MAXIMUM,
                &Game::powerUpsCountAtStartOfGame},
    StoredField{NUM_TIMES_BONUS_EARNED, &Saved::numTimesBonusEarned, SUM, &Game::bonusEarned},
    StoredField{NUM_TIMES_BONUS_EARNED_FACTOR_COUNT, &Saved::totalBonusEarnedFactorCount, SUM,
                &Game::bonusEarnedFactorCount},
};

RecordStore storeOf(DifficultyLevel level)
{
    return RecordStore(Statistics::getKey(level, ""));
}

} // namespace

std::string Statistics::getKey(DifficultyLevel difficultLevel, std::string_view suffix, std::string_view prefix)
{
    // The three parts are joined with no separator, so a caller who wants one must put it into the
    // prefix or the suffix.
    return std::string(prefix).append(nameOf(difficultLevel)).append(suffix);
}

Statistics Statistics::retrieveStatistics(DifficultyLevel difficultyLevel)
{
    // The level has no row in the table, so it is set here; the merge later compares it with the
    // level of the game.
    Statistics record{.difficultyLevel = difficultyLevel};
    storeOf(difficultyLevel).load(record, FIELDS);
    return record;
}

void Statistics::mergeAndSaveCurrentGameStatistics(const CurrentGameStatistics& currentGameStats)
{
    if (currentGameStats.difficultyLevel == difficultyLevel)
        storeOf(difficultyLevel).mergeAndSave(*this, currentGameStats, FIELDS);
}

double Statistics::percentageTimeToClearTheGrid() const
{
    // Both arguments are sums over many games, so longer games weigh more: 10 of 20 and 30 of 80
    // go in as 40 and 100, not as the mean of two percentages.
    return percentageOfTimeUsed(actualTimeTakenToClearTheGrids, totalTimeGivenToSolveTheGrids);
}

} // namespace bristlow::legacy
