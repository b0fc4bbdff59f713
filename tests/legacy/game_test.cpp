/*
 * Plays the older game scenes by taps and swipes, from the start button to the game-over panel,
 * and checks lives, offers, bonuses, pauses, scores and records on the way. The fixture opens a
 * scene, waits for a grid and answers it through a GameTable, dismissing and noting the screens
 * that come between grids. The world, upgrades and developer overrides are set before the game is
 * opened. Waiting helpers work with a time limit and throw when what they need does not come,
 * which ends the test at once. EarliestGame is another name for the same fixture, used for the
 * scene of the old manager.
 */
#include "app/start_up.h"
#include "character/celebration/confetti_screens.h"
#include "character/face/bristlow_character_overall_animation_controller.h"
#include "economy/aids/power_ups.h"
#include "economy/bonuses/bonuses.h"
#include "economy/continue_offer/continue_game_option_screen.h"
#include "economy/gifts/gift_screen.h"
#include "economy/gifts/reward_manager.h"
#include "economy/upgrades/booster_effects.h"
#include "economy/upgrades/booster_manager.h"
#include "economy/wallet/in_game_currency_global.h"
#include "engine/core/time.h"
#include "engine/ports/ports.h"
#include "engine/ports/services/service_ports.h"
#include "foundation/developer/test_op_combo.h"
#include "foundation/settings/settings.h"
#include "foundation/storage/player_prefs_x.h"
#include "grid/view/grid_info.h"
#include "legacy/aspects/bonus_manager.h"
#include "legacy/aspects/moustache_length.h"
#include "legacy/aspects/score_manager.h"
#include "legacy/game/game_manager.h"
#include "legacy/game/game_manager_old.h"
#include "legacy/game/game_scenes.h"
#include "legacy/game/score_posting.h"
#include "screens/navigation/screen_change_handler.h"
#include "services/game_services/leaderboard.h"
#include "services/social/facebook_login_incentive.h"
#include "services/social/facebook_manager.h"
#include "services/social/fb_share.h"
#include "session/progress/current_world.h"
#include "session/timer/game_timer.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"
#include "support/fixtures.h"
#include "workbench/play/game_table.h"
#include "workbench/scripted_services.h"

namespace bristlow::legacy {
namespace {

class OlderGame : public GameTest {
protected:
    // Dereferences the running game, so this and stats() may be used only once a scene has been
    // opened.
    static BaseGameManager& game() { return *BaseGameManager::running; }
    static CurrentGameStatistics& stats() { return *game().currentGameStatistics; }
    static OverallStatistics& overall() { return StatisticsManager::currentStatisticsManager->getOverAllStatistics(); }

    // Unlocks one step of a booster and then puts it in use; unlocking alone does not select it.
    // Steps count from 0, and at() throws for one that does not exist.
    static void upgrade(BOOSTER_TYPE type, std::size_t step)
    {
        BaseBooster& booster = *BoosterManager::getBoosterForType(type);
        booster.markUpgradeAsUnlocked(booster.availableUpgrades().at(step));
        booster.assignCurrentUpgradeInUse();
    }

    void open(const Template& scene)
    {
        // The root scene goes in first and gets a frame to start, so that its services are there
        // when the game is put on stage.
        instantiate(buildRootScene, sceneRoot());
        step();
        playOlderGame(scene, world);
    }

    void start(const Template& scene = buildGameManagerScene)
    {
        open(scene);
        tapWhenReachable("start");
        awaitGrid();
    }

    void startEarlyGame()
    {
        // Without this booster the early game runs out of time within seconds, as a later test
        // shows, so a test that wants to play needs it.
        upgrade(BOOSTER_TYPE::TIME_ADD_BOOST, 4);
        start(buildGameManagerOldScene);
    }

    void await(const std::string& name)
    {
        if (!runUntil([&] { return reachable(name) != nullptr; }, 60))
            throw std::runtime_error(name + " never came");
    }

