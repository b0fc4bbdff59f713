// `play`: a bot plays whole games, and the frames are timed.
#pragma once

#include "workbench/play/bots.h"

#include <map>

namespace bristlow {

struct PlayOptions {
    GAME_MODE mode = GAME_MODE::STORY_MODE;
    std::string worldId;
    std::optional<DifficultyLevel> difficulty;
    std::string bot = "perfect";
    /// Whichever limit comes first; one game without either.
    std::optional<int> games;
    std::optional<int> frames;
};

struct PlayReport {
    /// Those played to their end.
    int games = 0;
    // Over all games, an unfinished one included.
    int gridsCleared = 0;
    std::int64_t score = 0;
    int frames = 0;
    /// How many frames took each whole number of microseconds: unlike a list, it stays small in a long run.
    std::map<long, int> frameMicroseconds;
    int mostDrawCalls = 0;
    int liveNodes = 0;
    int liveTweens = 0;
    int errors = 0;

    float percentileMs(double fraction) const;
};

/// After `startManagers`.
PlayReport playGames(Simulation& simulation, const PlayOptions& options);
void printPlayReport(const PlayReport& report);

} // namespace bristlow
