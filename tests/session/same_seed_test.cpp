// The same seed plays the same game: every grid, verdict and score of a whole story and a whole burst, as one digest.
#include "engine/core/random.h"
#include "foundation/util/enum_helper.h"
#include "grid/view/grid_info.h"
#include "rules/core/operator_combination.h"
#include "session/api/running_game.h"
#include "stats/game/current_game_statistics.h"
#include "support/fixtures.h"
#include "workbench/play/play_command.h"
#include "workbench/rules/grid_report.h"

#include <fstream>

namespace bristlow {
namespace {

/// FNV-1a over the lines: short, and the same on every machine.
std::string digestOf(const std::vector<std::string>& lines)
{
    constexpr std::uint64_t OFFSET = 14695981039346656037ULL;
    constexpr std::uint64_t PRIME = 1099511628211ULL;
    std::uint64_t hash = OFFSET;
    for (const std::string& line : lines)
        for (const char character : line + '\n') {
            hash ^= static_cast<unsigned char>(character);
            hash *= PRIME;
        }
    return fmt::format("{:016x}", hash);
}

class SameSeedTest : public GameTest {
protected:
    struct Game {
        GAME_MODE mode;
        const char* bot;
        std::uint64_t seed;
        /// How many grids it shows, so that a game cut short is told from one that drew differently.
        std::size_t grids;
        const char* digest;
    };

    /// Each grid once it waits for a swipe, and each change of the grids cleared, the grids missed and the score.
    std::vector<std::string> played(const Game& game)
    {
        Random::seed(game.seed);
        std::vector<std::string> lines;
        std::shared_ptr<OperatorCombination> shown;
        std::tuple<int, int, int> tally{};
        struct Watcher : Trackable {
        } watcher;
        frameDone.connect(watcher, [&](double) {
            // Until its first grid, the last game may still be the one in view.
            if (!IRunningGame::current || (!shown && !table_.isGridWaiting()))
                return;
            if (table_.isGridWaiting() && table_.grid().operatorCombination != shown) {
                shown = table_.grid().operatorCombination;
                lines.push_back(gridReport(shown->traits().id, *shown));
            }
            const CurrentGameStatistics& statistics = IRunningGame::current->getCurrentGameStatistics();
            const std::tuple now{statistics.numGridsCleared(), statistics.numGridsFailedToClear(),
                                 statistics.totalScore()};
            if (now != tally) {
                tally = now;
                lines.push_back(
                    fmt::format("cleared {} missed {} score {}", std::get<0>(now), std::get<1>(now), std::get<2>(now)));
            }
        });
        const PlayReport report = playGames(*this, {.mode = game.mode, .bot = game.bot, .games = 1});
        EXPECT_EQ(report.games, 1);
        return lines;
    }

private:
    GameTable table_{*this};
};

TEST_F(SameSeedTest, EachGridVerdictAndScoreOfAWholeGameComesAgainFromItsSeed)
{
    const Game games[]{
        {GAME_MODE::STORY_MODE, "sloppy", 1, 27, "d59400aaba41c24f"},
        {GAME_MODE::BURST_MODE, "sloppy", 2, 24, "f2e87aa28e751182"},
    };
    for (const Game& game : games) {
        const std::vector<std::string> lines = played(game);
        const auto grids = static_cast<std::size_t>(
            std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with('{'); }));
        const std::string digest = digestOf(lines);
        if (grids == game.grids && digest == game.digest)
            continue;
        const std::string log = fmt::format("same_seed_{}.log", nameOf(game.mode));
        std::ofstream(log) << fmt::format("{}\n", fmt::join(lines, "\n"));
        ADD_FAILURE() << fmt::format(
            "The {} game of seed {} no longer plays as it did: {} grids, digest \"{}\" (it was {} grids, \"{}\").\n"
            "Each grid, verdict and score is in {}; the build before the change writes the old one, and the first line "
            "that differs shows which draw moved.\n"
            "Only if the change was meant to draw differently, put the new count and digest in this test.",
            nameOf(game.mode), game.seed, grids, digest, game.grids, game.digest, log);
    }
}

} // namespace
} // namespace bristlow
