// Directs the start-up sequence: the frame, the ribbons and Mr. Bristlow, the title, the icons, and last the
// play button, the diamonds and the news. Each step begins when the one before it ends.
#pragma once

#include "engine/scene/component.h"

#include <string>

namespace bristlow {

class BristlowCharacterOverallAnimationController;
class CurrencyCountContainerAnimation;
class FaceAnimations;
class FacebookLoginInviteButton;
class Label;
class NewsTickerManager;
class OpeningScreenMovementAnimation;
class PlayButtonAnimation;
class StartScreenIconContainerAnimation;
class StartUpCanvasAnimation;
class StrokedDecorationAnimation;

class StartUpAnimationEventHandler : public Component {
public:
    Handle<StartUpCanvasAnimation> startCanvasAnimator;
    Handle<PlayButtonAnimation> playButtonAnimation;
    Handle<StrokedDecorationAnimation> strokeDecorationAnimator;
    Handle<OpeningScreenMovementAnimation> bristlowCharacterOpeningScreenMovementAnimation;
    Handle<StartScreenIconContainerAnimation> startScreenIconContainerAnimation;
    Handle<Label> topTextUI;
    Handle<Label> bottomTextUI;
    Handle<FaceAnimations> faceAnimationsController;
    Handle<BristlowCharacterOverallAnimationController> bristlowCharacterAnimationsController;
    Handle<CurrencyCountContainerAnimation> currencyCountContainerAnimationController;
    Handle<FacebookLoginInviteButton> facebookLoginButton;
    Handle<NewsTickerManager> newsTicker;
    /// While false, everything stays parked.
    bool isStartUpAnimationRequired = true;

private:
    void onStart() override;
    void onUpdate() override;
    void onEnable() override;

    void localizeGameName() const;
    void runInitialCnavasAnimation();
    void onCanvasInitialAnimationEnd() const;
    void startTextAnimation();
    void triggerFaceAnimationHugeGrin() const;
    void triggerIconContainerAnimator();
    void onIconContainerScaleUpAnimationComplete();

    std::string topTextHolder_;
    std::string bottomTextHolder_;
    bool isAnimationTriggered_ = false;
    bool areIconsShown_ = false;
    int framesWaited_ = 0;
};

} // namespace bristlow
