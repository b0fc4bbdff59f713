/*
 * Buys booster steps without playing and checks prices, progress, saved state, notifications and
 * texts. Steps are paid for with diamonds earned for the purpose, and restart() shows whether a
 * purchase or a saved entry survives a new launch. The effects are then read through
 * BoosterEffects, as numbers rather than in a game.
 */
#include "economy/economy_test.h"
#include "economy/upgrades/booster_effects.h"
#include "engine/text/label.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/storage/z_player_prefs.h"

namespace bristlow {
namespace {

using testing::ElementsAre;
using enum BOOSTER_TYPE;

class BoostersTest : public EconomyTest {
protected:
    /// Buys all that is on sale, and returns the prices paid.
    static std::vector<int> buyOut(BOOSTER_TYPE type)
    {
        std::vector<int> prices;
        // Each unlock moves the booster on to its next step, and a null pointer ends the loop.
        // Earning exactly the price each time keeps the balance where it was.
        while (const Upgrade* next = booster(type).getNextUpgradeToBeUnlocked()) {
            prices.push_back(next->costInGameCurrency);
            earn(next->costInGameCurrency);
            booster(type).unlockNextUpgrade(false);
        }
        return prices;
    }
};

TEST_F(BoostersTest, ProgressRunsOverTheStepsOnSale)
{
    for (const BOOSTER_TYPE type : EnumHelper::VALUES<BOOSTER_TYPE>) {
        SCOPED_TRACE(nameOf(type));
        BaseBooster& each = booster(type);
        EXPECT_EQ(each.getPercentageCompletedBoost(), 0);
        EXPECT_THAT(buyOut(type), testing::SizeIs(each.getTotalUpgradesCount()));
        // A booster that is not on sale stays at 0 even though nothing is left to buy.
        EXPECT_EQ(each.getPercentageCompletedBoost(), each.isOnSale() ? 100 : 0);
    }
}

TEST_F(BoostersTest, StepsThatBringNothingAreSkipped)
{
    // One price means one step sold. The lives booster below sells none, so its list is empty.
    EXPECT_THAT(buyOut(DIAMONDS_PER_NUM_GRIDS_BOOST), ElementsAre(2500));
    EXPECT_THAT(buyOut(INCREASE_TIME_ADDED_IN_TIME_ADD_AID_BOOST), ElementsAre(50, 100, 250));
    EXPECT_THAT(buyOut(FREE_UNITS_OF_HINT_AID_PER_GAME_BOOST), ElementsAre(1000));
    EXPECT_THAT(buyOut(INCREASE_NUM_LIVES_PER_GAME_BOOST), ElementsAre());
    EXPECT_EQ(balance(), 0);
}

TEST_F(BoostersTest, ASavedStepIsHonouredEvenIfUnsoldOrFromAnotherDevice)
{
    // The key joins the booster's name, the step's name and a suffix. The lives entry ends its
    // value in "_UNLOCKED", whereas the diamond entry carries a device name in both key and value;
    // both forms must be understood.
    const std::string lives = "INCREASE_NUM_LIVES_PER_GAME_BOOST_UPGRADE_3";
    ZPlayerPrefs::SetString("INCREASE_NUM_LIVES_PER_GAME_BOOST_" + lives + "_UPGRADE_UNLOCKED_SAVE_KEY_SUFFIX",
                            lives + "_UNLOCKED");
    const std::string factor = "DIAMONDS_MULTIPLIER_BOOST_UPGRADE_3_0_x";
    ZPlayerPrefs::SetString("DIAMONDS_MULTIPLIER_" + factor + "_simulated-device_UPGRADE_UNLOCKED_SAVE_KEY_SUFFIX",
                            factor + "_simulated-device");
    step();
    restart();

    EXPECT_EQ(BoosterEffects::getNumLivesAtStartOFGame(), 3);
    EXPECT_EQ(BoosterEffects::getDiamondMultiplier(), 3);
    // The saved 3x step counts as reached although 2x was never bought, so only the prices of 4x
    // and 5x remain.
    EXPECT_THAT(buyOut(DIAMONDS_MULTIPLIER), ElementsAre(1000, 2500));
}

TEST_F(BoostersTest, APurchaseIsAllOrNothing)
{
    std::vector<BOOSTER_TYPE> changed;
    SynchronousNotificationCenter::registerForNotification(
        *this, BaseBooster::UPGRADE_IN_USE_CHANGED_NOTIFICATION, [&](const Notification& notification) {
            changed.push_back(notification.get<BOOSTER_TYPE>(BaseBooster::UPGRADE_CHANGED_BOOSTER_TYPE_KEY));
        });
    // One diamond short of the price of 25, so the first attempt must fail without a commit or a
    // change of balance.
    earn(24);
    step();
    // Read after a step, so that the commit for the earned diamonds is already included.
    const int commits = saveFile().commits;
    booster(SCORE_MULTIPLIER_BOOST).unlockNextUpgrade(true);
    run(1);
    EXPECT_TRUE(showsText("enough diamonds"));
    EXPECT_EQ(saveFile().commits, commits);
    EXPECT_EQ(balance(), 24);

    earn(1);
    booster(SCORE_MULTIPLIER_BOOST).unlockNextUpgrade(true);
    step();
    // The last diamond and the purchase fall into the same step and must be saved together, in a
    // single commit.
    EXPECT_EQ(saveFile().commits, commits + 1);
    // A single entry also proves that the failed attempt announced nothing.
    EXPECT_THAT(changed, ElementsAre(SCORE_MULTIPLIER_BOOST));
    restart();
    EXPECT_EQ(balance(), 0);
    EXPECT_EQ(BoosterEffects::getScoreMultiplier(), 1.5f);
}

TEST_F(BoostersTest, EveryStepHasItsTexts)
{
    for (BaseBooster& each : BoosterManager::currentBoosterManager->allAvailableBoosters()) {
        for (const Upgrade& upgrade : each.availableUpgrades()) {
            // Marks the step directly, with no payment, and then makes it the current one so that
            // the texts describe it.
            each.markUpgradeAsUnlocked(upgrade);
            each.assignCurrentUpgradeInUse();
            const std::string texts =
                plainTextOf(each.getTitleGUIText() + each.getCurrentValueGUIText() +
                            each.getFormattedExplanationGUIText() + each.extractNextUpgradeInfoText(upgrade));
            // A "{" would be a placeholder left unfilled, and a "<" would be markup that
            // plainTextOf() did not remove.
            EXPECT_EQ(texts.find_first_of("{<"), std::string::npos) << texts;
        }
    }
}

TEST_F(BoostersTest, TextsShowWhatAStepMeansRatherThanItsQuantity)
{
    const auto row = [](BOOSTER_TYPE type) {
        // Joins the current value and the next step, so that one comparison covers both texts.
        return plainTextOf(booster(type).getCurrentValueGUIText() + " / " + booster(type).getNextUpgradeInfoGUIText());
    };
    using testing::StrCaseEq;
    EXPECT_THAT(row(SCORE_MULTIPLIER_BOOST), StrCaseEq("Multiplier: 1.0x / Next: 1.5x the points"));
    EXPECT_THAT(row(REDUCE_COST_OF_TIME_FREEZE_AID_BOOST), StrCaseEq("Price: 20 diamonds / Next: 16 diamonds"));
    EXPECT_THAT(row(MULTIPLE_CONTINUE_GAME_OPTIONS_BOOST), StrCaseEq("Continues: 1 per game / Next: 2 per game"));
    // With all steps bought the price has fallen from 30 to 6, and the text for the next step says
    // so instead of naming a price.
    buyOut(REDUCE_COST_TO_CONTINUE_GAME_BOOST);
    EXPECT_THAT(row(REDUCE_COST_TO_CONTINUE_GAME_BOOST), StrCaseEq("Price: 6 diamonds / Fully upgraded"));
}

} // namespace
} // namespace bristlow
