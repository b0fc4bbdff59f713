/*
 * Loads the record of one mode and difficulty and folds games into it. One table pairs each saved
 * key with a record field, the rule for combining and the game's value, and both loading and
 * merging use it. Totals per world live in objects of their own, which are loaded alongside and
 * merged before the bests of whole games. The mode and difficulty in the record make up the key,
 * so they must be set before the table is loaded.
 */
#include "stats/records/difficulty_level_statistics.h"

#include "generation/worlds/worlds_manager.h"
#include "stats/game/current_game_statistics.h"
#include "stats/records/stored_field.h"
#include "stats/statistics_save_keys.h"

#include <fmt/core.h>

namespace bristlow {

namespace {

using namespace StatisticsSaveKeys;
using enum Fold;
using Record = DifficultyLevelRecord;
using Game = CurrentGameStatistics;

// A whole-game value left out of this table is neither loaded nor saved. The two tallies of aids
// used read the same game value under different rules: after games using 3 and 1, then 2 and 5, of
// two aids, MAXIMUM keeps 3 and 5, while LARGEST_TOTAL keeps 2 and 5, since 7 beats 4.
constexpr std::tuple FIELDS{
    StoredField{TOTAL_NUM_GAMES_PLAYED, &Record::totalGamesPlayed, SUM, ONE_GAME},
    StoredField{HIGHEST_TOTAL_LEVELS_COUNT_IN_GAME, &Record::highestTotalLevelsCountInGame, MAXIMUM,
                &Game::totalLevelsCountInGame},
    StoredField{HIGHEST_SCORE, &Record::highestScore, MAXIMUM, &Game::totalScore},
    StoredField{HIGHEST_DIAMOND_COLLECTED, &Record::highestInGameCurrencyCollected, MAXIMUM,
                &Game::inGameCurrencyCollected},
    StoredField{HIGHEST_MOUSTACHE_LENGTH, &Record::highestMoustacheLength, MAXIMUM, &Game::moustacheLength},
    StoredField{HIGHEST_GRID_SWIPED_CORRECTLY, &Record::highestNumGridsCleared, MAXIMUM, &Game::numGridsCleared},
    StoredField{HIGHEST_GRIDS_FAILED_TO_SWIPE_CORRECTLY, &Record::highestNumGridsFailedToClear, MAXIMUM,
                &Game::numGridsFailedToClear},
    StoredField{HIGHEST_TIME_PLAYED, &Record::highestTimePlayed, MAXIMUM, &Game::totalTimePlayed},
    StoredField{HIGHEST_NUM_BONUS_CLAIMED_IN_GAME_WITHOUT_MISSING_ANY_BONUS,
                &Record::highestNumBonusClaimedWithoutMissingAnyBonus, MAXIMUM,
                &Game::highestNumBonusClaimedWithoutMissingAnyBonus},
    StoredField{HIGHEST_SCORE_IN_GAME_WITHOUT_USING_ANY_AID, &Record::highestScoreWithoutUsingPowerUp, MAXIMUM,
                &Game::highestScoreWithoutUsingPowerUp},
    StoredField{HIGHEST_TOTAL_POWERUPS_USED_NUM_SUFFIX, &Record::highestTotalPowerUpsUsed, MAXIMUM,
                &Game::totalPowerUpsUsedInGame},
    StoredField{HIGHEST_POWERUP_USED_NUM_INDIVIDUAL_COUNT_SUFFIX, &Record::highestPowerUpsUsedIndividualCount, MAXIMUM,
                &Game::powerUpsUsed},
    StoredField{HIGHEST_POWERUP_USED_NUM_CUMULATIVE_COUNT_SUFFIX, &Record::highestPowerUpsUsedCumulativeCount,
                LARGEST_TOTAL, &Game::powerUpsUsed},
    StoredField{HIGHEST_COUNT_OF_AID_GAME_STARTED_WITH_SUFFIX, &Record::highestPowerUpsCountAtStartOfGame, MAXIMUM,
                &Game::powerUpsCountAtStartOfGame},
};

RecordStore storeOf(const Record& record)
{
    return RecordStore(DifficultyLevelStatistics::getKey(record.gameMode, record.difficultyLevel, ""));
}

} // namespace

// Saved values are found again by this text, so changing its order, its separators or the names in
// it would cut them off.
std::string DifficultyLevelStatistics::getKey(GAME_MODE gameMode, DifficultyLevel difficultyLevel,
                                              std::string_view suffix)
{
    return fmt::format("{}_{}_{}", GameModeUtil::getStatisticsKeyPrefixForGameMode(gameMode), nameOf(difficultyLevel),
                       suffix);
}

DifficultyLevelStatistics DifficultyLevelStatistics::retrieveStatistics(GAME_MODE gameMode,
                                                                        DifficultyLevel difficultyLevel)
{
    DifficultyLevelStatistics statistics;
    Record& record = statistics.record;
    record.gameMode = gameMode;
    record.difficultyLevel = difficultyLevel;
    for (const std::string& worldId : WorldsManager::getAllWorldIdsIncludingLastEndlessWorldAndBonusWorlds())
        record.worldStatistics.push_back(WorldStatistics::retrieveStatistics(gameMode, difficultyLevel, worldId));
    storeOf(record).load(record, FIELDS);
    return statistics;
}

// Adding a world may move the whole vector, so a reference from an earlier call must not be kept
// across this one.
WorldStatistics& DifficultyLevelStatistics::getWorldStatisticsObjectForId(std::string_view worldId)
{
    auto& worlds = record.worldStatistics;
    if (const auto world = std::ranges::find(worlds, worldId, &WorldStatistics::worldId); world != worlds.end())
        return *world;
    // The world list depends on the language, so an unlisted world may well have totals to carry on from.
    return worlds.emplace_back(WorldStatistics::retrieveStatistics(record.gameMode, record.difficultyLevel, worldId));
}

// Each world takes its own share, while the record takes the game as a whole, so a game across two
// worlds adds to both but counts once in totalGamesPlayed. SUM adds on every call, so a game must
// be passed only once.
void DifficultyLevelStatistics::mergeAndSaveCurrentGameStatistics(const CurrentGameStatistics& game)
{
    if (game.currentGameMode != record.gameMode || game.difficultyLevel != record.difficultyLevel)
        return;
    for (const CurrentGameWorldStatistics& share : game.worldStatistics)
        getWorldStatisticsObjectForId(share.worldId).mergeAndSaveCurrentGameStatistics(share);
    storeOf(record).mergeAndSave(record, game, FIELDS);
}

} // namespace bristlow
