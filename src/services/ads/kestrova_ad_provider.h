// The advertising network of the Chinese-store edition, which reports in JSON and loads by itself.
#pragma once

#include "services/ads/network_ad_provider.h"

namespace bristlow {

class KestrovaAdProvider : public NetworkAdProvider {
public:
    static inline Handle<KestrovaAdProvider> currentKestrovaAdProvider;

    bool isAdvertisementLoaded(AD_FORMAT_TYPE /*format*/) override { return true; }
    void fetchRewardedVideoAd() override {}
    // Kept by design: nothing in the game calls it.
    float getNegativeBannerAdHeight() const override { return -80; }

    /// Such as {"result": false, "failReason": "skipped"}.
    void ADpayResult(const std::string& message);

private:
    void onCreate() override { currentKestrovaAdProvider = this; }
    void onStart() override;
};

} // namespace bristlow
