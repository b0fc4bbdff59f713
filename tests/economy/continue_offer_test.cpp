/*
 * Sets up a game's cleared grids, play time and diamonds, then checks which way of continuing the
 * manager offers. A decision depends on what was shown before, so show() does the bookkeeping of a
 * displayed offer and the next offer() is judged against it. Some tests go through restart() to
 * check what outlasts a launch.
 */
#include "economy/continue_offer/continue_game_option_manager.h"
#include "economy/economy_test.h"

namespace bristlow {
namespace {

using enum CONTINUE_GAME_OPTIONS;

class ContinueOfferTest : public EconomyTest {
protected:
    static ContinueGameOptionManager& manager() { return *ContinueGameOptionManager::currentContinueGameOptionManager; }
    CONTINUE_GAME_OPTIONS offer() { return manager().getContinueGameOptions(*game, *diamonds); }

    // Counts the showing in the game's statistics, then reports it to the manager together with
    // whether the option had a video.
    void show(CONTINUE_GAME_OPTIONS option)
    {
        ++game->numTimesContinueGameOptionShownToPlayer;
        manager().markContinueGameOptionScreenShownToUser(*game,
                                                          ContinueGameOptionManager::isVideoAdOptionEnabled(option));
    }
};

TEST_F(ContinueOfferTest, AFirstOfferNeedsFourGridsAndAWayToPay)
{
    earn(10);
    startGame(4);
    // With 10 in the wallet, 19 collected makes 29, one short of the 30 that a continue costs; 20
    // makes it exactly.
    diamonds->setInGameCurrencyCountScoreBased(19);
    EXPECT_EQ(offer(), NO_SHOW);
    diamonds->setInGameCurrencyCountScoreBased(20);
    EXPECT_EQ(offer(), CURRENCY_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE);

    diamonds->setInGameCurrencyCountScoreBased(0);
    scripted().ads.offerVideos();
    EXPECT_EQ(offer(), CURRENCY_NOT_AVAILABLE_REWARDED_VIDEO_AVAILABLE);
    game->setNumGridsCleared(3);
    EXPECT_EQ(offer(), NO_SHOW);
}

TEST_F(ContinueOfferTest, FurtherOffersAreBoughtAndThenShownWhereAVideoMayCome)
{
    earn(50);
    startGame(10);
    show(offer());
    EXPECT_EQ(offer(), NO_SHOW);

    // The upgrade alone brings no second offer: an ad network has to be present as well.
    booster(BOOSTER_TYPE::MULTIPLE_CONTINUE_GAME_OPTIONS_BOOST).unlockNextUpgrade(false);
    EXPECT_EQ(offer(), NO_SHOW);
    scripted().ads.present = true;
    EXPECT_EQ(offer(), CURRENCY_NOT_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE_FORCE_SHOW);
    show(offer());
    EXPECT_EQ(offer(), NO_SHOW);
}

TEST_F(ContinueOfferTest, APlayerWhoCanPaySeesTheVideoEverySecondOrThirdOfferAcrossRestarts)
{
    earn(30);
    scripted().ads.offerVideos();
    std::string history;
    for (int round = 0; round < 20; ++round) {
        startGame(10, 60);
        const auto option = offer();
        ASSERT_TRUE(ContinueGameOptionManager::isCurrencyOptionEnabled(option));
        history += option == CURRENCY_AVAILABLE_REWARDED_VIDEO_AVAILABLE ? 'V' : '-';
        show(option);
        endGame();
        restart();
    }
    // One or two offers without a video, then one with it: "-V--V" fits, while "VV" and "---" do
    // not.
    EXPECT_THAT(history, testing::MatchesRegex("(--?V)+-?-?"));
}

TEST_F(ContinueOfferTest, QuittingAtTheOfferDoesNotHoldTheNextOneBack)
{
    earn(30);
    startGame(40, 500);
    show(offer());
    // The game is left without endGame(), so its 40 grids and 500 seconds are not merged into the
    // statistics.
    step();
    restart();
    startGame(4, 20);
    EXPECT_NE(offer(), NO_SHOW);
}

TEST_F(ContinueOfferTest, TheWalletPaysFirst)
{
    earn(40);
    startGame(10);
    diamonds->setInGameCurrencyCountScoreBased(25);
    // Three payments of 30 from 40 and 25. The first takes the wallet to 10; the second takes that
    // 10 and 20 of the collected diamonds; the third finds 5 and stops at zero. The deductions are
    // thus 20 + 5 = 25.
    for (const auto& [wallet, collected] : {std::pair(10, 25), std::pair(0, 5), std::pair(0, 0)}) {
        ContinueGameOptionManager::useInGameCurrencyOptionToContinueGame(30, *diamonds);
        EXPECT_EQ(balance(), wallet);
        EXPECT_EQ(diamonds->currentInGameCurrencyCount(), collected);
    }
    EXPECT_EQ(diamonds->currentInGameCurrencyCountDeductions(), 25);
}

} // namespace
} // namespace bristlow
