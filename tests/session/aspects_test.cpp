/*
 * Tests what surrounds the grids of a game: score, timer, boosters, moustache, record screens,
 * praise and the opening scene. Most tests start a game, set the level, time or score through the
 * manager in charge, and compare the result with fixed numbers. Managers are fetched through their
 * delegators when needed. Where something has to move, appear or end, the test runs the game for a
 * limited time and then looks at the state or the screen.
 */
#include "character/entry/main_game_scene_animation.h"
#include "economy/upgrades/booster_effects.h"
#include "economy/upgrades/booster_manager.h"
#include "engine/scene/templates.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/resources/prefab_paths.h"
#include "foundation/text/text_util.h"
#include "generation/worlds/worlds_manager.h"
#include "services/game_services/leaderboard.h"
#include "session/interludes/high_score_manager.h"
#include "session/progress/level_manager.h"
#include "session/progress/moustache_length_manager.h"
#include "session/progress/positive_words_vocabulary.h"
#include "session/progress/score_manager.h"
#include "session/scene/main_game_scene.h"
#include "session_test.h"

#include <set>

namespace bristlow {
namespace {

class AspectsTest : public SessionTest {
protected:
    static IScoreManager& score() { return ScoreDelegatorManager::manager(); }

    // Pays in far more than is likely to be needed before the unlock, so that the price does not
    // decide the outcome.
    static void buy(BOOSTER_TYPE type)
    {
        InGameCurrencyGlobal::addToCurrency(100000, CURRENCY_EARN_AND_USE_SOURCES::EARN_FREE_GIFT);
        BoosterManager::getBoosterForType(type)->unlockNextUpgrade(false);
    }
};

TEST_F(AspectsTest, AGridIsWorthItsShareOfTimeLeftByLevelAndDifficulty)
{
    // In the first row half of the 15 seconds is left, so half of the 110 points for a full timer
    // are given: 55. The last row has all its time left and earns 44, which shows how much the
    // difficulty weighs at the same level.
    const struct {
        DifficultyLevel difficulty;
        int level;
        float timeLeft;
        int points;
    } cases[] = {{DifficultyLevel::DEFAULT, 1, 7.5f, 55},
                 {DifficultyLevel::HARD, 3, 6, 130},
                 {DifficultyLevel::MEDIUM, 10, 3, 60},
                 {DifficultyLevel::KID_EASY, 1, 15, 44}};
    play();
    for (const auto& each : cases) {
        Settings::setCurrentDifficultyLevel(each.difficulty);
        LevelDelegatorManager::manager().setLevelNum(each.level);
        timer().setProgressValue(each.timeLeft);
        const int before = score().currentGameScore();
        score().gridCleared();
        // The score runs on from case to case, so the gain is compared and not the total. The
        // value before comes from the score manager and the one after from the game's statistics,
        // which also checks that the two agree.
        EXPECT_EQ(game().totalScore() - before, each.points);
    }
}

TEST_F(AspectsTest, TheScoreRoundsHalvesToEven)
{
    play();
    score().addToScore(12.5f);
    EXPECT_EQ(score().currentGameScore(), 12);
    score().addToScore(1);
    // The fraction is kept between additions: 12.5 shows as 12, and one more makes 13.5, which
    // shows as 14. Had the rounded 12 been stored, this would be 13.
    EXPECT_EQ(score().currentGameScore(), 14);
}

TEST_F(AspectsTest, BoostersGiveAHeadStartMoreTimeAndMorePoints)
{
    // Bought before the game is opened, so that its score and timer start with the effects.
    for (const BOOSTER_TYPE type :
         {BOOSTER_TYPE::INITIAL_BONUS_SCORE_BOOST, BOOSTER_TYPE::SCORE_MULTIPLIER_BOOST, BOOSTER_TYPE::TIME_ADD_BOOST})
        buy(type);
    const int headStart = BoosterEffects::getInitialBonusScore();
    openGame();
    run(5);
    EXPECT_TRUE(showsText(fmt::format("Head start: {}", headStart)));
    start();
    // Without this check a boost of zero seconds would satisfy the equality below.
    EXPECT_GT(timer().getMaxTime(), 15);
    EXPECT_EQ(timer().getMaxTime(), 15 + BoosterEffects::getBoostTime());
    score().gridCleared();
    // A full timer at the first level is worth 110 before the multiplier. The margin of one point
    // leaves room for rounding.
    EXPECT_NEAR(score().currentGameScore(), headStart + 110 * BoosterEffects::getScoreMultiplier(), 1);
}

TEST_F(AspectsTest, TheTimerRoundsUpAndShakesTheBlocksOnlyWhileTimeIsShort)
{
    play();
    // Waits up to 0.3 seconds for the first block to be turned away from zero, so a false result
    // costs the full wait and the timer runs on meanwhile.
    const auto shakes = [this] { return runUntil([this] { return firstBlock()->node().rotation() != 0; }, 0.3f); };
    timer().setProgressValue(6.5f);
    EXPECT_FALSE(shakes());
    timer().setProgressValue(0.9f);
    EXPECT_TRUE(shakes());
    // The 0.9 seconds are rounded up, so the display does not read zero while there is time left.
    EXPECT_TRUE(showsText("00:01"));
    EXPECT_TRUE(timer().clockTickAudioSource->isPlaying());

    timer().incrementTime(10);
    // Lets a shake that is under way come to rest; otherwise its last turn would be taken for a
    // new one.
    run(0.3f);
    EXPECT_FALSE(shakes());
    EXPECT_FALSE(timer().clockTickAudioSource->isPlaying());

    timer().setProgressValue(2);
    EXPECT_TRUE(shakes());
    // With about two seconds left the blocks would go on shaking, so it is the end of the timer
    // that stops them.
    timer().endTimer();
    EXPECT_FALSE(shakes());
}

TEST_F(AspectsTest, TheMoustacheGrowsAtEachModesPace)
{
    // Story and burst grow 5 cm a grid: 37 grids give 185 and 20 give 100. The full length is 500,
    // so 120 story grids stop there instead of reaching 600. Infinity is slower, with 100 cm after
    // 150 grids.
    const struct {
        GAME_MODE mode;
        int grids;
        float centimetres;
    } cases[] = {{GAME_MODE::STORY_MODE, 37, 185},
                 {GAME_MODE::STORY_MODE, 120, 500},
                 {GAME_MODE::BURST_MODE, 20, 100},
                 {GAME_MODE::INFINITY_MODE, 150, 100}};
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(nameOf(each.mode)));
        play(each.mode);
        game().setNumGridsCleared(each.grids);
        IMoustacheLengthManager& moustache = MoustacheLengthDelegatorManager::manager();
        // A percentage of a 500 cm moustache is the length divided by 5, so 185 cm are 37 per
        // cent.
        EXPECT_FLOAT_EQ(moustache.getPercentageProgress(game()), each.centimetres / 5);
        EXPECT_FLOAT_EQ(moustache.getCurrentMoustacheLengthInCentiMetre(), each.centimetres);
        EXPECT_FLOAT_EQ(game().moustacheLength(), each.centimetres);
    }
}