    void tapWhenReachable(const std::string& name)
    {
        await(name);
        // The button can be reachable while its screen is still coming in; a second lets it settle
        // before the tap.
        run(1);
        tap(name);
    }

    /// Dismisses, and notes, whatever comes first.
    void awaitGrid()
    {
        // Tries for up to 60 rounds. Each waits at most a second for a grid and then taps
        // whichever of the three buttons can be reached, so several screens in a row are cleared,
        // and `dismissed` keeps their order.
        for (int second = 0; second < 60 && !runUntil([&] { return table.isGridWaiting(); }, 1); ++second)
            for (const char* button : {"bonusOk", "specialCaseOk", "continue"})
                if (table.tapIfReachable(button))
                    dismissed.emplace_back(button);
        // The loop also ends when its rounds are used up, so the state has to be looked at once
        // more.
        if (!table.isGridWaiting())
            throw std::runtime_error("No grid came");
    }

    void clearGrids(int count)
    {
        for (int grid = 0; grid < count; ++grid) {
            // Needs a waiting grid, and awaitGrid leaves the next one waiting. The helper can
            // therefore be called repeatedly, but it also dismisses any screen that a cleared grid
            // brings.
            table.swipe(table.rightAnswer());
            awaitGrid();
        }
    }

    // A grid may have no wrong answer; value() then throws instead of swiping something that would
    // win.
    void swipeWrong() { table.swipe(table.wrongAnswer().value()); }

    void loseIntoAnOffer()
    {
        // Any offer but a game's first is made whatever the pacing says.
        stats().numTimesContinueGameOptionShownToPlayer = -1;
        swipeWrong();
        await("noThanks");
        run(1);
    }

    void awaitGameOverPanel()
    {
        // A board with a close button may come before the panel. Either one ends this wait, and
        // the result can be ignored because the await below throws if the panel stays away.
        runUntil([&] { return reachable("restart") || reachable("close"); });
        table.tapIfReachable("close");
        await("restart");
    }

    void logInWithFriends(const std::vector<std::pair<std::string, int>>& friends)
    {
        // The friends and the incentive mark have to be in place before the login click, so that
        // the login already finds them.
        scripted().social.addFriends(friends);
        FacebookLoginIncentive::markIncentiveReceived();
        FacebookManager::currentFacebookManager->OnLoginClick();
        run(1);
    }

