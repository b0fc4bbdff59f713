// Presents a gift, grants it once accepted, and slides away. Its owner then removes it.
#pragma once

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class Button;
class ConfettiCelebration;
class Graphic;
struct RewardContents;

class GiftScreen : public Component {
public:
    static constexpr auto GIFT_REWARD_OFFER_SCREEN_CLOSE_NOTIFICATION = "GIFT_REWARD_OFFER_SCREEN_CLOSE_NOTIFICATION";

    // These two fill their parents when at rest.
    Handle<Node> textHeadingRectTransform;
    Handle<Node> contentRectTransform;
    /// A layout, which gets a cell for each reward.
    Handle<Node> rewardsContainer;
    /// They turn green on acceptance.
    std::vector<Handle<Graphic>> colorChangeGraphics;
    Handle<Node> claimedNotificationContainerGameObject;
    Handle<ConfettiCelebration> confettiCelebration;
    Handle<Button> acceptButton;
    Handle<Button> closeButton;

    /// A screen that starts without a pack shows the free hint, if that gift is due.
    void setRewardContents(const RewardContents* contents);

private:
    void onStart() override;
    void startUpAnimation();
    void setupScreenUIBasedOnRewardContents() const;
    void setButtonsInteractable(bool interactable) const;
    void onAcceptOfferButtonClick();
    void onCloseButtonClick();
    void acceptOffer();
    void acceptedAnimation();
    void declineOffer() const;
    void closeAnimation(float startDelay);

    const RewardContents* rewardContents_ = nullptr;
    Sequence entrance_;
    Routine buttonsReturn_;
    bool isAnswered_ = false;
};

// Their buttons are "accept" and "close".
Node& buildFreeGiftScreen(Node& parent);
Node& buildVideoGiftScreen(Node& parent);

} // namespace bristlow
