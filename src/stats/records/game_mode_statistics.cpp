/*
 * Holds the statistics of each difficulty of a mode and passes a game to the one it belongs to.
 * They are loaded up front, and a difficulty not in the list is loaded when a merge asks for it.
 * For totals and bests, the shared summary code works on pointers to the records inside the list.
 */
#include "stats/records/game_mode_statistics.h"

#include "stats/game/current_game_statistics.h"

namespace bristlow {

namespace {

// Serves as the projection for the searches below, as a single member pointer cannot reach through
// the record.
DifficultyLevel levelOf(const DifficultyLevelStatistics& statistics)
{
    return statistics.record.difficultyLevel;
}

} // namespace

GameModeStatistics GameModeStatistics::retrieveStatistics(GAME_MODE gameMode)
{
    GameModeStatistics statistics;
    statistics.gameMode = gameMode;
    for (const DifficultyLevel level : EnumHelper::getAllEnumValues<DifficultyLevel>())
        statistics.difficultyLevelStatistics.push_back(DifficultyLevelStatistics::retrieveStatistics(gameMode, level));
    return statistics;
}

// The pointers lead into difficultyLevelStatistics, so they hold only until that list grows or
// goes away. Their order settles ties between equal bests.
StatisticsSummary::Records GameModeStatistics::records() const
{
    Records records;
    for (const DifficultyLevelStatistics& level : difficultyLevelStatistics)
        records.push_back(&level.record);
    return records;
}

const DifficultyLevelStatistics* GameModeStatistics::getStatisticsForDifficultyLevel(DifficultyLevel level) const
{
    const auto match = std::ranges::find(difficultyLevelStatistics, level, levelOf);
    return match == difficultyLevelStatistics.end() ? nullptr : &*match;
}

// Where the const lookup gives null, this one loads and appends the difficulty, which may move the
// others in memory.
DifficultyLevelStatistics&
GameModeStatistics::getDifficultyLevelStatisticsObjectForDifficultyLevel(DifficultyLevel level)
{
    const auto match = std::ranges::find(difficultyLevelStatistics, level, levelOf);
    if (match != difficultyLevelStatistics.end())
        return *match;
    return difficultyLevelStatistics.emplace_back(DifficultyLevelStatistics::retrieveStatistics(gameMode, level));
}

std::int64_t GameModeStatistics::getHighestScoreForDifficultyLevel(DifficultyLevel level) const
{
    const DifficultyLevelStatistics* statistics = getStatisticsForDifficultyLevel(level);
    return statistics ? statistics->highestScore() : std::numeric_limits<std::int64_t>::min();
}

void GameModeStatistics::mergeAndSaveCurrentGameStatistics(const CurrentGameStatistics& game)
{
    if (game.currentGameMode == gameMode)
        getDifficultyLevelStatisticsObjectForDifficultyLevel(game.difficultyLevel)
            .mergeAndSaveCurrentGameStatistics(game);
}

} // namespace bristlow