    GameTable table{*this};
    // Read when the scene is opened; a test that wants another world must assign it before start.
    std::string world = BASIC_WORLD_ID;
    std::vector<std::string> dismissed;
};

TEST(OlderGameDiamonds, AreNoneWhileTheGridsPerDiamondAreNotPositive)
{
    // Seven grids at 2 each give 3 diamonds, and at 2.5 each 7 / 2.5 = 2.8 gives 2, so fractions
    // are dropped. Zero, negative and absent values must give 0 and never reach the division.
    const std::pair<BoosterEffects::Quantity, int> cases[]{{2, 3}, {2.5f, 2}, {0, 0}, {-1, 0}, {std::nullopt, 0}};
    for (const auto& [gridsPerDiamond, diamonds] : cases)
        EXPECT_EQ(BoosterEffects::getDiamondsForGridsCleared(7, gridsPerDiamond), diamonds);
}

TEST_F(OlderGame, IsPlayedThroughALifeAContinueANewWorldAndABonusToGameOver)
{
    upgrade(BOOSTER_TYPE::INCREASE_NUM_LIVES_PER_GAME_BOOST, 1);
    InGameCurrencyGlobal::addToCurrency(100, CURRENCY_EARN_AND_USE_SOURCES::EARN_FREE_GIFT);
    start();
    EXPECT_TRUE(showsText("LEVEL 1/"));
    ASSERT_TRUE(table.tapButtonOf(table.rightAnswer()));
    awaitGrid();
    // Together with the grid answered by its button this makes five, after which the second level
    // is shown.
    clearGrids(4);
    EXPECT_TRUE(showsText("LEVEL 2/"));

    // Nobody swipes here, so the clock runs out and the life is offered.
    await("useLife");
    EXPECT_TRUE(showsText("You have 1 Life left!"));
    tap("useLife");
    awaitGrid();

    const int wallet = InGameCurrencyGlobal::currentCurrencyCount();
    swipeWrong();
    tapWhenReachable("payDiamonds");
    // Repeats by hand what the tap has just triggered. The choice must be taken once, so the
    // wallet falls by 30 and not by 60.
    game().onUserUsedCurrencyOptionToContinueGame();
    awaitGrid();
    EXPECT_EQ(InGameCurrencyGlobal::currentCurrencyCount(), wallet - 30) << "a second tap must not pay again";

    // The size of the world is not fixed here: grids are cleared until the world changes, and 60
    // is only there to end the loop.
    for (int grid = 0; grid < 60 && currentWorld().getWorldId() == BASIC_WORLD_ID; ++grid)
        clearGrids(1);
    EXPECT_EQ(currentWorld().getWorldId(), CIRCLES_WORLD_ID);
    EXPECT_TRUE(World::isWorldCompletedAtleastOnce(BASIC_WORLD_ID));
    EXPECT_EQ(game().levelNum(), 1);

    EXPECT_GT(stats().totalBonusEarnedInGame(), 0);
    EXPECT_EQ(std::ranges::count(dismissed, "bonusOk"), 1);

    swipeWrong();
    awaitGameOverPanel();
    // A life, a paid continue and a change of world all belong to one game, so one is recorded.
    EXPECT_EQ(overall().totalGamesPlayed(), 1);
    EXPECT_EQ(overall().highestScore(), game().currentGameScore());
}

TEST_F(OlderGame, RestartsWhileTheOldSceneIsStillOnStageAndCelebratesEachRecordOnce)
{
    scripted().scores.shared = true;
    start();
    clearGrids(1);
    swipeWrong();
    awaitGameOverPanel();
    tapWhenReachable("restart");
    tapWhenReachable("start");
    awaitGrid();
    // A score carried over from the first game, whose scene was still on stage at the restart,
    // would show here.
    EXPECT_EQ(game().currentGameScore(), 0);
    clearGrids(4);
    // The list covers both games, so it also proves that the first game, with no record to beat,
    // celebrated nothing.
    EXPECT_THAT(dismissed, testing::ElementsAre("continue", "continue")) << "the player's best, then the board's";
}

TEST_F(OlderGame, APauseTakesTheGridAwayAndBringsItsRuleBackWithNewBlocks)
{
    start();
    const auto rule = table.grid().operatorCombination;
    const std::vector<std::string> before = visibleTexts();
    tap("pause");
    EXPECT_FALSE(game().acceptGridButtonsInput());
    tap("resume");
    // Resuming alone does not open the grid for swipes; input stays shut until the new blocks have
    // come in.
    EXPECT_FALSE(game().acceptGridButtonsInput());
    awaitGrid();
    EXPECT_EQ(table.grid().operatorCombination, rule);
    EXPECT_NE(visibleTexts(), before);
    clearGrids(1);
    // The grid that the pause replaced was never answered and must not be counted as cleared.
    EXPECT_EQ(stats().numGridsCleared(), 1);
}

TEST_F(OlderGame, APauseDuringTheTimeUpBannerStartsNoGrid)
{
    upgrade(BOOSTER_TYPE::INCREASE_NUM_LIVES_PER_GAME_BOOST, 2);
    start();
    // Lets the time run out: the grid stops waiting when the time-up banner takes over.
    ASSERT_TRUE(runUntil([&] { return !table.isGridWaiting(); }, 120));
    tap("pause");
    tap("resume");
    // Resuming must lead on to the offer of a life. A fresh grid here would let the player escape
    // the end of the time by pausing.
    EXPECT_FALSE(runUntil([&] { return table.isGridWaiting(); }, 10));
    EXPECT_TRUE(showsText("You have 2 Lives left!"));
    tap("giveUp");
    awaitGameOverPanel();
}

TEST_F(OlderGame, ASecondChanceKeepsTheGridAndTheClockUnlessAPauseComesBetween)
{
    start();
    tap("TWO_SWIPE");
    swipeWrong();
    const float timeLeft = game().timer->timeLeft();
    // Uses the table's own wait, not the fixture's, so no screen is dismissed on the way and the
    // clock can be compared closely.
    table.awaitGrid();
    EXPECT_NEAR(game().timer->timeLeft(), timeLeft, 0.05);
    clearGrids(1);

    // The first use spent the aid, so another is granted for the second half of the test.
    game().twoChancesPowerUp->bonusRecieved(1);
    run(1);
    tap("TWO_SWIPE");
    swipeWrong();
    tap("pause");
    tap("resume");
    table.awaitGrid();
    // After a pause the rule returns with new blocks and a full clock, so the time left from
    // before the wrong swipe no longer applies.
    EXPECT_NEAR(game().timer->timeLeft(), game().timer->getMaxTime(), 0.05);
    clearGrids(1);
    EXPECT_EQ(stats().numGridsCleared(), 2);
}

TEST_F(OlderGame, QuittingGoesHomeAndRecordsNothing)
{
    start();
    ASSERT_TRUE(runUntil([&] { return !table.isGridWaiting(); }, 120));
    // Goes on into the time-up banner, so quitting has to work while the end of the game is
    // already under way.
    run(1.5f);
    tap("pause");
    tap("quit");
    run(3);
    // The pause changes the global time scale; left as it was, it would hold up whatever comes
    // after the game.
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(GameManager::currentGameManger);
    EXPECT_EQ(overall().totalGamesPlayed(), 0);
}

TEST_F(OlderGame, ABonusIsSpacedOutAndIsMissedWhenTheBarPassesItOrAnAidIsUsed)
{
    start();
    BonusManager& bonuses = *game().bonusManager;
    // Enough grids and time have passed, yet the bonus is refused until the score rises by 2000.
    // The last check keeps these values and changes the shape alone, so 2 by 4 is refused for its
    // size.
    stats().setNumGridsCleared(21);
    stats().setTotalTimePlayed(100);
    EXPECT_FALSE(bonuses.canBonusBePresented({3, 3}));
    game().addToScore(2000);
    EXPECT_TRUE(bonuses.canBonusBePresented({3, 3}));
    EXPECT_FALSE(bonuses.canBonusBePresented({2, 4}));

    bonuses.attachBonus(*bonuses.currentAvailableBonusList.front());
    // After 5 percent of the time the bar has not reached the marker; after 30 percent in total it
    // has passed it and the bonus is missed.
    run(game().timer->getMaxTime() * 0.05f);
    EXPECT_EQ(stats().totalBonusMissedInGame(), 0);
    run(game().timer->getMaxTime() * 0.25f);
    EXPECT_EQ(stats().totalBonusMissedInGame(), 1);
    EXPECT_FALSE(bonuses.canBonusBePresented({3, 3}));

    // Refills the bar so that the second bonus is not lost to the time already gone. The miss
    // counted next then comes from using the aid.
    game().timer->setProgressValue(game().timer->getMaxTime());
    bonuses.attachBonus(*bonuses.currentAvailableBonusList.front());
    tap("TIME_FREEZE");
    step();
    EXPECT_EQ(stats().totalBonusMissedInGame(), 2);
}

TEST_F(OlderGame, ABonusMarkerMayStandAnywhereInItsStretchOfTheBar)
{
    start();
    BonusManager& bonuses = *game().bonusManager;
    BaseBonus& bonus = *bonuses.currentAvailableBonusList.front();
    const float maxTime = game().timer->getMaxTime();
    const float least = maxTime * bonus.getMinPercentageOfTotalTimeForMinTimeCalculations();
    const float most = maxTime * bonus.getMaxPercentageOfTotalTimeForMinTimeCalculations();
    bool isAnyBetweenWholeSeconds = false;
    // The place is drawn at random, so one draw could fall on a whole second by chance. Twenty
    // draws have to stay within the bounds, and at least one must have a fraction.
    for (int draw = 0; draw < 20; ++draw) {
        bonuses.removeCurrentBonus();
        bonuses.attachBonus(bonus);
        const float minTime = bonuses.minTimeInWhichToClearGridToGainBonus();
        EXPECT_GE(minTime, least);
        EXPECT_LE(minTime, most);
        isAnyBetweenWholeSeconds |= minTime != std::floor(minTime);
    }
    EXPECT_TRUE(isAnyBetweenWholeSeconds);
}

TEST_F(OlderGame, ScoreAndMoustacheFollowTheWorldsRank)
{
    start();
    EXPECT_EQ(ScoreManager::getMaxScorePerGrid(), 210);
    // The internal score keeps its fraction, while the statistics show whole points: 2.5 becomes
    // 2.
    game().scoreManager->setCurrentInternalGameScore(2.5f);
    EXPECT_EQ(stats().totalScore(), 2);

    EXPECT_EQ(MoustacheLength::getMoustacheLengthInCmAtStartOfWorld(MOVING_WORLD_ID), 500);
    stats().setNumGridsCleared(currentWorld().getTotalNumberOfGridsInWorld() / 5);
    EXPECT_FLOAT_EQ(game().getMoustachePercentageProgress(), 6);
    EXPECT_FLOAT_EQ(stats().moustacheLength(), 5);
}

TEST_F(OlderGame, EachRecordIsCelebratedOnceAndNoNarrowerOneAfterIt)
{
    logInWithFriends({{"Ann", 900}, {"Bob", 400}});
    Leaderboard& board = *LeaderboardsManager::getScoreLeaderboardForGameModeAndDifficultyLevel(
        GAME_MODE::STORY_MODE, DifficultyLevel::DEFAULT);
    board.overallAllTimeHighScore = PlatformScore{.value = 900};
    // Week and today share one value, so a score that beats one beats both and the wider scope has
    // to be named.
    board.overallThisWeekHighScore = board.overallTodayHighScore = PlatformScore{.value = 400};
    Settings::currentGameMode = GAME_MODE::STORY_MODE;

    HighScoreScreens records;
    std::vector<std::string> names;
    std::vector<TimeScope> scopes;
    // 300 beats nobody. 500 passes Bob and the week's 400. 600 passes nothing new, and today's
    // record is not brought up after the week's. 1000 passes Ann and the all-time 900, and 1100 is
    // silent again.
    for (const int score : {300, 500, 600, 1000, 1100}) {
        if (const auto beaten = records.claimFriend(score))
            names.push_back(beaten->firstName);
        if (const auto scope = records.claimLeaderboard(score))
            scopes.push_back(*scope);
    }
    EXPECT_THAT(names, testing::ElementsAre("Bob", "Ann"));
    EXPECT_THAT(scopes, testing::ElementsAre(TimeScope::WEEK, TimeScope::ALL_TIME));
}

TEST_F(OlderGame, AsksToPostAScoreOnlyNowAndThen)
{
    start();
    clearGrids(1);
    StatisticsManager::currentStatisticsManager->mergeAndSaveCurrentGameStatistics(stats());
    // Tries to post a score and returns the number of games since the player was last asked. A
    // rise by one means that no question came, and 0 after a higher count means that it did.
    const auto counterAfter = [](int score) {
        attemptToPostScoreOnFacebook(score, true);
        return FBShare::currentGamesWithoutPublishPermissionPromptCount();
    };
    EXPECT_EQ(counterAfter(500), 0) << "not after a first game";
    StatisticsManager::currentStatisticsManager->mergeAndSaveCurrentGameStatistics(stats());
    // Puts the count at 4. Scores of 500 and 200 take it to 5 and then 6 without a question, and
    // 201 brings it back to 0.
    FBShare::incrementGamesWithoutPublishPermissionPromptCount(4);
    EXPECT_EQ(counterAfter(500), 5);
    EXPECT_EQ(counterAfter(200), 6);
    EXPECT_EQ(counterAfter(201), 0);
}

TEST_F(OlderGame, OnlyAVideoWatchedToTheEndContinuesIt)
{
    scripted().ads.offerVideos(false);
    start();
    loseIntoAnOffer();
    tap("watchVideo");
    // The video was shown but not finished, so no grid may come. The count of videos shown proves
    // that the tap did start one.
    EXPECT_FALSE(runUntil([&] { return table.isGridWaiting(); }, 8));
    EXPECT_EQ(scripted().ads.videosShown, 1);

    scripted().ads.offerVideos();
    tapWhenReachable("ok");
    tapWhenReachable("watchVideo");
    awaitGrid();
    // The offer has to leave with the accepted choice, or it would lie over the continued game.
    EXPECT_FALSE(game().node().findComponent<ContinueGameOptionScreen>());
    clearGrids(1);
    EXPECT_EQ(overall().totalGamesPlayed(), 0);
}

TEST_F(OlderGame, AChoiceStillCountsWhenTheOfferHasGoneAndCostsNothing)
{
    InGameCurrencyGlobal::addToCurrency(100, CURRENCY_EARN_AND_USE_SOURCES::EARN_FREE_GIFT);
    start();
    const int wallet = InGameCurrencyGlobal::currentCurrencyCount();
    const auto loseTheOfferToo = [this] {
        loseIntoAnOffer();
        // Removes the offer's screen without a choice being made, then lets a frame pass so that
        // it is really gone. The game must cope with an answer that arrives after that.
        game().node().findComponent<ContinueGameOptionScreen>()->node().destroy();
        step();
    };
    loseTheOfferToo();
    game().onUserUsedCurrencyOptionToContinueGame();
    awaitGrid();
    EXPECT_EQ(InGameCurrencyGlobal::currentCurrencyCount(), wallet);

    loseTheOfferToo();
    game().onUserDeclinedToContinueGame();
    awaitGameOverPanel();
}

// Gives a fixed gift each time it is asked, whatever the real conditions would say, and returns
// its screen so that the game has something to wait for.
struct GenerousRewardManager : RewardManager {
    Node* showGiftRewardScreenIfPossible(Node& parent) const override
    {
        const FreeGift& gift = currentRewardManager->getGiftTypeForTypeId(GIFT_TYPE::FREE_SMALL_TOKEN_OF_APPRECIATION);
        Node& screen = instantiate(gift.getRewardScreenPrefabPath(), parent);
        screen.get<GiftScreen>()->setRewardContents(
            gift.getRewardContentsForPackId(REWARD_CONTENT_PACK_ID::FREE_GIFT_3_DIAMONDS));
        return &screen;
    }
};

TEST_F(OlderGame, AGiftComesBeforeTheGameOverPanel)
{
    sceneRoot().add<GenerousRewardManager>();
    start();
    const int wallet = InGameCurrencyGlobal::currentCurrencyCount();
    swipeWrong();
    await("accept");
    // Checked while the gift is open, so a panel that came at the same time would be noticed.
    EXPECT_FALSE(reachable("restart"));
    tapWhenReachable("accept");
    await("restart");
    EXPECT_GT(InGameCurrencyGlobal::currentCurrencyCount(), wallet);
    EXPECT_FALSE(game().node().findComponent<GiftScreen>());
}

TEST_F(OlderGame, CelebratesOnceAMoustacheThatStartedBeyondItsFullLength)
{
    world = ENDLESS_MIXED_WORLD_ID;
    start();
    EXPECT_THAT(dismissed, testing::IsEmpty());
    // Swipes directly instead of calling clearGrids, whose awaitGrid would dismiss the milestone
    // screen before it could be examined.
    table.swipe(table.rightAnswer());
    await("continue");
    EXPECT_TRUE(game().node().findComponent<MoustacheFullLengthMilestoneScreen>());
    tapWhenReachable("continue");
    awaitGrid();
    clearGrids(1);
    EXPECT_FALSE(game().node().findComponent<MoustacheFullLengthMilestoneScreen>());
}

TEST_F(OlderGame, ADeveloperSetsTheLevelAndWinsWithAnyColumn)
{
    sceneRoot().add<TestOpCombo>().levelNumToUse = 3;
    start();
    EXPECT_TRUE(showsText("LEVEL 3/"));
    for (int grid = 0; grid < 8; ++grid) {
        // Column 0 is swiped whatever the rule says. Eight such wins would normally raise the
        // level, so level 3 at the end shows that the setting holds.
        table.swipe({SwipeDirection::UP_TO_DOWN, 0});
        awaitGrid();
    }
    EXPECT_EQ(stats().numGridsCleared(), 8);
    EXPECT_EQ(game().levelNum(), 3);

    // The helper below does not decline an offer, so the count is set high to keep a continue
    // offer from coming before the panel.
    stats().numTimesContinueGameOptionShownToPlayer = 100;
    // Takes the correct row where the rule has one and still loses: with the override in place
    // columns win, rows do not.
    table.swipe({SwipeDirection::LEFT_TO_RIGHT, table.rightAnswer().correctRowNum().value_or(0)});
    awaitGameOverPanel();
}

TEST_F(OlderGame, ExplainsARowSwipedForAColumnRule)
{
    world = CIRCLES_WORLD_ID;
    auto& overrides = sceneRoot().add<TestOpCombo>();
    // Cheating is on unless it is switched off, and then a swipe would not be judged by the rule.
    overrides.cheatMode = false;
    overrides.isColumnOnly = true;
    start();
    table.swipe({SwipeDirection::LEFT_TO_RIGHT, 0});
    awaitGameOverPanel();
    run(2);
    EXPECT_TRUE(showsText("swipe the correct column and not the row"));
    EXPECT_THAT(overflowingTexts(), testing::IsEmpty());
}

/// Notes whether Mr. Bristlow was still at his game face when a score came in.
class WatchedScores : public ScriptedScoreService {
public:
    std::vector<bool> withGameFace;

