/*
 * Works out its figures from whatever records() returns, which the subclasses supply. Totals are
 * added up from the worlds inside each record, except for the count of games, and averages divide
 * such a total by that count. Bests come from the whole-game fields of the records, mostly through
 * a helper that also reports the mode and difficulty. With no records at all, the helpers fall
 * back to zero or an empty value.
 */
#include "stats/records/statistics_summary.h"

#include "stats/records/per_game.h"

namespace bristlow {

namespace {

using Records = StatisticsSummary::Records;

// Serves plain numbers and tallies alike: the worlds of a record are summed first, then the sums
// of the records. The running sum is moved so that a tally need not be copied at each step.
template <class Value>
Value sumOverWorlds(const Records& records, Value WorldStatistics::*field)
{
    Value sum{};
    for (const DifficultyLevelRecord* record : records)
        sum = addWithoutOverflow(std::move(sum), sumOf(record->worldStatistics, field));
    return sum;
}

// The field is compared through the stored pointers, and the first of equal values wins, so the
// order of the records settles ties: scores of 500, 900 and 900 give the second record. The end
// check must come before the dereference, as there may be no records.
template <class Value>
Highest<Value> highestOf(const Records& records, Value DifficultyLevelRecord::*field)
{
    const auto best = std::ranges::max_element(records, {}, field);
    if (best == records.end())
        return {};
    const DifficultyLevelRecord& record = **best;
    return {record.gameMode, record.difficultyLevel, record.*field};
}

} // namespace

// Counted on the records and not on their worlds, because a game that spans two worlds is still
// one game.
int StatisticsSummary::totalGamesPlayed() const
{
    int games = 0;
    for (const DifficultyLevelRecord* record : records())
        games = addWithoutOverflow(games, record->totalGamesPlayed);
    return games;
}

int StatisticsSummary::totalLevelsCleared() const
{
    return sumOverWorlds(records(), &WorldStatistics::totalLevelsClearedInWorld);
}

std::int64_t StatisticsSummary::totalScore() const
{
    return sumOverWorlds(records(), &WorldStatistics::totalScoreInWorld);
}

float StatisticsSummary::totalMoustacheLength() const
{
    return sumOverWorlds(records(), &WorldStatistics::totalMoustacheLengthInWorld);
}

int StatisticsSummary::totalInGameCurrencyCollected() const
{
    return sumOverWorlds(records(), &WorldStatistics::totalInGameCurrencyCollectedInWorld);
}

int StatisticsSummary::totalNumGridsCleared() const
{
    return sumOverWorlds(records(), &WorldStatistics::totalNumGridsClearedInWorld);
}

int StatisticsSummary::totalNumGridsFailedToClear() const
{
    return sumOverWorlds(records(), &WorldStatistics::totalNumGridsFailedToClearInWorld);
}

double StatisticsSummary::totalTimePlayed() const
{
    return sumOverWorlds(records(), &WorldStatistics::totalTimePlayedInWorld);
}

double StatisticsSummary::totalTimeGivenToSolveTheGrids() const
{
    return sumOverWorlds(records(), &WorldStatistics::totalTimeGivenToSolveTheGridsInWorld);
}

double StatisticsSummary::actualTimeTakenToClearTheGrids() const
{
    return sumOverWorlds(records(), &WorldStatistics::actualTimeTakenToClearTheGridsInWorld);
}

Tally<POWERUP_TYPE> StatisticsSummary::powerUpsUsed() const
{
    return sumOverWorlds(records(), &WorldStatistics::powerUpsUsedCountInWorld);
}

Tally<POWERUP_TYPE> StatisticsSummary::powerUpsEarnedOrBurnedInGame() const
{
    return sumOverWorlds(records(), &WorldStatistics::powerUpsEarnedOrBurnedInGameInWorld);
}

Tally<BONUS_TYPE> StatisticsSummary::numTimesBonusEarned() const
{
    return sumOverWorlds(records(), &WorldStatistics::numTimesBonusEarnedInWorld);
}

Tally<BONUS_TYPE> StatisticsSummary::totalBonusEarnedFactorCount() const
{
    return sumOverWorlds(records(), &WorldStatistics::totalBonusEarnedFactorCountInWorld);
}

// Whole-number division drops the rest: 17 levels over 5 games give 3.
int StatisticsSummary::averageLevelReachedPerGame() const
{
    return perGame(totalLevelsCleared(), totalGamesPlayed());
}

// Pools the games instead of averaging averages: 200 points in 2 games and 4000 in 8 give 4200 /
// 10 = 420, not the 300 halfway between 100 and 500.
std::int64_t StatisticsSummary::averageScorePerGame() const
{
    return perGame(totalScore(), totalGamesPlayed());
}

float StatisticsSummary::averageMoustacheLengthPerGame() const
{
    return perGame(totalMoustacheLength(), totalGamesPlayed());
}

int StatisticsSummary::averageInGameCurrencyCollectedPerGame() const
{
    return perGame(totalInGameCurrencyCollected(), totalGamesPlayed());
}

int StatisticsSummary::averageGridsClearedPerGame() const
{
    return perGame(totalNumGridsCleared(), totalGamesPlayed());
}

int StatisticsSummary::averageGridsFailedToClearPerGame() const
{
    return perGame(totalNumGridsFailedToClear(), totalGamesPlayed());
}

double StatisticsSummary::averageTimePlayedPerGame() const
{
    return perGame(totalTimePlayed(), totalGamesPlayed());
}

// 45 seconds taken out of 60 give 75. Taking longer than allowed still gives 100, and no time
// allowed gives 0.
double StatisticsSummary::percentageTimeToClearTheGrid() const
{
    return percentageOfTimeUsed(actualTimeTakenToClearTheGrids(), totalTimeGivenToSolveTheGrids());
}

Highest<int> StatisticsSummary::getHighestTotalLevelsCountOverall() const
{
    return highestOf(records(), &DifficultyLevelRecord::highestTotalLevelsCountInGame);
}

// The mode and difficulty of the best score are read from this result elsewhere, so its rule for
// ties reaches those answers too.
Highest<std::int64_t> StatisticsSummary::getHighestScoreOverall() const
{
    return highestOf(records(), &DifficultyLevelRecord::highestScore);
}

Highest<float> StatisticsSummary::getHighestMoustacheLengthOverall() const
{
    return highestOf(records(), &DifficultyLevelRecord::highestMoustacheLength);
}

Highest<int> StatisticsSummary::getHighestInGameCurrencyCollectedOverall() const
{
    return highestOf(records(), &DifficultyLevelRecord::highestInGameCurrencyCollected);
}

Highest<int> StatisticsSummary::getHighestNumGridsClearedOverall() const
{
    return highestOf(records(), &DifficultyLevelRecord::highestNumGridsCleared);
}

Highest<int> StatisticsSummary::getHighestNumGridsFailedToClearOverall() const
{
    return highestOf(records(), &DifficultyLevelRecord::highestNumGridsFailedToClear);
}

Highest<double> StatisticsSummary::getHighestTimePlayedOverall() const
{
    return highestOf(records(), &DifficultyLevelRecord::highestTimePlayed);
}

Highest<int> StatisticsSummary::highestNumBonusClaimedWithoutMissingAnyBonusOverall() const
{
    return highestOf(records(), &DifficultyLevelRecord::highestNumBonusClaimedWithoutMissingAnyBonus);
}

Highest<int> StatisticsSummary::highestScoreWithoutUsingPowerUpOverall() const
{
    return highestOf(records(), &DifficultyLevelRecord::highestScoreWithoutUsingPowerUp);
}

// Keeps only the number, and never goes below 0 even if a stored value is negative.
int StatisticsSummary::highestTotalPowerUpsUsed() const
{
    return std::max(0, highestOf(records(), &DifficultyLevelRecord::highestTotalPowerUpsUsed).value);
}

// Takes the maximum for each aid on its own, so the result may mix records: 4 and 1 in one with 2
// and 6 in another give 4 and 6, a start that no single game need have had.
Tally<POWERUP_TYPE> StatisticsSummary::highestPowerUpsCountAtStartOfGame() const
{
    Tally<POWERUP_TYPE> highest;
    for (const DifficultyLevelRecord* record : records())
        for (const auto& [aid, count] : record->highestPowerUpsCountAtStartOfGame)
            highest.set(aid, std::max(highest[aid], count));
    return highest;
}

} // namespace bristlow
