/*
 * Routes a pack to the kind of gift it belongs to, and turns an accepted pack into diamonds and
 * power-ups. Nothing here checks on acceptance that the gift was earned: callers must wait for the
 * gift's notification first.
 */
#include "economy/gifts/reward_manager.h"

#include "economy/wallet/in_game_currency_global.h"
#include "stats/statistics_manager.h"

namespace bristlow {

void RewardManager::onCreate()
{
    currentRewardManager = this;
}

FreeGift& RewardManager::getGiftTypeForTypeId(GIFT_TYPE type)
{
    // Any type other than the video gift's falls to the free gift.
    return type == videoGift_.giftType() ? videoGift_ : freeGift_;
}

const RewardContents* RewardManager::getRewardContentsForPackId(REWARD_CONTENT_PACK_ID id) const
{
    // The array's type is spelled out because the two addresses differ in type. The video gift is
    // asked first, and a pack counts only if its own gift is due.
    for (const FreeGift* gift : std::array<const FreeGift*, 2>{&videoGift_, &freeGift_})
        if (const RewardContents* pack = gift->getRewardContentsForPackId(id); pack && gift->shouldGiftBeOffered())
            return pack;
    return nullptr;
}

void RewardManager::markGiftWasOfferedWithContents(const RewardContents& contents)
{
    getGiftTypeForTypeId(contents.giftType).markGiftWasOffered();
}

void RewardManager::onAcceptOfferButtonClick(const RewardContents& contents)
{
    getGiftTypeForTypeId(contents.giftType).onAcceptOfferButtonClick();
}

void RewardManager::markGiftWasAccepted(const RewardContents& contents) const
{
    using enum CURRENCY_EARN_AND_USE_SOURCES;
    const bool wasForVideo = contents.giftType == GIFT_TYPE::REWARDED_VIDEO_VIEW_OFFER;
    // There is no branch on the type of content, so a pack's diamonds and power-ups are both
    // credited, whatever it is labelled.
    InGameCurrencyGlobal::addToCurrency(contents.diamondsCurrencyCount,
                                        wasForVideo ? EARN_FREE_GIFT_REWARDED_VIDEO_VIEW : EARN_FREE_GIFT);

    StatisticsManager& statistics = *StatisticsManager::currentStatisticsManager;
    statistics.getShopStatistics().powerUpEarnedThroughGift(contents.powerupCounts);
    statistics.getAnalyticStatistics().giftOfferAccepted(contents.giftType);
}

void RewardManager::markGiftWasDeclined(const RewardContents& contents) const
{
    StatisticsManager::currentStatisticsManager->getAnalyticStatistics().giftOfferDeclined(contents.giftType);
}

} // namespace bristlow
