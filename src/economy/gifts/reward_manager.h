// Holds the kinds of gift, and grants a pack that the player has accepted.
#pragma once

#include "economy/gifts/free_gift.h"
#include "engine/scene/component.h"

namespace bristlow {

class RewardManager : public Component {
public:
    static inline Handle<RewardManager> currentRewardManager;

    // Gifts are switched off in this edition: play is never interrupted for one.
    // Kept by design: nothing in the game calls it.
    const RewardContents* getRewardContentsIfAny() const { return nullptr; }
    // Kept by design: nothing in the game calls it.
    virtual Node* showGiftRewardScreenIfPossible(Node& /*parentContainerForGiftScreen*/) const { return nullptr; }

    FreeGift& getGiftTypeForTypeId(GIFT_TYPE type);
    /// Null unless the pack's kind of gift is due.
    const RewardContents* getRewardContentsForPackId(REWARD_CONTENT_PACK_ID id) const;

    // Kept by design: nothing in the game calls it.
    void markGiftWasOfferedWithContents(const RewardContents& contents);
    void onAcceptOfferButtonClick(const RewardContents& contents);
    /// Adds the pack to the wallet and the aid inventory.
    void markGiftWasAccepted(const RewardContents& contents) const;
    void markGiftWasDeclined(const RewardContents& contents) const;

protected:
    void onCreate() override;

private:
    RewardedVideoAdViewGiftOffer videoGift_;
    FreeGift freeGift_;
};

} // namespace bristlow
