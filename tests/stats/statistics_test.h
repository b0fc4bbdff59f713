// Plays made-up games into the statistics, without a game scene.
#pragma once

#include "engine/scene/templates.h"
#include "generation/worlds/world_ids.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"
#include "support/fixtures.h"

namespace bristlow {

// Each call to play builds a finished game from a list of per-world shares, ends it with gameOver
// and hands it to the shared StatisticsManager to merge; lifetime then gives a test the overall
// statistics.
class StatisticsTest : public GameTest {
protected:
    using Shares = std::deque<CurrentGameWorldStatistics>;

    static StatisticsManager& statistics() { return *StatisticsManager::currentStatisticsManager; }
    static OverallStatistics& lifetime() { return statistics().getOverAllStatistics(); }

    /// A game that has ended and been merged.
    CurrentGameStatistics& play(Shares shares, GAME_MODE mode = GAME_MODE::STORY_MODE,
                                DifficultyLevel level = DifficultyLevel::DEFAULT)
    {
        CurrentGameStatistics& game = games_.emplace_back();
        game.currentGameMode = mode;
        game.difficultyLevel = level;
        game.worldStatistics = std::move(shares);
        game.gameOver();
        statistics().mergeAndSaveCurrentGameStatistics(game);
        return game;
    }

private:
    // A deque, since adding at its end leaves earlier elements in place: the reference from a
    // first play still holds after a second.
    std::deque<CurrentGameStatistics> games_;
};

} // namespace bristlow
