/*
 * Plays whole rounds of earning and spending through the game, the gifts, the upgrades and the
 * store, then checks the balance against the totals kept for each source. Purchases are tried
 * whether or not the balance covers them, and restarts in between show that the figures survive a
 * reload. Two smaller tests pin the limits of the balance and the timing of the counter shown
 * during a game. The balance carries over from round to round, so a mistake in one round shows in
 * the checks that follow.
 */
#include "economy/continue_offer/continue_game_option_manager.h"
#include "economy/economy_test.h"
#include "economy/gifts/reward_manager.h"
#include "economy/store/power_up_shop_item.h"
#include "economy/store/store_screens.h"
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
    // Sources named USE_ count spending, so they are left out here; currencyCountUsedUpByPlayer()
    // stands for them in the check at the end of each round.
    const auto earned = [] {
        int sum = 0;
        for (const auto& source : EnumHelper::MEMBERS<Source>)
            if (!source.name.starts_with("USE_"))
                sum += InGameCurrencyGlobal::totalFor(source.value);
        return sum;
    };
    // The balance goes in first, because buy reads it back as before.front().
    const auto books = [] {
        std::vector<int> entries{balance()};
        for (const Source source : EnumHelper::VALUES<Source>)
            entries.push_back(InGameCurrencyGlobal::totalFor(source));
        return entries;
    };
    // A purchase that the balance cannot cover must leave every figure as it was.
    int refusals = 0;
    // A price equal to the balance counts as affordable: 30 against 30 must go through, 31 is
    // refused. The price is worked out before the purchase runs, so unlocking an upgrade cannot
    // change the figure compared.
    const auto buy = [&](int price, const std::function<void()>& purchase) {
        const auto before = books();
        purchase();
        step();
        if (price > before.front()) {
            ++refusals;
            EXPECT_EQ(books(), before);
            run(0.5f);
            tap("ok");
            run(0.5f);
        }
    };
    const REWARD_CONTENT_PACK_ID gifts[] = {REWARD_CONTENT_PACK_ID::FREE_GIFT_3_DIAMONDS,
                                            REWARD_CONTENT_PACK_ID::REWARDED_VIDEO_VIEW_OFFER_LEVEL1_25_DIAMONDS};

    for (int round = 0; round < 60; ++round) {
        startGame();
        diamonds->setInGameCurrencyCountScoreBased(Random::range(0, 50));
        if (Random::range(0, 2) == 0 && ContinueGameOptionManager::isInGameCurrencyUseOptionAvailable(*diamonds))
            ContinueGameOptionManager::useInGameCurrencyOptionToContinueGame(
                BoosterEffects::getInGameCurrencyCostToContinueGame(), *diamonds);
        ASSERT_GE(diamonds->currentInGameCurrencyCount(), 0);
        endGame();

        if (round % 3 == 0) {
            const REWARD_CONTENT_PACK_ID id = Random::pick(gifts);
            // One pack id is looked up under both gift types, and a type that does not hold it
            // gives null and is skipped.
            for (const GIFT_TYPE kind :
                 {GIFT_TYPE::FREE_SMALL_TOKEN_OF_APPRECIATION, GIFT_TYPE::REWARDED_VIDEO_VIEW_OFFER})
                if (const RewardContents* pack =
                        RewardManager::currentRewardManager->getGiftTypeForTypeId(kind).getRewardContentsForPackId(id))
                    RewardManager::currentRewardManager->markGiftWasAccepted(*pack);
        }

        BaseBooster& upgrade = booster(Random::pick(EnumHelper::VALUES<BOOSTER_TYPE>));
        if (const Upgrade* next = upgrade.getNextUpgradeToBeUnlocked())
            buy(next->costInGameCurrency, [&] { upgrade.unlockNextUpgrade(false); });

        Node& shop = instantiate(buildAidStoreScreen, sceneRoot());
        step();
        const auto items = shop.findComponents<BasePowerUpShopItem>();
        // The index needs a range that leaves out its upper bound. The item belongs to the shop,
        // so the purchase must be over before the shop is destroyed.
        BasePowerUpShopItem& aid = *items[Random::range(0, static_cast<int>(items.size()))];
        const int units = Random::range(1, 4);
        buy(units * aid.getCost(), [&] { aid.addPowerUp(units, false); });
        shop.destroy();
        step();

        // Rounds 9, 19 and so on up to 59 restart before the checks below, so those compare
        // reloaded figures.
        if (round % 10 == 9)
            restart();
        ASSERT_GE(balance(), 0);
        ASSERT_EQ(balance(), earned() - InGameCurrencyGlobal::currencyCountUsedUpByPlayer());
    }
    // Without a refusal, the comparison inside buy would never have run; the keys below likewise
    // prove that each way to earn or spend was taken at least once.
    EXPECT_GT(refusals, 0);
    for (const char* key : {"EARN_FREE_GIFT", "EARN_FREE_GIFT_REWARDED_VIDEO_VIEW", "USE_CONTINUE_GAME",
                            "USE_UNLOCK_UPGRADES", "USE_POWERUP_BOUGHT_IN_STORE"})
        EXPECT_GT(ZPlayerPrefs::GetInt(key), 0) << key;
}

