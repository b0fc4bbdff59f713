// A short run of the monkey in each mode. `bristlow-workbench play --bot monkey` makes longer ones.
#include "support/fixtures.h"
#include "workbench/play/play_command.h"

namespace bristlow {
namespace {

using Monkey = GameTest;

TEST_F(Monkey, BreaksNothingAndAlwaysFindsTheWayHome)
{
    constexpr int FRAMES_PER_MODE = 8000;
    int games = 0;
    for (const GAME_MODE mode : {GAME_MODE::STORY_MODE, GAME_MODE::BURST_MODE, GAME_MODE::INFINITY_MODE}) {
        games += playGames(*this, {.mode = mode, .bot = "monkey", .frames = FRAMES_PER_MODE}).games;
        GameTable(*this).goHome();
        restart();
    }
    EXPECT_GT(games, 0);
}

} // namespace
} // namespace bristlow
