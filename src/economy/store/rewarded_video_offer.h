// A few diamonds for watching a video. The more the player has played since the last one, the sooner it returns.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

class Button;
class Label;

namespace RewardedVideoInGameCurrencyOffer {

/// 2, 3, 4, and round again.
int currentOfferValueToBeShown();
bool isRewardedVideoInGameCurrencyOfferEnabled();
/// Pays the diamonds and starts the wait.
void rewardedVideoOfferCompleted(int offerValue);

} // namespace RewardedVideoInGameCurrencyOffer

class RewardedVideoInGameCurrencyOfferGUI : public Component {
public:
    Handle<Button> videoAdButton;
    /// Dimmed while there is no offer.
    Handle<Node> parentContainer;
    Handle<Label> videoAdExlplanationText;

    void toggleEnableDisableOffer();

private:
    void onCreate() override;
    void onEnable() override { toggleEnableDisableOffer(); }
    void onRewardedVideoAdButtonTap();

    int currentOfferValueShown_ = 0;
    bool isOfferEnabled_ = false;
};

} // namespace bristlow
