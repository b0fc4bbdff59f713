/*
 * Keeps the saved record of one world, apart for each mode and difficulty. A single table pairs
 * save keys with record fields, a folding rule and the part of a game's share that feeds them;
 * loading and merging both walk it through a RecordStore. The three fields that identify a record
 * make up its key prefix, so they must be set before the store is built. Averages are worked out
 * from the loaded totals on request and are not saved.
 */
#include "stats/records/world_statistics.h"

#include "stats/game/current_game_world_statistics.h"
#include "stats/records/per_game.h"
#include "stats/records/stored_field.h"
#include "stats/statistics_save_keys.h"

#include <fmt/core.h>

namespace bristlow {

namespace {

using namespace StatisticsSaveKeys;
using enum Fold;
using Record = WorldStatistics;
using Share = CurrentGameWorldStatistics;

// A tally's key is a suffix, with one entry for each kind. Field and source must have the same
// type, because the store's merge deduces one type from both. NET lets losses count: a stored 5
// and a game's -2 give 3, where SUM would leave 5. The two bests for power-ups differ: with {3, 1}
// stored in both and a game of {2, 4}, MAXIMUM works kind by kind and gives {3, 4}, while
// LARGEST_TOTAL takes the game's {2, 4} whole, as 6 beats 4.
constexpr std::tuple FIELDS{
    StoredField{TOTAL_NUM_GAMES_PLAYED, &Record::totalGamesPlayedInvolvingThisWorld, SUM, ONE_GAME},
    StoredField{TOTAL_LEVELS_REACHED_COUNT, &Record::totalLevelsClearedInWorld, SUM, &Share::levelNum},
    StoredField{HIGHEST_LEVEL_REACHED, &Record::highestLevelReachedInWorld, MAXIMUM, &Share::levelNum},
    StoredField{TOTAL_SCORE, &Record::totalScoreInWorld, SUM, &Share::totalScore},
    StoredField{HIGHEST_SCORE, &Record::highestScoreInWorld, MAXIMUM, &Share::totalScore},
    StoredField{TOTAL_DIAMONDS_COLLECTED, &Record::totalInGameCurrencyCollectedInWorld, SUM,
                &Share::inGameCurrencyCollected},
    StoredField{HIGHEST_DIAMOND_COLLECTED, &Record::highestInGameCurrencyCollectedInWorld, MAXIMUM,
                &Share::inGameCurrencyCollected},
    StoredField{TOTAL_MOUSTACHE_LENGTH, &Record::totalMoustacheLengthInWorld, SUM, &Share::moustacheLength},
    StoredField{HIGHEST_MOUSTACHE_LENGTH, &Record::highestMoustacheLengthInWorld, MAXIMUM, &Share::moustacheLength},
    StoredField{TOTAL_NUM_GRID_SWIPED_CORRECTLY, &Record::totalNumGridsClearedInWorld, SUM, &Share::numGridsCleared},
    StoredField{HIGHEST_GRID_SWIPED_CORRECTLY, &Record::highestNumGridsClearedInWorld, MAXIMUM,
                &Share::numGridsCleared},
    StoredField{TOTAL_NUM_GRID_FAILED_TO_SWIPE_CORRECTLY, &Record::totalNumGridsFailedToClearInWorld, SUM,
                &Share::numGridsFailedToClear},
    StoredField{HIGHEST_GRIDS_FAILED_TO_SWIPE_CORRECTLY, &Record::highestNumGridsFailedToClearInWorld, MAXIMUM,
                &Share::numGridsFailedToClear},
    StoredField{TOTAL_TIME_PLAYED, &Record::totalTimePlayedInWorld, SUM, &Share::totalTimePlayed},
    StoredField{HIGHEST_TIME_PLAYED, &Record::highestTimePlayedInWorld, MAXIMUM, &Share::totalTimePlayed},
    StoredField{TOTAL_TIME_GIVEN_TO_CLEAR_GRIDS, &Record::totalTimeGivenToSolveTheGridsInWorld, SUM,
                &Share::totalTimeGivenToSolveTheGrids},
    StoredField{TOTAL_TIME_TAKEN_TO_CLEAR_GRIDS, &Record::actualTimeTakenToClearTheGridsInWorld, SUM,
                &Share::actualTimeTakenToClearTheGrids},
    StoredField{POWERUP_USED_NUM_SUFFIX, &Record::powerUpsUsedCountInWorld, SUM, &Share::powerUpsUsed},
    StoredField{POWERUP_EARNED_BURNED_NUM_SUFFIX, &Record::powerUpsEarnedOrBurnedInGameInWorld, NET,
                &Share::powerUpsEarnedOrBurned},
    StoredField{HIGHEST_POWERUP_USED_NUM_INDIVIDUAL_COUNT_SUFFIX, &Record::highestPowerUpsUsedIndividualCountInWorld,
                MAXIMUM, &Share::powerUpsUsed},
    StoredField{HIGHEST_POWERUP_USED_NUM_CUMULATIVE_COUNT_SUFFIX, &Record::highestPowerUpsUsedCumulativeCountInWorld,
                LARGEST_TOTAL, &Share::powerUpsUsed},
    StoredField{NUM_TIMES_BONUS_EARNED, &Record::numTimesBonusEarnedInWorld, SUM, &Share::bonusEarned},
    StoredField{NUM_TIMES_BONUS_EARNED_FACTOR_COUNT, &Record::totalBonusEarnedFactorCountInWorld, SUM,
                &Share::bonusEarnedFactorCount},
};

// Loading and saving both come through here, so they meet at the same entries as long as the
// record's mode, world and difficulty stay unchanged in between.
RecordStore storeOf(const Record& record)
{
    return RecordStore(Record::getKey(record.gameMode, record.worldId, record.difficultyLevel, ""));
}

} // namespace

// Parts P, W and D with suffix S give "P_W_DS": nothing separates the difficulty from the suffix.
// Existing saves are found by this exact text, so a change of format would leave their values
// unread.
std::string WorldStatistics::getKey(GAME_MODE gameMode, std::string_view worldId, DifficultyLevel difficultyLevel,
                                    std::string_view suffix)
{
    return fmt::format("{}_{}_{}{}", GameModeUtil::getStatisticsKeyPrefixForGameMode(gameMode), worldId,
                       nameOf(difficultyLevel), suffix);
}

WorldStatistics WorldStatistics::retrieveStatistics(GAME_MODE gameMode, DifficultyLevel difficultyLevel,
                                                    std::string_view worldId)
{
    // The initializers follow the order of the struct's members. The id is copied into the record,
    // which therefore does not depend on the caller's text.
    WorldStatistics record{gameMode, difficultyLevel, std::string(worldId)};
    // The table holds none of the identifying fields, so loading cannot overwrite them.
    storeOf(record).load(record, FIELDS);
    return record;
}

// Call it once for a finished share: ONE_GAME adds 1 at each call, and the sums grow again too.
void WorldStatistics::mergeAndSaveCurrentGameStatistics(const CurrentGameWorldStatistics& share)
{
    // Only the world is compared; picking the record of the right mode and difficulty is left to
    // the caller.
    if (share.worldId == worldId)
        storeOf(*this).mergeAndSave(*this, share, FIELDS);
}

// Each merged game adds the level it reached, so games ending at 4, 6 and 8 leave a total of 18 to
// share among 3.
int WorldStatistics::averageLevelReachedPerGameInWorld() const
{
    return perGame(totalLevelsClearedInWorld, totalGamesPlayedInvolvingThisWorld);
}

std::int64_t WorldStatistics::averageScorePerGameInWorld() const
{
    return perGame(totalScoreInWorld, totalGamesPlayedInvolvingThisWorld);
}

float WorldStatistics::averageMoustacheLengthPerGameInWorld() const
{
    return perGame(totalMoustacheLengthInWorld, totalGamesPlayedInvolvingThisWorld);
}

int WorldStatistics::averageInGameCurrencyCollectedPerGameInWorld() const
{
    return perGame(totalInGameCurrencyCollectedInWorld, totalGamesPlayedInvolvingThisWorld);
}

int WorldStatistics::averageGridsClearedPerGameInWorld() const
{
    return perGame(totalNumGridsClearedInWorld, totalGamesPlayedInvolvingThisWorld);
}

int WorldStatistics::averageGridsFailedToClearPerGameInWorld() const
{
    return perGame(totalNumGridsFailedToClearInWorld, totalGamesPlayedInvolvingThisWorld);
}

double WorldStatistics::averageTimePlayedPerGameInWorld() const
{
    return perGame(totalTimePlayedInWorld, totalGamesPlayedInvolvingThisWorld);
}

// Time used goes first and time given second. Both are doubles, so the compiler would not notice a
// swap.
double WorldStatistics::percentageTimeToClearTheGridInWorld() const
{
    return percentageOfTimeUsed(actualTimeTakenToClearTheGridsInWorld, totalTimeGivenToSolveTheGridsInWorld);
}

} // namespace bristlow