TEST_F(AspectsTest, TheTimerWritesItsDigitsInTheNumberFontAndTheBadgeItsSecondsOnTwoLines)
{
    const auto digits = [](const char* text) { return TextUtil::getNumericTextWithCorrectFontTag(text); };
    EXPECT_EQ(GameTimer::getTimeAsText(15), digits("00") + ":" + digits("15"));
    EXPECT_EQ(GameTimer::getTimeAsText(75), digits("01") + ":" + digits("15"));
    EXPECT_EQ(GameTimer::getTimeAddBoostText(5), "<line-height=50%>+5\n<size=65%>" +
                                                     LocalizationManager::getLocalizedTextForCurrentLanguage("sec") +
                                                     "</size>");
}

TEST_F(AspectsTest, EachRecordIsCelebratedOnceAndNoneAfterAGreaterOne)
{
    play();
    // No record of other players is known yet, so 100 points call for no screen. Quitting then
    // leaves an earlier result for the second game to be measured against.
    score().addToScore(100);
    EXPECT_FALSE(HighScoreScreensDelegatorManager::manager().showHighScoreScreenIfNeeded());
    tap("pause");
    tap("quit");

    play();
    Leaderboard& board = *LeaderboardsManager::getScoreLeaderboardForGameModeAndDifficultyLevel(
        GAME_MODE::STORY_MODE, DifficultyLevel::DEFAULT);
    board.overallTodayHighScore = PlatformScore{.value = 5000};
    board.overallThisWeekHighScore = PlatformScore{.value = 4000};
    board.overallAllTimeHighScore = PlatformScore{.value = 9000};
    // Each gain comes on top of the grids' own points. The first grid meets the 100 of the earlier
    // game. The third total passes the week's 4000. The fourth passes today's 5000 but stays
    // quiet, as the week's greater record has been shown. The fifth passes the 9000 of all time,
    // and after that nothing is left to celebrate.
    const std::vector<std::pair<float, bool>> gainsAndScreens{{0, true},     {0, false},   {4000, true},
                                                              {2000, false}, {4000, true}, {4000, false}};
    for (const auto& [gain, isCelebrated] : gainsAndScreens) {
        score().addToScore(gain);
        swipe(rightAnswer());
        // Stops at whichever comes first, the next grid or a record screen, so that a missing
        // screen fails the comparison below without holding up the loop.
        hurry([this] { runUntil([this] { return isGridWaiting() || reachable("continue"); }); });
        EXPECT_EQ(tapIfReachable("continue"), isCelebrated) << score().currentGameScore();
        hurry([this] { awaitGrid(); });
    }
}

