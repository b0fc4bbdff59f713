// A pause may come at any moment after a grid is decided, and be followed by Resume or by End game.
// Set BRISTLOW_EVERY_FRAME to try every frame rather than a sample.
#include "character/game_over/game_over_screen.h"
#include "economy/continue_offer/continue_game_option_screen.h"
#include "engine/storage/preferences.h"
#include "session_test.h"

namespace bristlow {
namespace {

// The ways in which a grid can be decided. Each is a test parameter: setOut() plays it, and the
// checks derive the expected ending from it.
enum class Path { RIGHT, WRONG, SECOND_CHANCE, TIME_UP, CONTINUE };
BRISTLOW_ENUM_MEMBERS(Path, RIGHT, WRONG, SECOND_CHANCE, TIME_UP, CONTINUE);

class InterruptionTest : public SessionTest, public testing::WithParamInterface<Path> {
protected:
    /// Runs the check once for each moment of the path, with the game paused there if it can be.
    void atEachMoment(const std::function<void(bool isPaused)>& check)
    {
        const int stride = std::getenv("BRISTLOW_EVERY_FRAME") ? 1 : 5;
        bool isOver = false;
        // Each pass plays the path afresh and interrupts it a stride later. If the path arrives
        // after 12 frames, the sampled passes aim for 0, 5, 10 and 15 frames, and the last stops
        // at 12, is checked there and ends the loop. A failure ends it too.
        for (int frames = 0; !isOver && !HasFailure(); frames += stride) {
            SCOPED_TRACE(fmt::format("after {} frames", frames));
            setOut();
            for (int frame = 0; frame < frames && !isOver; ++frame) {
                step();
                isOver = hasArrived();
            }
            // Losing the focus pauses the game where a pause is possible. The check is told
            // whether it did, as some moments cannot be paused.
            setFocus(false);
            setFocus(true);
            check(state() == GAME_PAUSED);
        }
    }

    // A path has arrived when the next grid waits for a swipe or the game is on record. The second
    // part relies on setOut() having cleared the records.
    bool hasArrived() const { return isGridWaiting() || gamesRecorded() > 0; }
    bool endsInGameOver() const { return GetParam() == Path::WRONG || GetParam() == Path::TIME_UP; }

private:
    void setOut()
    {
        // Cleared before the restart, so that every pass begins with no recorded game and
        // gamesRecorded() can be compared with 0 or 1.
        preferences().clear();
        restart();
        play();
        if (GetParam() == Path::SECOND_CHANCE)
            tap("TWO_SWIPE");
        if (GetParam() == Path::CONTINUE)
            promiseContinueOffer();

        if (GetParam() == Path::TIME_UP) {
            // Empties the clock instead of waiting for it. The step lets the game act on that.
            timer().setProgressValue(0);
            step();
        } else {
            swipe(GetParam() == Path::RIGHT ? rightAnswer() : wrongAnswer().value());
        }
        if (GetParam() == Path::CONTINUE) {
            hurry([this] { await("payDiamonds"); });
            tap("payDiamonds");
        }
    }
};

TEST_P(InterruptionTest, ResumingLeadsToOneLiveGridOrOneGameOver)
{
    atEachMoment([this](bool isPaused) {
        if (isPaused)
            tap("resume");
        Time::setScale(5);
        ASSERT_TRUE(runUntil([this] { return hasArrived(); }));
        // The handle turns false if the block is destroyed. The 70 steps that follow leave time
        // for a second grid to replace the first, or a second game over to be recorded.
        const Handle<GridBlock> block = firstBlock();
        step(70);

        EXPECT_EQ(gamesRecorded(), endsInGameOver());
        EXPECT_EQ(isGridWaiting(), !endsInGameOver());
        EXPECT_TRUE(block) << "a second grid was laid out";
        if (endsInGameOver())
            return;
        // Only the right answer has cleared a grid by now, so the swipe below brings the count to
        // 2 on that path and to 1 on the second chance and continue paths.
        const int cleared = GetParam() == Path::RIGHT ? 1 : 0;
        EXPECT_EQ(block->node().scale(), (Vec2{1, 1}));
        swipe(rightAnswer());
        EXPECT_EQ(game().numGridsCleared(), cleared + 1);
    });
}

TEST_P(InterruptionTest, QuittingEndsTheGameOnceAndForGood)
{
    atEachMoment([this](bool isPaused) {
        if (!isPaused)
            return;
        // With an offer promised, one that wrongly followed End game would show up in the check
        // for its screen below.
        promiseContinueOffer();
        const Handle<GridBlock> block = firstBlock();
        const int cleared = game().numGridsCleared();
        tap("quit");
        hurry([this] { step(40); });
        // A drag after the game is over must neither clear a grid nor bring the game back.
        drag({200, 400}, {520, 400});

        EXPECT_EQ(state(), GAME_OVER);
        EXPECT_EQ(gamesRecorded(), 1);
        EXPECT_EQ(sceneRoot().findComponents<GameOverScreen>().size(), 1);
        EXPECT_FALSE(sceneRoot().findComponent<ContinueGameOptionScreen>());
        EXPECT_FALSE(isGridWaiting());
        EXPECT_TRUE(block);
        EXPECT_EQ(game().numGridsCleared(), cleared);
    });
}

INSTANTIATE_TEST_SUITE_P(Paths, InterruptionTest, testing::ValuesIn(EnumHelper::VALUES<Path>),
                         [](const auto& path) { return std::string(nameOf(path.param)); });

} // namespace
} // namespace bristlow
