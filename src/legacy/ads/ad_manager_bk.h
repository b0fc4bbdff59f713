// A spare, older ad manager that talks to one network directly. The game no longer uses it.
// Its placement and notification names are AdManager's.
#pragma once

#include "services/ads/ad_manager.h"

namespace bristlow::legacy {

class AdManager_bk : public Component {
public:
    static inline Handle<AdManager_bk> currentAdManager;

    // Both optional.
    Handle<Node> bannerAdBackgroundObject;
    Handle<Node> mainParentContainerWithinCanvas;
    /// In seconds.
    float maxDurationBannerAdVisibleInOneGo = 150;

    static void startHeyzap();
    static void showTestMediationSuite();
    static void fetchRewardedVideoAd();
    static bool isAdvertisementLoaded(AD_FORMAT_TYPE adFormat);

    bool areAdsEnabled() const { return areAdsEnabled_; }
    void enableAllAds() { areAdsEnabled_ = true; }
    void disableAllAds() { areAdsEnabled_ = false; }
    /// Only rewarded videos ever are.
    bool isAdEnabled(AD_FORMAT_TYPE adFormat) const;
    AdType* getAdTypeForFormat(AD_FORMAT_TYPE adFormat);
    bool isAdSessionCountsValidForViewing(AD_FORMAT_TYPE adFormat);
    bool isAdReadyForViewing(AD_FORMAT_TYPE adFormat);

    /// Drops a reward that is still pending, whatever the outcome. Wrap the action in `whileAlive`.
    bool attemptToShowAdFormat(AD_FORMAT_TYPE adFormat, std::string_view adPlacementPosition,
                               Action onRewardedVideoCompletedViewing = {});
    void showAdFormat(AD_FORMAT_TYPE adFormat, Action onRewardedVideoCompletedViewing);
    void hideAdFormat(AD_FORMAT_TYPE adFormat);
    bool isBannerAdCurrentlyDisplayed() const { return isBannerAdCurrentlyDisplayed_; }

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void setUpAdTypes();

    void handleShowResult(AD_FORMAT_TYPE adFormat, const std::string& state);
    void HandleShowResultForRewardedVideos(const std::string& state);
    static void HandleShowResultForInterstitial(const std::string& state);
    void HandleShowResultForBannerAds(const std::string& state);
    void endVideo(bool isWatched);

    void onBannerAdShow();
    void onBannerAdHide();
    void setCorrectHeightForCanvas();
    void leaveRoomAtTop(float height) const;

    std::vector<AdType> allAdTypes_;
    Action onRewardedVideoCompletedViewing_;
    bool areAdsEnabled_ = true;
    bool isBannerAdCurrentlyDisplayed_ = false;
    float currentDurationBannerAdIsVisible_ = 0;
    float correctHeightSetTimeLapsed_ = 0;
};

} // namespace bristlow::legacy
