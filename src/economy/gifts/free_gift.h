// The two kinds of gift. Each knows when it is due again, which pack to show, and how the player earns it.
#pragma once

#include "economy/gifts/reward_contents.h"
#include "engine/core/date_time.h"
#include "engine/core/handle.h"

namespace bristlow {

struct GiftPacing;

/// A small token, there for the taking.
class FreeGift : public Trackable {
public:
    static constexpr auto GIFT_REWARD_OFFER_ACCEPTED_BY_USER_NOTIFICATION =
        "GIFT_REWARD_OFFER_ACCEPTED_BY_USER_NOTIFICATION";

    FreeGift();
    virtual ~FreeGift() = default;

    GIFT_TYPE giftType() const { return giftType_; }
    virtual bool shouldGiftBeOffered() const;
    /// Draws a pack.
    // Kept by design: nothing in the game calls it.
    virtual const RewardContents& getRewardContentsToDisplayOffer() const;
    virtual std::string getRewardScreenPrefabPath() const;
    /// Posts the notification above once the player has earned the gift.
    virtual void onAcceptOfferButtonClick();
    /// Null for a pack of the other kind.
    const RewardContents* getRewardContentsForPackId(REWARD_CONTENT_PACK_ID id) const;

    /// Draws how much must be played before the next offer, and saves it.
    void markGiftWasOffered();
    // Until these are called, a gift is due as if it had never been offered.
    // Kept by design: nothing in the game calls it.
    void retreiveSavedLastOfferValues();
    // Kept by design: nothing in the game calls it.
    void retreiveSavedNextOfferValues();

protected:
    FreeGift(GIFT_TYPE giftType, const GiftPacing& pacing);

private:
    void setLastOfferValues();
    void saveLastOfferedValues() const;
    void setNextOfferValues();
    void saveNextOfferValues() const;
    std::string getKey(const char* suffix) const;

    GIFT_TYPE giftType_;
    const GiftPacing& pacing_;

    double timePlayedWhenGiftWasLastOffered_ = 0;
    int numGridsWhenGiftWasLastOffered_ = 0;
    int numGamesWhenGiftWasLastOffered_ = 0;
    DateTime dateTimeWhenGiftWasLastOffered_ = DateTime::earliest();

    float minTimePlayedInGameBeforeGiftIsNextOffered_ = 0;
    int minNumGridsBeforeGiftIsNextOffered_ = 0;
    int minNumGamesBeforeGiftIsNextOffered_ = 0;
    float minTimeIntervalBetweenOffersBeforeGiftIsNextOffered_ = 0;
};

/// A larger gift for watching a video. Its packs grow with the number of them accepted.
class RewardedVideoAdViewGiftOffer final : public FreeGift {
public:
    RewardedVideoAdViewGiftOffer();

    bool shouldGiftBeOffered() const override;
    // Kept by design: nothing in the game calls it.
    const RewardContents& getRewardContentsToDisplayOffer() const override;
    std::string getRewardScreenPrefabPath() const override;
    void onAcceptOfferButtonClick() override;

private:
    void rewardedVideoAdViewingComplete();
};

} // namespace bristlow
