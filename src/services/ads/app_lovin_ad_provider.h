// The default advertising network, which reports in event texts.
#pragma once

#include "services/ads/network_ad_provider.h"

namespace bristlow {

class AppLovinAdProvider : public NetworkAdProvider {
public:
    static constexpr const char* APP_LOVIN_LISTENER_GAMEOBJECT_NAME = "APP_LOVIN_LISTENER_GAMEOBJECT";
    static inline Handle<AppLovinAdProvider> currentAppLovinAdProvider;

    bool isAdvertisementLoaded(AD_FORMAT_TYPE format) override;
    void hideBannerAd() override { network().hideBanner(); }
    void fetchRewardedVideoAd() override { fetch(rewardedVideo_); }
    void fetchInterstitialAd() { fetch(interstitial_); }
    // Kept by design: nothing in the game calls it.
    float getNegativeBannerAdHeight() const override { return -100; }
    void showRewardedVideoAd(Action onRewardedVideoCompletedViewing) override;

    void onAppLovinEventReceived(const std::string& eventName);

private:
    struct Load {
        AD_FORMAT_TYPE format;
        bool inProgress = false;
        int framesWaited = 0;
    };

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void listen();
    static void fetch(Load& load);
    static void retryIfStuck(Load& load);

    Load interstitial_{AD_FORMAT_TYPE::INTERSTITIAL};
    Load rewardedVideo_{AD_FORMAT_TYPE::REWARDED_VIDEOS};
    /// The network may not be up yet when it is first told of the listener.
    int registrationsLeft_ = 201;
    bool isRewardApproved_ = false;
};

} // namespace bristlow
