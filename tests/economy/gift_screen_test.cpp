/*
 * Opens gift screens from the path their gift names and follows them through accepting, paying and
 * closing. present() hands the screen a pack, or null to leave the choice to the gift, counts the
 * closing notifications and waits until the screen has come in. What was granted is read from the
 * statistics and the wallet, not from the screen.
 */
#include "economy/economy_test.h"
#include "economy/gifts/gift_screen.h"
#include "economy/gifts/reward_manager.h"
#include "engine/text/label.h"
#include "foundation/notifications/notification_center.h"

namespace bristlow {
namespace {

using enum GIFT_TYPE;

class GiftScreenTest : public EconomyTest {
protected:
    static FreeGift& gift(GIFT_TYPE type) { return RewardManager::currentRewardManager->getGiftTypeForTypeId(type); }

    GiftScreen& present(GIFT_TYPE type, const RewardContents* pack = nullptr)
    {
        auto& screen = *instantiate(gift(type).getRewardScreenPrefabPath(), sceneRoot()).get<GiftScreen>();
        screen.setRewardContents(pack);
        SynchronousNotificationCenter::registerForNotification(
            *this, GiftScreen::GIFT_REWARD_OFFER_SCREEN_CLOSE_NOTIFICATION, [this] { ++closings; });
        run(1.1f);
        return screen;
    }

    // Closing notifications heard so far; a screen that closed twice would show up here as 2.
    int closings = 0;
};

TEST_F(GiftScreenTest, TheFreeHintIsGrantedOnceAndTheScreenThenLeaves)
{
    present(FREE_SMALL_TOKEN_OF_APPRECIATION);
    EXPECT_TRUE(showsText("Hint"));
    tap("accept");
    run(1.5f);
    tap("close");
    // A second acceptance straight after the close tap must grant nothing more: one hint to start
    // with and one from the gift make 2.
    gift(FREE_SMALL_TOKEN_OF_APPRECIATION).onAcceptOfferButtonClick();
    run(1.2f);
    // The screen is still there 1.2 seconds after the tap and has gone once 2 more have passed.
    EXPECT_EQ(closings, 0);
    run(2);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(statistics().getNumPowerUpsAvailableToUse(POWERUP_TYPE::TWO_HINT), 2);
}

TEST_F(GiftScreenTest, AnAbandonedVideoPaysNothingAndMayBeTriedAgain)
{
    // The video starts but is not watched to its end.
    scripted().ads.offerVideos(false);
    present(REWARDED_VIDEO_VIEW_OFFER,
            gift(REWARDED_VIDEO_VIEW_OFFER)
                .getRewardContentsForPackId(REWARD_CONTENT_PACK_ID::REWARDED_VIDEO_VIEW_OFFER_LEVEL1_25_DIAMONDS));
    tap("accept");
    run(1);
    tap("ok");
    run(0.5f);
    EXPECT_EQ(balance(), 0);

    // No new screen is opened: the accept button of the same one must work again after the message
    // is dismissed.
    scripted().ads.offerVideos();
    tap("accept");
    run(0.5f);
    // Counts by source, which also proves that the diamonds were booked as a video reward.
    EXPECT_EQ(InGameCurrencyGlobal::totalFor(Source::EARN_FREE_GIFT_REWARDED_VIDEO_VIEW), 25);
}

TEST_F(GiftScreenTest, ShowsAPackCellByCellAndNothingOfAMixOrAnEmptyOrOverfullPack)
{
    using enum REWARD_CONTENT_TYPE;
    using enum POWERUP_TYPE;
    const struct {
        // Four aids fill the screen. A pack with five entries, one with none, or a mix with
        // diamonds leaves it empty rather than partly filled.
        RewardContents pack;
        std::vector<std::string> texts;
    } packs[]{
        {{.rewardContentType = DIAMONDS_ONLY, .diamondsCurrencyCount = 3}, {"3", "DIAMONDS"}},
        {{.rewardContentType = POWERUPS_ONLY,
          .powerupCounts = {{TWO_SWIPE, 1}, {TIME_FREEZE, 2}, {TWO_HINT, 3}, {TIME_ADD, 4}}},
         {"1", "Chances", "2", "Freeze", "3", "Hint", "4", "Extra Time"}},
        {{.rewardContentType = DIAMONDS_AND_POWERUP_COMBO,
          .diamondsCurrencyCount = 5,
          .powerupCounts = {{TWO_HINT, 1}}},
         {}},
        {{.rewardContentType = POWERUPS_ONLY}, {}},
        {{.rewardContentType = POWERUPS_ONLY,
          .powerupCounts = {{TWO_SWIPE, 1}, {TIME_FREEZE, 1}, {TWO_HINT, 1}, {TIME_ADD, 1}, {TWO_HINT, 1}}},
         {}},
    };
    for (const auto& [pack, texts] : packs) {
        SCOPED_TRACE(texts.size());
        GiftScreen& screen = present(REWARDED_VIDEO_VIEW_OFFER, &pack);
        std::vector<std::string> shown;
        // Reads the labels two levels down, cell by cell, so the order of cells and of count
        // before name is checked too. A pack that is not shown gives an empty list.
        for (const Node* cell : screen.rewardsContainer->children())
            for (const Node* part : cell->children())
                if (const Label* label = part->get<Label>())
                    shown.push_back(label->plainText());
        EXPECT_EQ(shown, texts);
        // Removed before the next pack, so that two screens do not stand over each other.
        screen.node().destroy();
    }
}

TEST_F(GiftScreenTest, AScreenWithoutAPackCanStillBeClosed)
{
    // Having just been offered, the gift is not due, and the null pack that showed a hint in the
    // first test now shows none.
    gift(FREE_SMALL_TOKEN_OF_APPRECIATION).markGiftWasOffered();
    present(FREE_SMALL_TOKEN_OF_APPRECIATION);
    EXPECT_FALSE(showsText("Hint"));
    tap("accept");
    run(1.1f);
    tap("close");
    run(1.1f);
    EXPECT_EQ(closings, 1);
}

} // namespace
} // namespace bristlow