TEST_F(WalletTest, NeitherGoesBelowZeroNorOverflows)
{
    earn(10);
    // Taking 15 from 10 stops the balance at 0, yet the spent total records the full 15. The
    // default of -1 tells a missing key from a stored zero.
    InGameCurrencyGlobal::deductFromCurrency(15, Source::USE_CONTINUE_GAME);
    EXPECT_EQ(ZPlayerPrefs::GetInt("IN_GAME_CURRENCY_COUNT_SAVE_KEY", -1), 0);
    EXPECT_EQ(InGameCurrencyGlobal::currencyCountUsedUpByPlayer(), 15);

    // A negative balance already in storage counts as zero after the restart: earning 3 gives 3,
    // not -4.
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
    // The argument is the running total, not an amount to add: passing 1 twice collects one
    // diamond and plays one sound.
    diamonds->setInGameCurrencyCountScoreBased(1);
    run(0.1f);
    EXPECT_EQ(shown(), "0");
    EXPECT_EQ(game->inGameCurrencyCollected(), 1);
    EXPECT_EQ(audio().timesPlayed(AudioManager::diamondDingClip), 1);

    diamonds->setInGameCurrencyCountScoreBased(2);
    EXPECT_EQ(shown(), "2") << "a new flight finishes the last one";
    EXPECT_TRUE(diamonds->currencyClaimedIndicatorContainer->isActive());
    const Node& indicator = *diamonds->currencyClaimedIndicatorContainer;
    run(0.3f);
    // Held by value, since the indicator moves on and a reference would compare its anchors with
    // themselves.
    const Anchors hovering = indicator.anchors();
    EXPECT_LT(indicator.scale().x, 0.9f) << "it shrinks while it hovers";
    run(0.15f);
    EXPECT_EQ(indicator.anchors(), hovering);
    run(0.15f);
    EXPECT_NE(indicator.anchors(), hovering);
    EXPECT_NEAR(indicator.scale().x, 0, 0.01f) << "and is gone before it flies";
    run(0.5f);
    EXPECT_FALSE(indicator.isActive());

    // Bonuses add to the count, 2 + 3 = 5, and show without a flight. Taking 9 from 5 leaves 0, so
    // ending the game adds nothing to the balance.
    diamonds->addInGameCurrencyCountBonusBased(3);
    EXPECT_EQ(shown(), "5");
    diamonds->deductFromInGameCurrencyCount(9);
    EXPECT_EQ(shown(), "0");
    endGame();
    EXPECT_EQ(balance(), 0);
}

} // namespace
} // namespace bristlow
