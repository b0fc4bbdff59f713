/*
 * Plays turns through drags, button taps, the back key and window focus, then reads the outcome
 * from the game's statistics, its clock and the scene. A test opens a game with play() or
 * openGame(), brings it to the moment it needs by clearing grids or setting the clock, acts, and
 * lets frames pass until the result can be read. Grid, rule, clock and statistics are reached
 * through static "current" objects, so a reference or handle taken from them belongs to one game
 * and must be fetched again after the next play(). An answer counts while the grid is waiting,
 * which is why awaitGrid() stands between many of the steps.
 */
#include "engine/storage/preferences.h"
#include "foundation/notifications/notification_center.h"
#include "grid/view/markers/grid_row_column_marker_ui.h"
#include "services/dialogs/dialog_manager.h"
#include "session/input/swiped_line.h"
#include "session_test.h"
#include "workbench/scripted_services.h"

namespace bristlow {
namespace {

using enum SwipeDirection;

class TurnTest : public SessionTest {
protected:
    Rect blockAt(int row, int column) const { return grid().currentGridBlocks->row(row)[column]->worldCoordinates(); }
    // Counts over the whole scene, so a marker left behind on older blocks would show up here too.
    static std::size_t markers() { return sceneRoot().findComponents<GridRowColumnMarkerUI>().size(); }
};

// Calls lineOfGesture directly, so no answer is judged. A drag along row 1 may start in the
// margin, while one that leaves the row must start on a block, as the R1 case does. The upward
// drag starts on a block and still names no line.
TEST_F(TurnTest, AGestureMeansTheLineItRunsAlongOrElseTheBlockItStartsOn)
{
    play();
    const Rect block = blockAt(1, 1);
    const Vec2 middle = block.center();
    const Vec2 margin{5, middle.y};
    // These two ends bracket the tolerance: a drag from the margin that ends 0.09 of a block's
    // height past the edge still means the row, one that ends 0.2 past it does not.
    const float justOutside = block.max.y + 0.09f * block.height();
    const float farOutside = block.max.y + 0.2f * block.height();
    const std::vector<std::pair<SwipeGesture, std::string>> cases{
        {{LEFT_TO_RIGHT, margin, {400, justOutside}}, "L1"}, {{LEFT_TO_RIGHT, margin, {400, farOutside}}, "none"},
        {{RIGHT_TO_LEFT, middle, {5, farOutside}}, "R1"},    {{UP_TO_DOWN, {middle.x, 900}, {middle.x, 800}}, "D1"},
        {{DOWN_TO_UP, middle, {middle.x, 900}}, "none"},
    };
    for (const auto& [gesture, expected] : cases) {
        const auto line = lineOfGesture(gesture, grid());
        EXPECT_EQ(line ? line->name() : "none", expected);
    }
}

TEST_F(TurnTest, WhatIsNoSwipeLeavesTheGridWaiting)
{
    play();
    const Vec2 from = blockAt(0, 0).center();
    drag(from, from + Vec2{49, 0});
    drag(from, from + Vec2{200, 0}, 95);
    // Sent with its name alone, so no line comes with the tap.
    SynchronousNotificationCenter::dispatchNotification(GridSwipeButton::GRID_BUTTON_TAP_NOTIFICATION);
    GameManagerDelegatorManager::manager().leftToRightSwipe(9, true);
    // The message has to be up before the swipe below; without it that right answer would be taken
    // and the grid would stop waiting.
    showLocalizedMessage("ok", "ok");
    step();
    swipe(rightAnswer());
    EXPECT_TRUE(isGridWaiting());
}

TEST_F(TurnTest, WithoutItsClockAGridNeverRunsOutOfTime)
{
    play();
    // No frame runs between setting the clock to zero and removing its manager, so the zero is not
    // acted on first. timer() reaches the clock through that same manager and therefore has to be
    // called before it goes.
    timer().setProgressValue(0);
    GameTimerDelegatorManager::currentDelegatorManager->DestroyStaticInstance();
    run(3);
    EXPECT_EQ(state(), GAME_IN_PROGRESS);
    EXPECT_EQ(game().numGridsFailedToClear(), 0);
}

TEST_F(TurnTest, AnAnswerInTheFrameTheClockRunsOutCounts)
{
    // The drag takes six frames; its end is read in the last of them.
    for (const auto& [framesLeft, isCleared] : {std::pair{6, true}, std::pair{5, false}}) {
        play();
        // The half frame keeps the end of the time away from a frame boundary. With 6 frames left
        // the clock holds 5.5 frames and runs out in the sixth, where the drag's end is read, so
        // the answer counts. With 5 it holds 4.5 and runs out one frame too early for the answer.
        timer().setProgressValue((static_cast<float>(framesLeft) - 0.5f) * Simulation::FRAME_SECONDS);
        swipe(rightAnswer());
        run(1);
        EXPECT_EQ(game().numGridsCleared(), isCleared ? 1 : 0) << framesLeft;
    }
}

TEST_F(TurnTest, ALevelsLastRightAnswerGivesWayAtOnce)
{
    // Seconds from a right answer until the old blocks begin to go: within a level the card stays 0.2 s longer.
    const auto secondsUntilTheBlocksGo = [this] {
        const Handle<GridBlock> block = firstBlock();
        swipe(rightAnswer());
        float seconds = 0;
        // Stops when the block starts to shrink or is replaced, which empties the handle; the 5
        // seconds keep a grid that stays from looping forever.
        for (; block && block->node().scale() == Vec2{1, 1} && seconds < 5; seconds += Simulation::FRAME_SECONDS)
            step();
        return seconds;
    };
    play(GAME_MODE::INFINITY_MODE);
    // A level has five grids. After three, the first measurement is taken on the fourth and the
    // second on the fifth, the level's last.
    hurry([this] { clearGrids(3); });
    const float withinTheLevel = secondsUntilTheBlocksGo();
    awaitGrid();
    const float atItsEnd = secondsUntilTheBlocksGo();
    // Both times are counted in whole frames, hence the two frames of tolerance.
    EXPECT_NEAR(withinTheLevel - atItsEnd, 0.2f, 2 * Simulation::FRAME_SECONDS);
}

TEST_F(TurnTest, ASwipeAndItsButtonGiveTheSameVerdictAndOnlyTheFirstAnswerCounts)
{
    for (const bool byButton : {false, true}) {
        for (const bool isRight : {true, false}) {
            play();
            const Swipe line = isRight ? rightAnswer() : wrongAnswer().value();
            if (byButton)
                ASSERT_TRUE(tapButtonOf(line));
            else
                swipe(line);
            // A second and a third answer, one by hand and one by button. After a right answer
            // they would raise the cleared count above 1, after a wrong one above 0.
            swipe(rightAnswer());
            tapButtonOf(rightAnswer());
            EXPECT_EQ(game().numGridsCleared(), isRight);
            EXPECT_EQ(game().numGridsFailedToClear(), !isRight);
        }
    }
}

TEST_F(TurnTest, NothingIsJudgedWhileTheNextGridIsLaidOut)
{
    play();
    const RulePtr first = grid().operatorCombination;
    swipe(rightAnswer());
    // Stops in the frame that brings the new rule, before the grid is ready for an answer.
    ASSERT_TRUE(runUntil([&] { return grid().operatorCombination != first; }));
    // Every line of the grid, by hand and by its button, while the rule and then the blocks come in.
    int attempts = 0;
    const auto tryEveryLine = [&] {
        for (const Swipe& line : possibleSwipes(grid().currentGridNumbers())) {
            // Once the grid waits, a further attempt would be judged as a real answer and spoil
            // the counts.
            if (isGridWaiting())
                return;
            if (grid().numRowsInGrid() == grid().currentGridNumbers().rows())
                swipe(line);
            // The drag above takes several frames, so the grid may have begun to wait since the
            // check at the top of the loop.
            if (!isGridWaiting())
                tapButtonOf(line);
            ++attempts;
        }
        step();
    };
    ASSERT_TRUE(runUntil([&] { return tryEveryLine(), isGridWaiting(); }));
    // Without an attempt the two counts below would prove nothing.
    EXPECT_GT(attempts, 0);
    EXPECT_EQ(game().numGridsCleared(), 1);
    EXPECT_EQ(game().numGridsFailedToClear(), 0);
    swipe(rightAnswer());
    EXPECT_EQ(game().numGridsCleared(), 2);
}

TEST_F(TurnTest, APauseTakesNoAnswersAndBringsNewBlocksWithFullTime)
{
    play();
    // Uses up some of the 15 seconds, so that full time at the end can be told from time merely
    // kept.
    run(3);
    const Handle<GridBlock> oldBlock = firstBlock();
    const OperatorCombination* oldRule = &rule();
    const Swipe answer = rightAnswer();
    pressBack();
    const double timePlayed = game().totalTimePlayed();
    swipe(answer);
    run(1);
    EXPECT_EQ(game().totalTimePlayed(), timePlayed);

    tap("resume");
    // Comes straight after the resume, while the new blocks are still on their way, and must not
    // be judged.
    GameManagerDelegatorManager::manager().topToBottomSwipe(0, true);
    awaitGrid();
    EXPECT_EQ(game().numGridsCleared() + game().numGridsFailedToClear(), 0);
    EXPECT_FALSE(oldBlock);
    EXPECT_EQ(&rule(), oldRule);
    EXPECT_NEAR(timer().timeLeft(), 15, 0.05);
}

TEST_F(TurnTest, LeavingTheWindowDuringAMilestonePausesAfterItUnlessThePlayerIsBack)
{
    // The order matters: the round that ends paused comes last, because the steps after the loop
    // resume that game. Its count of 6 is 4 grids, the milestone's fifth and one more.
    for (const bool comesBack : {true, false}) {
        play();
        hurry([this] { clearGrids(4); });
        swipe(rightAnswer());
        ASSERT_TRUE(runUntil([] { return state() == GAME_SHOWING_NOTIFICATION_NO_PAUSE_REQD; }));
        setFocus(false);
        setFocus(comesBack);
        run(4);
        EXPECT_EQ(state(), comesBack ? GAME_IN_PROGRESS : GAME_PAUSED);
    }
    setFocus(true);
    tap("resume");
    awaitGrid();
    clearGrids(1);
    EXPECT_EQ(game().numGridsCleared(), 6);
}

TEST_F(TurnTest, QuittingBeforeTheStartGoesHomeWithoutAGame)
{
    openGame();
    ASSERT_TRUE(await("start"));
    tap("pause");
    tap("quit");
    run(2);
    EXPECT_FALSE(IRunningGame::current);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(gamesRecorded(), 0);
}

TEST_F(TurnTest, QuittingMarksTheAnswerOnlyOnItsOwnBlocks)
{
    for (const bool duringNextRule : {false, true}) {
        play();
        if (duringNextRule) {
            const RulePtr first = grid().operatorCombination;
            swipe(rightAnswer());
            // The next rule is in place but the old blocks are still showing, so marking its
            // answer would put the marker on blocks it does not belong to.
            runUntil([&] { return grid().operatorCombination != first; });
        }
        tap("pause");
        tap("quit");
        EXPECT_EQ(markers(), duringNextRule ? 0 : 1);
    }
}

TEST_F(TurnTest, ASecondChanceKeepsTheBlocksAndTheTime)
{
    play();
    tap("TWO_SWIPE");
    // Lets time pass, so that the check below can tell a kept clock from a refilled one.
    run(2);
    const Handle<GridBlock> block = firstBlock();
    swipe(wrongAnswer().value());
    const float timeLeft = timer().timeLeft();
    awaitGrid();
    EXPECT_TRUE(block);
    EXPECT_NEAR(timer().timeLeft(), timeLeft, 0.05);
    EXPECT_EQ(game().numGridsFailedToClear(), 0);

    swipe(wrongAnswer().value());
    EXPECT_EQ(state(), GAME_OVER);
}

TEST_F(TurnTest, AContinueIsPaidOnceAndReplaysTheRuleAndALaterTimeOutExplainsNothing)
{
    play();
    const Swipe mistake = swipeAcrossTheRule();
    const Handle<GridBlock> oldBlock = firstBlock();
    const OperatorCombination* oldRule = &rule();
    promiseContinueOffer();
    // Together with the promised 30 this makes 60. One payment of 30 leaves the 30 expected below;
    // a second would take that as well.
    InGameCurrencyGlobal::addToCurrency(30, CURRENCY_EARN_AND_USE_SOURCES::EARN_FREE_GIFT);
    swipe(mistake);
    ASSERT_TRUE(await("payDiamonds"));
    EXPECT_TRUE(explainsMistake());

    // All three calls come before the next frame. The first settles the matter, and the repeated
    // payment and the decline must change nothing.
    IRunningGame::current->onUserUsedCurrencyOptionToContinueGame();
    IRunningGame::current->onUserUsedCurrencyOptionToContinueGame();
    IRunningGame::current->onUserDeclinedToContinueGame();
    awaitGrid();
    EXPECT_EQ(InGameCurrencyGlobal::currentCurrencyCount(), 30);
    EXPECT_EQ(&rule(), oldRule);
    EXPECT_FALSE(oldBlock);
    EXPECT_NEAR(timer().getTimeLeftAsPercentage(), 1, 0.01);

    // With one offer already counted, the lost grid leads to the restart button instead of another
    // offer.
    game().numTimesContinueGameOptionShownToPlayer = 1;
    timer().setProgressValue(0);
    ASSERT_TRUE(await("restart"));
    EXPECT_FALSE(explainsMistake());
}

TEST_F(TurnTest, AWatchedVideoContinuesAndADeclineEndsTheGame)
{
    scripted().ads.offerVideos();
    play();
    for (const char* choice : {"watchVideo", "noThanks"}) {
        awaitGrid();
        // Set again in both rounds, since the second loss must bring an offer too. The game is
        // recorded after the decline, not when the grid is lost.
        game().numTimesContinueGameOptionShownToPlayer = -1;
        swipe(wrongAnswer().value());
        ASSERT_TRUE(await(choice));
        EXPECT_EQ(gamesRecorded(), 0);
        tap(choice);
    }
    ASSERT_TRUE(await("restart"));
    EXPECT_EQ(gamesRecorded(), 1);
}

TEST_F(TurnTest, ABurstRunsOnOneClockThatGainsAndLosesSeconds)
{
    play(GAME_MODE::BURST_MODE);
    timer().setProgressValue(30);
    clearGrids(1);
    // A cleared grid adds 3 seconds, 30 + 3 = 33, and a mistake takes 5, 33 - 5 = 28. With 4
    // seconds left a mistake therefore ends the game.
    EXPECT_NEAR(timer().timeLeft(), 33, 0.2);
    EXPECT_EQ(timer().getMaxTime(), 63);
    EXPECT_EQ(game().totalScore(), 200);

    swipe(wrongAnswer().value());
    awaitGrid();
    EXPECT_NEAR(timer().timeLeft(), 28, 0.4);

    timer().setProgressValue(4);
    swipe(wrongAnswer().value());
    ASSERT_TRUE(await("restart"));
    EXPECT_FALSE(explainsMistake());
    EXPECT_EQ(game().actualTimeTakenToClearTheGrids(), 63);
}

TEST_F(TurnTest, ABurstExplainsAMistakeAtLeisureEvenAtTheEndOfALevel)
{
    play(GAME_MODE::BURST_MODE);
    Swipe mistake = swipeAcrossTheRule();
    // Stops with four grids of the level cleared, so the mistake falls on its last.
    // swipeAcrossTheRule() may clear grids itself, and each new rule needs a new mistake.
    while (game().numGridsCleared() % 5 != 4) {
        hurry([this] { clearGrids(1); });
        mistake = swipeAcrossTheRule();
    }
    const std::string key = "ROW_SWIPED_IN_PLACE_OF_COLUMN:BURST_MODE_ERROR_INFO_COUNT_SHOWN_KEY";
    preferences().setInt(key, 2);
    const Handle<GridBlock> block = firstBlock();
    swipe(mistake);
    step(2);
    EXPECT_TRUE(showsText("Next grid in 6"));
    EXPECT_EQ(preferences().getInt(key), 3);

    // Half a second past the announced 6, the old blocks still stand at full size with their
    // markers.
    run(6.5);
    EXPECT_TRUE(explainsMistake());
    EXPECT_EQ(block->node().scale(), (Vec2{1, 1}));
    EXPECT_EQ(markers(), 2);
    awaitGrid();
    EXPECT_FALSE(explainsMistake());
    EXPECT_EQ(markers(), 0);
}

} // namespace
} // namespace bristlow
