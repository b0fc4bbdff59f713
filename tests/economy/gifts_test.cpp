/*
 * Checks the rules behind the gifts without their screens: when a gift is due again, which packs
 * it draws from and when its contents are paid out. Play is simulated with whole games that are
 * merged into the statistics, and waiting by moving the device's clock. A gift that isn't due
 * shows itself by a null pack or by shouldGiftBeOffered().
 */
#include "economy/economy_test.h"
#include "economy/gifts/reward_manager.h"
#include "foundation/notifications/notification_center.h"

#include <set>

namespace bristlow {
namespace {

using testing::ElementsAre;
using enum REWARD_CONTENT_PACK_ID;

class GiftsTest : public EconomyTest {
protected:
    static RewardManager& rewards() { return *RewardManager::currentRewardManager; }
    static FreeGift& freeGift() { return rewards().getGiftTypeForTypeId(GIFT_TYPE::FREE_SMALL_TOKEN_OF_APPRECIATION); }
    static FreeGift& videoGift() { return rewards().getGiftTypeForTypeId(GIFT_TYPE::REWARDED_VIDEO_VIEW_OFFER); }

    // Gathers the distinct packs from repeated random draws. Were six packs equally likely, the
    // chance of missing a given one in 400 draws would be (5/6)^400, which is practically nil.
    static std::set<int> packsDrawn(const FreeGift& gift)
    {
        std::set<int> ids;
        for (int draw = 0; draw < 400; ++draw)
            ids.insert(static_cast<int>(gift.getRewardContentsToDisplayOffer().rewardContentPackId));
        return ids;
    }

    // Each game adds 20 grids and 130 seconds, so five of them come to 100 grids and 650 seconds.
    void playGames(int count)
    {
        for (int i = 0; i < count; ++i) {
            startGame(20, 130);
            endGame();
        }
    }
};

TEST_F(GiftsTest, AGiftIsDueAgainOnlyAfterEnoughPlay)
{
    const RewardContents* pack = rewards().getRewardContentsForPackId(FREE_GIFT_3_DIAMONDS);
    ASSERT_NE(pack, nullptr);
    rewards().markGiftWasOfferedWithContents(*pack);
    playGames(3);
    restart();
    // Read back from the save, so that the wait is measured from the offer made before the
    // restart.
    freeGift().retreiveSavedLastOfferValues();
    freeGift().retreiveSavedNextOfferValues();
    // Three games, or 60 grids and 390 seconds, are not enough; the two that follow make the gift
    // due.
    EXPECT_EQ(rewards().getRewardContentsForPackId(FREE_GIFT_3_DIAMONDS), nullptr);
    playGames(2);
    EXPECT_TRUE(freeGift().shouldGiftBeOffered());
}

TEST_F(GiftsTest, AVideoGiftAlsoWaitsForTheClockAndForAVideo)
{
    EXPECT_FALSE(videoGift().shouldGiftBeOffered());
    scripted().ads.offerVideos();
    videoGift().retreiveSavedLastOfferValues();
    EXPECT_TRUE(videoGift().shouldGiftBeOffered()) << "a date that was never saved is not in the future";

    videoGift().markGiftWasOffered();
    // 21 games are 420 grids and 2730 seconds, plenty of play, so that the clock alone holds the
    // gift back: 11 hours are too few, 15 suffice.
    playGames(21);
    device().now = device().now + std::chrono::hours(11);
    EXPECT_FALSE(videoGift().shouldGiftBeOffered());
    device().now = device().now + std::chrono::hours(4);
    EXPECT_TRUE(videoGift().shouldGiftBeOffered());
}

TEST_F(GiftsTest, VideoPacksGrowWithTheGiftsAccepted)
{
    EXPECT_THAT(packsDrawn(freeGift()), ElementsAre(0, 10, 20, 30, 40));
    // The counts lie on both sides of each change: 5 and 6, 15 and 16, 30 and 31. From 31 on the
    // last set applies.
    const std::pair<int, std::set<int>> levels[] = {
        {5, {41, 42, 43, 44, 45}},  {6, {46, 47, 48, 49, 50, 51}}, {15, {46, 47, 48, 49, 50, 51}},
        {16, {52, 53, 54, 55, 56}}, {30, {52, 53, 54, 55, 56}},    {31, {57, 58, 59, 60, 61}},
    };
    for (const auto& [accepted, packs] : levels) {
        // The count is written directly, which spares the test from accepting that many gifts.
        statistics().getAnalyticStatistics().giftOfferAcceptedCount.set(videoGift().giftType(), accepted);
        EXPECT_EQ(packsDrawn(videoGift()), packs) << accepted;
    }
}

TEST_F(GiftsTest, AGiftIsGrantedOnceItIsEarned)
{
    const RewardContents* onOffer = nullptr;
    // Takes the part of the gift screen: the contents are granted when the gift reports
    // acceptance, not when the button is clicked.
    SynchronousNotificationCenter::registerForNotification(*this,
                                                           FreeGift::GIFT_REWARD_OFFER_ACCEPTED_BY_USER_NOTIFICATION,
                                                           [&] { rewards().markGiftWasAccepted(*onOffer); });
    const auto accept = [&](const FreeGift& gift, REWARD_CONTENT_PACK_ID id) {
        // Has to be set before the click, because the handler above dereferences it and may run
        // during the call.
        onOffer = gift.getRewardContentsForPackId(id);
        rewards().onAcceptOfferButtonClick(*onOffer);
        run(2);
    };

    accept(freeGift(), FREE_GIFT_1_TWO_HINTS_TIME_POWERUP);
    EXPECT_EQ(statistics().getNumPowerUpsAvailableToUse(POWERUP_TYPE::TWO_HINT), 2);

    scripted().ads.offerVideos(false);
    // The unfinished video pays nothing; the same pack pays its 50 once a video is completed.
    accept(videoGift(), REWARDED_VIDEO_VIEW_OFFER_LEVEL2_50_DIAMONDS);
    EXPECT_EQ(balance(), 0);
    scripted().ads.offerVideos(true);
    accept(videoGift(), REWARDED_VIDEO_VIEW_OFFER_LEVEL2_50_DIAMONDS);
    EXPECT_EQ(InGameCurrencyGlobal::totalFor(Source::EARN_FREE_GIFT_REWARDED_VIDEO_VIEW), 50);
}

} // namespace
} // namespace bristlow