    void reportScore(const std::string& leaderboardId, std::int64_t value) override
    {
        // Taken at the moment of the report and before passing it on, since the animation state
        // may have changed by the time the test looks.
        withGameFace.push_back(BaseGameManager::running->bristlowCharacterAnimationController->isRunningAnimations());
        ScriptedScoreService::reportScore(leaderboardId, value);
    }
};

TEST_F(OlderGame, MrBristlowTakesTheLossInBeforeTheGameIsReported)
{
    const auto scores = std::make_shared<WatchedScores>();
    // Exchanged before the start so that the reports of the whole game go to it.
    ports().services->scores = scores;
    start();
    clearGrids(2);
    swipeWrong();
    awaitGameOverPanel();
    // Each(false) also holds for an empty list, so the list must be shown to contain a report
    // first.
    EXPECT_THAT(scores->withGameFace, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(false)));
}

using EarliestGame = OlderGame;

TEST_F(EarliestGame, OpensWithTheFullMoustacheInTheLastWorldIgnoresCheatsAndContinuesByVideo)
{
    world = MOVING_WORLD_ID;
    sceneRoot().add<TestOpCombo>();
    scripted().ads.offerVideos();
    startEarlyGame();
    EXPECT_EQ(std::ranges::count(dismissed, "continue"), 1);
    // The override object is in the scene, but the early game starts at its own level 9
    // regardless.
    EXPECT_EQ(game().levelNum(), 9);
    clearGrids(3);

    loseIntoAnOffer();
    tap("watchVideo");
    awaitGrid();
    // The three grids cleared before the loss still count, so the video continued the game and did
    // not begin another.
    EXPECT_EQ(stats().numGridsCleared(), 3);
}

TEST_F(EarliestGame, IsPlayedFromLevelNineToGameOverAndExplainsOtherRulesOnce)
{
    startEarlyGame();
    EXPECT_TRUE(showsText("LEVEL 9"));
    EXPECT_EQ(ScoreManager::getMaxScorePerGrid(), 290);
    clearGrids(12);
    EXPECT_TRUE(showsText("LEVEL 11"));
    EXPECT_EQ(std::ranges::count(dismissed, "specialCaseOk"), 1);
    EXPECT_TRUE(PlayerPrefsX::GetBool(GameManager_old::getSpecialCaseHelpTextShownSaveKey()));

    swipeWrong();
    // An offer may or may not come before the end, so the wait accepts either one and the tap that
    // follows is optional.
    runUntil([&] { return reachable("noThanks") || IRunningGame::isInState(GAME_STATE::GAME_OVER); });
    run(1);
    table.tapIfReachable("noThanks");
    awaitGameOverPanel();
    EXPECT_GT(overall().highestScore(), 0);
}

TEST_F(EarliestGame, TheHelpPanelHoldsTheBlocksBackThroughAPause)
{
    upgrade(BOOSTER_TYPE::TIME_ADD_BOOST, 4);
    // Calls open and not startEarlyGame, because awaitGrid would dismiss the very help panel this
    // test needs.
    open(buildGameManagerOldScene);
    tapWhenReachable("start");
    // Answers grids until the help panel turns up. The second condition ends the loop when the
    // wait was ended by the panel or by its time limit, not by a waiting grid.
    while (runUntil([&] { return table.isGridWaiting() || reachable("specialCaseOk"); }) && table.isGridWaiting())
        table.swipe(table.rightAnswer());
    tap("pause");
    tap("resume");
    EXPECT_FALSE(runUntil([&] { return table.isGridWaiting(); }, 10));
    const Node& block = table.grid().blocks().front()->node();
    // The blocks exist behind the panel but are held at scale 0, so neither the pause nor the
    // resume may have started their entrance.
    EXPECT_EQ(block.scale().x, 0);
    tap("specialCaseOk");
    table.awaitGrid();
    EXPECT_EQ(block.scale().x, 1);
}

TEST_F(EarliestGame, HasNoTimeWithoutTheBooster)
{
    // Marks the help as already seen, so that its panel cannot hold up the game while the short
    // time runs out.
    PlayerPrefsX::SetBool(GameManager_old::getSpecialCaseHelpTextShownSaveKey(), true);
    open(buildGameManagerOldScene);
    tapWhenReachable("start");
    EXPECT_TRUE(runUntil([] { return IRunningGame::isInState(GAME_STATE::GAME_OVER); }, 20));
    EXPECT_LT(stats().totalTimePlayed(), 12);
}

TEST_F(EarliestGame, EndsOnTheFriendsBoardAloneWithNoGameOverPanelBeneathIt)
{
    // A friend with a single point is beaten by clearing one grid, which brings up the friends'
    // board at the end.
    logInWithFriends({{"Ann", 1}});
    startEarlyGame();
    clearGrids(1);
    swipeWrong();
    ASSERT_TRUE(runUntil([] { return ScreenChangeHandler::screenChangeHandler->getCurrentScreen() != nullptr; }));
    run(2);
    // A question may come before the board; it is declined if it is there.
    table.tapIfReachable("no");
    tapWhenReachable("close");
    run(2);
    EXPECT_TRUE(IRunningGame::isInState(GAME_STATE::GAME_OVER));
    EXPECT_FALSE(reachable("restart"));
}

TEST_F(EarliestGame, APlanEndsAndRefusesANegativeLevel)
{
    startEarlyGame();
    // This plan hands out one grid and is then at its end, which counts as the level-up. Asking
    // again must give nothing instead of running past the end.
    LevelInfo plan(3, 1);
    EXPECT_TRUE(plan.getNextGridCreationInfo());
    EXPECT_TRUE(plan.isLevelUp());
    EXPECT_FALSE(plan.getNextGridCreationInfo());
    EXPECT_THROW(LevelInfo(-1), std::logic_error);
}

} // namespace
} // namespace bristlow::legacy
