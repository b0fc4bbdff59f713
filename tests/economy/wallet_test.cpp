#include "economy/continue_offer/continue_game_option_manager.h"
#include "economy/economy_test.h"
#include "economy/upgrades/booster_effects.h"
#include "engine/core/random.h"
#include "engine/text/label.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/storage/z_player_prefs.h"

namespace bristlow {
namespace {

using WalletTest = EconomyTest;

TEST_F(WalletTest, TheBalanceAlwaysAgreesWithTheTotals)
{
    for (int round = 0; round < 60; ++round) {
        startGame();
        diamonds->setInGameCurrencyCountScoreBased(Random::range(0, 50));
        if (Random::range(0, 2) == 0 && ContinueGameOptionManager::isInGameCurrencyUseOptionAvailable(*diamonds))
            ContinueGameOptionManager::useInGameCurrencyOptionToContinueGame(
                BoosterEffects::getInGameCurrencyCostToContinueGame(), *diamonds);
        endGame();
        booster(Random::pick(EnumHelper::VALUES<BOOSTER_TYPE>)).unlockNextUpgrade(false);
        step();
        if (round % 10 == 9)
            restart();

        ASSERT_EQ(balance(), InGameCurrencyGlobal::totalFor(Source::EARN_IN_GAME) -
                                 InGameCurrencyGlobal::currencyCountUsedUpByPlayer());
    }
    EXPECT_GT(ZPlayerPrefs::GetInt("USE_CONTINUE_GAME"), 0);
    EXPECT_GT(ZPlayerPrefs::GetInt("USE_UNLOCK_UPGRADES"), 0);
}

TEST_F(WalletTest, NeitherGoesBelowZeroNorOverflows)
{
    earn(10);
    InGameCurrencyGlobal::deductFromCurrency(15, Source::USE_CONTINUE_GAME);
    EXPECT_EQ(ZPlayerPrefs::GetInt("IN_GAME_CURRENCY_COUNT_SAVE_KEY", -1), 0);
    EXPECT_EQ(InGameCurrencyGlobal::currencyCountUsedUpByPlayer(), 15);

    ZPlayerPrefs::SetInt("IN_GAME_CURRENCY_COUNT_SAVE_KEY", -7);
    step();
    restart();
    earn(3);
    EXPECT_EQ(balance(), 3);
    earn(std::numeric_limits<int>::max());
    EXPECT_EQ(balance(), std::numeric_limits<int>::max());
}

TEST_F(WalletTest, TheGamesCounterFollowsTheFlyingDiamond)
{
    startGame();
    const auto shown = [&] { return diamonds->countTextGUI->plainText(); };
    diamonds->setInGameCurrencyCountScoreBased(1);
    diamonds->setInGameCurrencyCountScoreBased(1);
    run(0.1f);
    EXPECT_EQ(shown(), "0");
    EXPECT_EQ(game->inGameCurrencyCollected(), 1);
    EXPECT_EQ(audio().timesPlayed(AudioManager::diamondDingClip), 1);

    diamonds->setInGameCurrencyCountScoreBased(2);
    EXPECT_EQ(shown(), "2") << "a new flight finishes the last one";
    EXPECT_TRUE(diamonds->currencyClaimedIndicatorContainer->isActive());
    const Node& indicator = *diamonds->currencyClaimedIndicatorContainer;
    run(0.4f);
    const Rect hovering = indicator.screenRect();
    run(0.18f);
    EXPECT_GT(indicator.screenRect().center().y, hovering.center().y);
    EXPECT_GT(indicator.screenRect().size().y, hovering.size().y / 4) << "it is still to be seen in flight";
    run(0.5f);
    EXPECT_FALSE(indicator.isActive());

    diamonds->addInGameCurrencyCountBonusBased(3);
    EXPECT_EQ(shown(), "5");
    diamonds->deductFromInGameCurrencyCount(9);
    EXPECT_EQ(shown(), "0");
    endGame();
    EXPECT_EQ(balance(), 0);
}

} // namespace
} // namespace bristlow
