// A spare advertising network, which no edition uses at present.
#pragma once

#include "services/ads/network_ad_provider.h"

namespace bristlow {

class HeyzapAdProvider : public NetworkAdProvider {
public:
    static inline Handle<HeyzapAdProvider> currentHeyzapAdProvider;
    static constexpr int MAX_FAILED_FETCHES_IN_A_ROW = 5;

    /// Nothing for words that the network is not known to say.
    static std::optional<AdShowResult> codeOf(std::string_view result);

    bool isAdvertisementLoaded(AD_FORMAT_TYPE format) override;
    void hideBannerAd() override { network().hideBanner(); }
    // Kept by design: nothing in the game calls it.
    void destroyBannerAd() override { network().destroyBanner(); }
    void fetchRewardedVideoAd() override;
    void showTestMediationSuite() override { network().showTestSuite(); }
    // Kept by design: nothing in the game calls it.
    float getNegativeBannerAdHeight() const override { return -network().bannerHeight().value_or(0); }

    void HandleShowResultForRewardedVideos(const std::string& result);

private:
    void onCreate() override;
    void onResult(AD_FORMAT_TYPE format, const std::string& result);

    int fetchFailedCounter_ = 0;
};

} // namespace bristlow