TEST_F(AspectsTest, AHighScoreScreenWithoutItsAnimationStillShowsAndCloses)
{
    // Replaces the usual screen with a bare node that has no components, and so neither an
    // animation nor a "continue" button.
    registerTemplate(PrefabPaths::HIGH_SCORE_SCREEN_PREFAB_PATH,
                     [](Node& parent) -> Node& { return parent.addChild("Plain record"); });
    play();
    LeaderboardsManager::getScoreLeaderboardForGameModeAndDifficultyLevel(GAME_MODE::STORY_MODE,
                                                                          DifficultyLevel::DEFAULT)
        ->overallAllTimeHighScore = PlatformScore{.value = 10};
    score().addToScore(100);
    swipe(rightAnswer());
    ASSERT_TRUE(runUntil([] { return sceneRoot().find("Plain record") != nullptr; }));
    EXPECT_EQ(state(), GAME_SHOWING_NOTIFICATION_NO_PAUSE_REQD);
    // Called by hand in place of the button. The game has to leave its notification state and
    // remove the node for the next grid to come.
    HighScoreScreensDelegatorManager::manager().onHighScoreScreenClose();
    hurry([this] { awaitGrid(); });
    EXPECT_FALSE(sceneRoot().find("Plain record"));
}

TEST_F(AspectsTest, PraiseComesEveryFewAnswersAndWarmsWithTheLevel)
{
    auto& vocabulary = sceneRoot().add<PositiveWordsVocabulary>();
    step();
    // The steps lie between levels: 9 still has 17 phrases and 10 has 22. One vocabulary serves
    // all three rounds, and each round begins right after a phrase, so the gap can start at zero.
    for (const auto& [level, phraseCount] : {std::pair{4, 9}, {9, 17}, {10, 22}}) {
        std::set<std::string> phrases;
        std::set<int> gaps;
        // Collects 500 phrases, enough for every phrase and every gap to turn up. The gap counts
        // the empty answers before a phrase, so 3 to 6 of them put praise on each fourth to
        // seventh call.
        for (int given = 0, gap = 0; given < 500; ++gap) {
            const std::string key = vocabulary.retrievePhraseIfTime(level);
            if (key.empty())
                continue;
            phrases.insert(LocalizationManager::getLocalizedTextForCurrentLanguage(key));
            // Reset to -1 because the loop's own increment follows at once and brings it to 0.
            gaps.insert(std::exchange(gap, -1));
            ++given;
        }
        EXPECT_EQ(phrases.size(), phraseCount);
        EXPECT_THAT(gaps, testing::ElementsAre(3, 4, 5, 6));
    }
}

TEST_F(AspectsTest, AnEntryAskedForTooEarlyFollowsAndThePauseHintShowsThreeTimes)
{
    WorldsManager::currentWorldsManager->resetForGame(GAME_MODE::STORY_MODE, MARATHON_WORLD_ID);
    Handle<Node> previous;
    for (int scenes = 1; scenes <= 4; ++scenes) {
        Node& root = instantiate(buildMainGameScene, sceneRoot());
        // The older scene goes after the newer has come, and must leave it its place.
        if (previous) {
            destroyStaticInstances(*previous);
            previous->destroy();
        }
        previous = root;
        // No frame has run since the scene was built, so the call is refused. The wait that
        // follows shows that the entry still takes place, ending between 2.1 and 2.3 seconds
        // later.
        EXPECT_FALSE(root.get<MainGameSceneAnimation>()->runAppearAnimation(false));
        run(2.1f);
        EXPECT_EQ(state(), GAME_INITIAL_ANIMATION_OR_OBJECTIVE_SCREEN_SHOW);
        run(0.2f);
        EXPECT_EQ(state(), GAME_READY_TO_START);
        EXPECT_EQ(showsText("breather"), scenes <= 3);
    }
}

} // namespace
} // namespace bristlow
