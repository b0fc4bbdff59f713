// What the networks' adapters share: the way to the network, and a reward that is paid at most once.
#pragma once

#include "engine/scene/component.h"
#include "services/ads/ad_provider.h"
#include "services/api/ad_show_result.h"

namespace bristlow {

class NetworkAdProvider : public Component, public IAdProvider {
public:
    void hideBannerAd() override {}
    // Kept by design: nothing in the game calls it.
    void destroyBannerAd() override {}
    void showTestMediationSuite() override {}
    void showBannerAd() override { network().show(AD_FORMAT_TYPE::BANNER); }
    void showInterstitialAd() override { network().show(AD_FORMAT_TYPE::INTERSTITIAL); }
    /// Replaces a reward that is still pending.
    void showRewardedVideoAd(Action onRewardedVideoCompletedViewing) override;

protected:
    static AdNetwork& network();
    static void countResult(AD_FORMAT_TYPE format, std::optional<AdShowResult> result);
    static void announceVideo(bool available);
    static void apologise(const std::string& messageKey);

    bool isCurrentProvider() const;
    /// Returns whether one was pending.
    bool payReward();
    void dropReward() { onRewardedVideoCompletedViewing_ = nullptr; }

private:
    Action onRewardedVideoCompletedViewing_;
};

} // namespace bristlow
