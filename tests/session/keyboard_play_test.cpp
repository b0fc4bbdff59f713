// A grid played from the keyboard: the arrows choose a line, and Enter swipes it as a drag along it would.
#include "engine/input/key.h"
#include "foundation/audio/audio_manager.h"
#include "grid/view/markers/grid_row_column_marker_manager.h"
#include "services/game_services/leaderboard.h"
#include "session/flow/default_game_manager.h"
#include "session/input/line_chooser.h"
#include "session/progress/score_manager.h"
#include "session_test.h"
#include "stats/achievements/achievement_manager.h"
#include "stats/screens/objectives_screens.h"

namespace bristlow {
namespace {

using enum Key;

// Drives the line chooser with key presses and compares the outcome with that of a swipe.
class KeyboardPlay : public SessionTest {
protected:
    // Needs a scene that holds a line chooser, so tests call it after play().
    static LineChooser& chooser() { return *sceneRoot().findComponent<LineChooser>(); }

    /// Presses arrows until the marker shows the line; false if it never does.
    bool choose(const Swipe& line)
    {
        // The bound keeps a line that cannot be chosen from looping for ever; the caller then gets
        // false.
        for (int presses = 0; presses < 40; ++presses) {
            const auto shown = chooser().chosenLine();
            if (shown == line)
                return true;
            // The next key depends on what the marker shows. For row 2 from right to left, DOWN is
            // pressed until the marker is on row 2, then LEFT turns it round. Between columns
            // RIGHT moves on, and in all other cases, such as no marker yet, DOWN is pressed.
            const bool isOnRow = shown && shown->correctRowNum().has_value();
            const bool wantsRow = line.correctRowNum().has_value();
            if (shown && isOnRow && wantsRow && shown->correctRowNum() == line.correctRowNum())
                press(line.correctSwipeDirection() == SwipeDirection::RIGHT_TO_LEFT ? LEFT : RIGHT);
            else if (shown && !isOnRow && !wantsRow)
                press(RIGHT);
            else
                press(DOWN);
        }
        return false;
    }
};

TEST_F(KeyboardPlay, EnterSwipesTheChosenLineWithAllThatADragBrings)
{
    play();
    EXPECT_FALSE(chooser().chosenLine()) << "a mouse player sees no marker";
    ASSERT_TRUE(choose(rightAnswer()));
    EXPECT_EQ(grid().node().findComponents<GridRowColumnMarkerUI>().size(), 1u);
    // Counted before Enter, so that the check below sees exactly one more swipe sound, whatever
    // was played earlier.
    const int swipeSounds = audio().timesPlayed(AudioManager::swipeSoundClip);
    pressConfirm();
    EXPECT_EQ(game().numGridsCleared(), 1);
    EXPECT_EQ(audio().timesPlayed(AudioManager::swipeSoundClip), swipeSounds + 1);

    awaitGrid();
    const Swipe wrong = wrongAnswer().value();
    ASSERT_TRUE(choose(wrong)) << "the choice comes back on the next grid and moves on from there";
    pressConfirm();
    EXPECT_TRUE(runUntil([] { return state() == GAME_OVER; }));
    EXPECT_EQ(game().numGridsFailedToClear(), 1);
}

TEST_F(KeyboardPlay, EachGridsAnswersAreLoggedOnlyWhereTheLogKeepsThem)
{
    int answersLogged = 0;
    logged().connect(*this, [&](LogLevel, const std::string& line) {
        answersLogged += line.starts_with("The grid takes an answer") ? 1 : 0;
    });
    play();
    clearGrids(2);
    // Holds in both set-ups: some answers are logged when debug lines are kept, and none when they
    // are not.
    EXPECT_EQ(answersLogged > 0, isLogging(LogLevel::DEBUG)) << answersLogged;
}

TEST_F(KeyboardPlay, ALineThatTheRuleForbidsCannotBeChosen)
{
    play();
    // A line running across the ones that the rule allows. If it is a column, the chosen line must
    // be a row after every press, and the other way round.
    const Swipe across = swipeAcrossTheRule();
    press(DOWN);
    for (int presses = 0; presses < 12; ++presses) {
        // Mixes the axes, with LEFT at presses 0, 3, 6 and 9 and DOWN at the rest, so that both
        // kinds of arrow get the chance to pick a forbidden line.
        press(presses % 3 == 0 ? LEFT : DOWN);
        ASSERT_TRUE(chooser().chosenLine());
        EXPECT_EQ(chooser().chosenLine()->correctRowNum().has_value(), across.correctColNum().has_value());
    }
}

TEST_F(KeyboardPlay, NothingIsSwipedWhileTheGridWaitsForNothingOrSomethingCoversIt)
{
    play();
    ASSERT_TRUE(choose(rightAnswer()));
    // Both keys resume from the pause. CONFIRM is the delicate one, as it also swipes a chosen
    // line, so the marker must be gone while the game is paused.
    for (const Key resume : {BACK, CONFIRM}) {
        pressBack();
        EXPECT_EQ(state(), GAME_PAUSED);
        EXPECT_FALSE(chooser().chosenLine());
        press(resume);
        EXPECT_EQ(state(), GAME_IN_PROGRESS);
        EXPECT_TRUE(runUntil([this] { return isGridWaiting() && chooser().chosenLine(); }));
    }
    EXPECT_EQ(game().numGridsCleared(), 0) << "the keys resumed the game and swiped nothing";

    // A touchable node over the scene blocks the swipe: the line can still be chosen, but Enter
    // leaves the count at 0.
    Node& cover = sceneRoot().addChild("Cover");
    cover.setTouchable(true);
    ASSERT_TRUE(choose(rightAnswer()));
    pressConfirm();
    run(0.5f);
    EXPECT_EQ(game().numGridsCleared(), 0);
}

TEST_F(KeyboardPlay, EnterTakesTheOfferThatCanBeTakenAndEscapeDeclinesIt)
{
    play();
    // The order matters. CONFIRM pays and the game goes on, which leaves a running game for BACK
    // to lose and decline, and that ends at the restart button.
    for (const Key key : {CONFIRM, BACK}) {
        promiseContinueOffer();
        const int wallet = InGameCurrencyGlobal::currentCurrencyCount();
        swipe(wrongAnswer().value());
        ASSERT_TRUE(await("noThanks"));
        press(key);
        if (key == CONFIRM) {
            EXPECT_TRUE(runUntil([this] { return isGridWaiting(); }));
            EXPECT_LT(InGameCurrencyGlobal::currentCurrencyCount(), wallet);
        }
    }
    EXPECT_TRUE(await("restart"));
}

TEST_F(KeyboardPlay, EscapeLeavesACelebrationAsItsButtonDoes)
{
    play();
    // Lowers the high score to 10 and then adds 100 points, so that the next right answer beats it
    // and brings up the celebration.
    LeaderboardsManager::getScoreLeaderboardForGameModeAndDifficultyLevel(GAME_MODE::STORY_MODE,
                                                                          DifficultyLevel::DEFAULT)
        ->overallAllTimeHighScore = PlatformScore{.value = 10};
    ScoreDelegatorManager::manager().addToScore(100);
    swipe(rightAnswer());
    ASSERT_TRUE(await("continue"));
    pressBack();
    EXPECT_TRUE(runUntil([this] { return isGridWaiting(); }));
    // The next grid waiting is not enough: the celebration's button must be out of reach too.
    EXPECT_FALSE(reachable("continue"));
}

TEST_F(KeyboardPlay, EscapeClosesTheCompletedObjectivesAsTheirButtonDoes)
{
    play();
    // Shows the screen without a finished game behind it. Escape must then remove it and lead on
    // to the game over panel, just as a tap on "close" would.
    dynamic_cast<DefaultGameManager&>(GameManagerDelegatorManager::manager())
        .showCompletedObjectivesScreen({AchievementManager::currentAchievementManager->allAchievements().front()});
    ASSERT_TRUE(await("close"));
    pressBack();
    EXPECT_FALSE(sceneRoot().findComponent<CompletedObjectivesScreen>());
    EXPECT_TRUE(await("restart"));
}

} // namespace
} // namespace bristlow
