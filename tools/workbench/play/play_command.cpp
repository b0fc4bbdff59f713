/*
 * Lets a bot play until a limit is reached or the game quits, and measures the run. Each turn of
 * the loop gives the bot one chance to act and then steps the simulation, whose frameDone signal
 * feeds the Scorekeeper. The loop reads its limits from the very report that the keeper is
 * filling. Frame times are kept as counts per microsecond, from which the percentiles are worked
 * out when the report is printed as one line of JSON.
 */
#include "workbench/play/play_command.h"

#include "app/start_up.h"
#include "engine/engine.h"
#include "foundation/settings/settings.h"
#include "session/api/running_game.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace bristlow {
namespace {

constexpr int UNLIMITED = std::numeric_limits<int>::max();

int gamesPlayedEver()
{
    return StatisticsManager::currentStatisticsManager->getOverAllStatistics().totalGamesPlayed();
}

/// Follows one game after another, frame by frame.
class Scorekeeper : public Trackable {
public:
    PlayReport report;

    void onFrame(double seconds)
    {
        ++report.frames;
        ++report.frameMicroseconds[std::lround(seconds * 1e6)];
        report.mostDrawCalls = std::max(report.mostDrawCalls, Engine::current().lastFrame.drawCalls);
        if (!IRunningGame::current)
            return;
        CurrentGameStatistics& game = IRunningGame::current->getCurrentGameStatistics();
        // Another statistics object means another game, so the totals so far become the base for
        // it. After a game of 500 points, 120 in the next one make 620.
        if (game_ != &game) {
            game_ = game;
            earlierGrids_ = report.gridsCleared;
            earlierScore_ = report.score;
        }
        report.gridsCleared = earlierGrids_ + game.numGridsCleared();
        report.score = earlierScore_ + game.totalScore();
        report.games = gamesPlayedEver() - gamesBefore_;
    }

private:
    Handle<CurrentGameStatistics> game_;
    // Taken when the keeper is made, so that games finished before the run do not count.
    int gamesBefore_ = gamesPlayedEver();
    int earlierGrids_ = 0;
    std::int64_t earlierScore_ = 0;
};

} // namespace

float PlayReport::percentileMs(double fraction) const
{
    // The number of frames to pass over, from the fastest on. For 5 frames, two of 1000, two of
    // 2000 and one of 9000 microseconds, a fraction of 0.5 passes over 2 and gives 2 ms, while 1
    // passes over 4 and gives 9 ms. Without frames the result is 0.
    auto faster = static_cast<int>(fraction * (frames - 1));
    for (const auto& [microseconds, count] : frameMicroseconds)
        if ((faster -= count) < 0)
            return static_cast<float>(microseconds) / 1000;
    return 0;
}

PlayReport playGames(Simulation& simulation, const PlayOptions& options)
{
    if (options.difficulty)
        Settings::setCurrentDifficultyLevel(*options.difficulty);
    GameTable table(simulation);
    table.openGame(options.mode, options.worldId);

    Scorekeeper keeper;
    simulation.frameDone.connect(keeper, [&keeper](double seconds) { keeper.onFrame(seconds); });
    PlayReport& report = keeper.report;
    // With only a frame limit the bot may play as many games as fit into it.
    const int games = options.games.value_or(options.frames ? UNLIMITED : 1);
    const int frames = options.frames.value_or(UNLIMITED);
    const auto isDone = [&] { return report.games >= games || report.frames >= frames || simulation.hasQuit(); };
    const std::unique_ptr<Bot> bot = makeBot(options.bot);
    runGuarded([&] {
        while (!isDone()) {
            bot->act(table);
            simulation.step();
            // A bot that reopens the game gets a fresh engine and plays on, except in a window.
            // For the others isDone() ends the loop.
            if (simulation.hasQuit() && bot->reopensTheGame() && !simulation.isInWindow()) {
                simulation.restartEngine();
                startGame();
            }
        }
    });

    // Copied before the way home, as the keeper is still connected and would count frames stepped
    // on it. The errors are read afterwards, so those from the way home are included.
    PlayReport result = report;
    result.liveNodes = simulation.liveNodes();
    result.liveTweens = simulation.liveTweens();
    // Wherever the monkey left it, the way home must still be open.
    if (bot->reopensTheGame() && !simulation.isInWindow())
        runGuarded([&] { table.goHome(); });
    result.errors = static_cast<int>(simulation.errors.size());
    return result;
}

void printPlayReport(const PlayReport& report)
{
    // Rounds in double to whole microseconds: a float such as 16.732 would otherwise print with a
    // tail of stray digits.
    const auto milliseconds = [&](double fraction) { return std::round(report.percentileMs(fraction) * 1e3) / 1e3; };
    const nlohmann::ordered_json line{
        {"games", report.games},
        {"gridsCleared", report.gridsCleared},
        {"score", report.score},
        {"frames", report.frames},
        {"frameMs", {{"p50", milliseconds(0.5)}, {"p99", milliseconds(0.99)}, {"max", milliseconds(1)}}},
        {"mostDrawCalls", report.mostDrawCalls},
        {"liveNodes", report.liveNodes},
        {"liveTweens", report.liveTweens},
        {"errors", report.errors},
    };
    fmt::print("{}\n", line.dump());
}

} // namespace bristlow
