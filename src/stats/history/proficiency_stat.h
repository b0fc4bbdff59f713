// Rates how well a game was played, from 0 to 100.
#pragma once

#include "foundation/settings/game_mode.h"

#include <compare>
#include <cstdint>

namespace bristlow {

class CurrentGameStatistics;

struct ProficiencyStat {
    GAME_MODE gameMode = GAME_MODE::STORY_MODE;
    DifficultyLevel difficultyLevel = DifficultyLevel::DEFAULT;
    int numGridsSolved = 0;
    int numGridsFailedToSolve = 0;
    std::int64_t gameScore = 0;
    int totalLevelsCountInAllWorldsInGame = 0;
    double totalTimeGivenToSolveGrid = 0;
    double totalTimeTakenToSolveGrid = 0;
    int bonusGainedCount = 0;
    int bonusMissedCount = 0;
    int totalPowerupsUsed = 0;
    /// Experience counts too.
    int lifetimeGridsCleared = 0;

    static ProficiencyStat getProficiencyStatistics(const CurrentGameStatistics& game);

    float calculateProficiency() const;
    float calculateProficiencyForBurstMode() const;
    float calculateProficiencyForStoryInfiniteMode() const;
};

/// A game's figures with their rating, by which points are ordered.
class ProficiencyDataPoint {
public:
    explicit ProficiencyDataPoint(const ProficiencyStat& stat)
        : proficiencyStat_(stat), proficiency_(stat.calculateProficiency())
    {
    }
    explicit ProficiencyDataPoint(const CurrentGameStatistics& game)
        : ProficiencyDataPoint(ProficiencyStat::getProficiencyStatistics(game))
    {
    }

    // Kept by design: nothing in the game calls it.
    const ProficiencyStat& proficiencyStat() const { return proficiencyStat_; }
    float proficiency() const { return proficiency_; }
    std::partial_ordering operator<=>(const ProficiencyDataPoint& other) const
    {
        return proficiency_ <=> other.proficiency_;
    }

private:
    ProficiencyStat proficiencyStat_;
    float proficiency_;
};

} // namespace bristlow
