/*
 * Rates a finished game from 0 to 100. getProficiencyStatistics gathers the figures of the game
 * and the lifetime count, and calculateProficiency picks a formula by mode. Both formulas feed
 * weighted marks into a Rating, which divides by the weights actually added. An aspect that does
 * not apply is therefore left out altogether and does not pull the result down as a mark of 0
 * would.
 */
#include "stats/history/proficiency_stat.h"

#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"

namespace bristlow {

namespace {

// What each aspect of a game is worth.
constexpr float PROGRESS_WEIGHT = 100;
constexpr float SPEED_WEIGHT = 60;
constexpr float ACCURACY_WEIGHT = 50;
constexpr float BONUS_WEIGHT = 20;
constexpr float INDEPENDENCE_WEIGHT = 20;
constexpr float EXPERIENCE_WEIGHT = 15;

// What earns full marks.
constexpr int BURST_GRIDS = 100;
constexpr int LIFETIME_GRIDS = 3000;
constexpr float GRIDS_PER_AID = 5;
/// From this many on accuracy earns nothing; below it, everything.
constexpr int TOO_MANY_FAILURES = 25;

// A shorter game earns nothing for having had no aids or no failures.
constexpr int LONG_BURST_GRIDS = 10;
constexpr int LONG_GAME_GRIDS = 20;

// Harder levels need fewer levels for full marks: 60 levels earn 1 on HARD but 0.4 on KID_EASY.
// DEFAULT leaves the switch and gets 120.
int levelsForFullMarks(DifficultyLevel level)
{
    switch (level) {
    case DifficultyLevel::KID_EASY: return 150;
    case DifficultyLevel::MEDIUM: return 90;
    case DifficultyLevel::HARD: return 60;
    case DifficultyLevel::DEFAULT: break;
    }
    return 120;
}

float ratio(int part, int whole)
{
    // Converting before dividing keeps the fraction, which integer division would drop. The whole
    // must not be 0; callers pass constants or values they have checked.
    return static_cast<float>(part) / static_cast<float>(whole);
}

float independence(const ProficiencyStat& game)
{
    // A game without aids gets full marks and avoids a division by zero. Otherwise 30 grids with
    // 10 aids give 3 grids per aid, a mark of 0.6; marks above 1 are cut by Rating.
    return game.totalPowerupsUsed < 1 ? 1 : ratio(game.numGridsSolved, game.totalPowerupsUsed) / GRIDS_PER_AID;
}

/// A weighted mean of marks between 0 and 1.
class Rating {
public:
    void add(float weight, float mark)
    {
        points_ += weight * std::min(mark, 1.f);
        weight_ += weight;
    }

    // At least one weight must have been added. Both formulas begin with progress, which is added
    // unconditionally.
    float percentage() const { return points_ / weight_ * 100; }

private:
    float points_ = 0;
    float weight_ = 0;
};

} // namespace

ProficiencyStat ProficiencyStat::getProficiencyStatistics(const CurrentGameStatistics& game)
{
    return {
        .gameMode = game.currentGameMode,
        .difficultyLevel = game.difficultyLevel,
        .numGridsSolved = game.numGridsCleared(),
        .numGridsFailedToSolve = game.numGridsFailedToClear(),
        .gameScore = game.totalScore(),
        .totalLevelsCountInAllWorldsInGame = game.totalLevelsCountInGame(),
        .totalTimeGivenToSolveGrid = game.totalTimeGivenToSolveTheGrids(),
        .totalTimeTakenToSolveGrid = game.actualTimeTakenToClearTheGrids(),
        .bonusGainedCount = game.totalBonusEarnedInGame(),
        .bonusMissedCount = game.totalBonusMissedInGame(),
        .totalPowerupsUsed = game.totalPowerUpsUsedInGame(),
        .lifetimeGridsCleared =
            StatisticsManager::currentStatisticsManager->getOverAllStatistics().totalNumGridsCleared(),
    };
}

float ProficiencyStat::calculateProficiency() const
{
    return gameMode == GAME_MODE::BURST_MODE ? calculateProficiencyForBurstMode()
                                             : calculateProficiencyForStoryInfiniteMode();
}

float ProficiencyStat::calculateProficiencyForBurstMode() const
{
    const bool isLong = numGridsSolved >= LONG_BURST_GRIDS;
    Rating rating;
    rating.add(PROGRESS_WEIGHT, ratio(numGridsSolved, BURST_GRIDS));
    // In a short game without failures neither mark nor weight is added. Otherwise it is all or
    // nothing: 24 failures earn the full mark, 25 earn none.
    if (numGridsFailedToSolve > 0 || isLong)
        rating.add(ACCURACY_WEIGHT, numGridsFailedToSolve < TOO_MANY_FAILURES ? 1 : 0);
    rating.add(EXPERIENCE_WEIGHT, ratio(lifetimeGridsCleared, LIFETIME_GRIDS));
    if (isLong)
        rating.add(INDEPENDENCE_WEIGHT, independence(*this));
    // With 50 grids, no failures, no aids and 1500 lifetime grids, the points are 50 + 50 + 7.5 +
    // 20 = 127.5 out of a weight of 185, or about 69.
    return rating.percentage();
}

float ProficiencyStat::calculateProficiencyForStoryInfiniteMode() const
{
    // A game with no grid cleared was given no time, and earns nothing for speed.
    const float timeUsed =
        totalTimeGivenToSolveGrid > 0 ? static_cast<float>(totalTimeTakenToSolveGrid / totalTimeGivenToSolveGrid) : 1;
    Rating rating;
    rating.add(PROGRESS_WEIGHT, ratio(totalLevelsCountInAllWorldsInGame, levelsForFullMarks(difficultyLevel)));
    // Using 30 of 120 seconds earns 0.75. Time over the allowance is held at 1, so that the mark
    // stops at 0 and does not turn negative.
    rating.add(SPEED_WEIGHT, 1 - std::min(timeUsed, 1.f));
    rating.add(EXPERIENCE_WEIGHT, ratio(lifetimeGridsCleared, LIFETIME_GRIDS));
    // With no bonus offered the aspect is left out, which also avoids dividing by zero. Three
    // gained and one missed give 0.75.
    if (const int offered = bonusGainedCount + bonusMissedCount; offered > 0)
        rating.add(BONUS_WEIGHT, ratio(bonusGainedCount, offered));
    if (numGridsSolved >= LONG_GAME_GRIDS)
        rating.add(INDEPENDENCE_WEIGHT, independence(*this));
    return rating.percentage();
}

} // namespace bristlow
