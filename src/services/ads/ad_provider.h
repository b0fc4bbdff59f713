// What the ad policy needs of an advertising network's adapter.
#pragma once

#include "engine/ports/services/ad_network.h"

namespace bristlow {

class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    /// May start a load when there is nothing to show.
    virtual bool isAdvertisementLoaded(AD_FORMAT_TYPE format) = 0;
    virtual void hideBannerAd() = 0;
    // Kept by design: nothing in the game calls it.
    virtual void destroyBannerAd() = 0;
    virtual void fetchRewardedVideoAd() = 0;
    virtual void showTestMediationSuite() = 0;
    // Kept by design: nothing in the game calls it.
    virtual float getNegativeBannerAdHeight() const = 0;
    virtual void showBannerAd() = 0;
    /// The action runs at most once, and only for a video watched to the end.
    virtual void showRewardedVideoAd(Action onRewardedVideoCompletedViewing) = 0;
    virtual void showInterstitialAd() = 0;
};

} // namespace bristlow
