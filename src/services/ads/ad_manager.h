// Decides whether an advertisement may be shown. Only rewarded videos ever are: they are the player's own choice.
#pragma once

#include "engine/scene/node.h"
#include "services/ads/ad_provider.h"

#include <map>

namespace bristlow {

/// How much must have been played before one format is shown. A gate of 0 is off.
struct AdType {
    AD_FORMAT_TYPE adFormat = AD_FORMAT_TYPE::BANNER;
    int minSessionsBeforeShowingAdForFirstTimeEver = 0;
    int minGamesBeforeShowingAdForFirstTimeEver = 0;
    int minSecondsBeforeShowingAdForFirstTimeEver = 0;
    int minGamesBeforeStartShowingAdInGame = 0;
    int minSecondsBeforeStartShowingAdInGame = 0;
    int minSecondsDurationInBetweenTwoAdsInGame = 0;
    double lastTimeDurationInSecondsInCurrentSessionWhenAdShown = 0;

    /// What the gates are held against.
    struct Usage {
        int sessions = 0;
        int games = 0;
        double seconds = 0;
        int gamesInSession = 0;
        double secondsInSession = 0;

        static Usage now();
    };
    bool canAdBeDisplayed(const Usage& usage) const;
    void markAdAsDisplayed(const Usage& usage);
};

class AdManager : public Component {
public:
    static constexpr const char* REWARDED_VIDEO_AD_AVAILABLE_NOTIFICATION = "REWARDED_VIDEO_AD_AVAILABLE_NOTIFICATION";
    static constexpr const char* REWARDED_VIDEO_AD_FETCH_FAILED_NOTIFICATION =
        "REWARDED_VIDEO_AD_FETCH_FAILED_NOTIFICATION";

    static constexpr const char* AD_PLACEMENT_POSITION_ON_PLAY_BUTTON_TAP = "AD_PLACEMENT_POSITION_ON_PLAY_BUTTON_TAP";
    static constexpr const char* AD_PLACEMENT_POSITION_ON_LEVEL_DIFFICULTY_CHOOSE_TAP =
        "AD_PLACEMENT_POSITION_ON_LEVEL_DIFFICULTY_CHOOSE_TAP";
    static constexpr const char* AD_PLACEMENT_POSITION_BEFORE_GAME_OVER_ANIMATION =
        "AD_PLACEMENT_POSITION_BEFORE_GAME_OVER_ANIMATION";
    static constexpr const char* AD_PLACEMENT_POSITION_AFTER_GAME_OVER_ANIMATION =
        "AD_PLACEMENT_POSITION_AFTER_GAME_OVER_ANIMATION";
    static constexpr const char* AD_PLACEMENT_POSITION_ON_RESTART_GAME_BUTTON_TAP =
        "AD_PLACEMENT_POSITION_ON_RESTART_GAME_BUTTON_TAP";
    static constexpr const char* AD_PLACEMENT_POSITION_ON_SHOP_MENU_SCREEN_CLOSE_BUTTON_TAP =
        "AD_PLACEMENT_POSITION_ON_SHOP_MENU_SCREEN_CLOSE_BUTTON_TAP";
    static constexpr const char* AD_PLACEMENT_POSITION_ON_HOME_BUTTON_TAP_FROM_GAME_OVER_SCREEN =
        "AD_PLACEMENT_POSITION_ON_HOME_BUTTON_TAP_FROM_GAME_OVER_SCREEN";
    static constexpr const char* AD_PLACEMENT_POSITION_ON_STATISTICS_BUTTON_TAP =
        "AD_PLACEMENT_POSITION_ON_STATISTICS_BUTTON_TAP";
    static constexpr const char* AD_PLACEMENT_POSITION_ON_TOOLBOX_BUTTON_TAP =
        "AD_PLACEMENT_POSITION_ON_TOOLBOX_BUTTON_TAP";
    static constexpr const char* AD_PLACEMENT_POSITION_ON_ACHIEVEMENTS_BUTTON_TAP =
        "AD_PLACEMENT_POSITION_ON_ACHIEVEMENTS_BUTTON_TAP";
    static constexpr const char* AD_PLACEMENT_POSITION_ON_CONTINUE_GAME_OPTION_REWARDED_VIDEO =
        "AD_PLACEMENT_POSITION_ON_CONTINUE_GAME_OPTION_REWARDED_VIDEO";
    static constexpr const char* AD_PLACEMENT_POSITION_BANNER = "AD_PLACEMENT_POSITION_BANNER";
    static constexpr const char* AD_PLACEMENT_POSITION_ON_REWARDED_VIDEO_CURRENCY_OFFER =
        "AD_PLACEMENT_POSITION_ON_REWARDED_VIDEO_CURRENCY_OFFER";

    static inline Handle<AdManager> currentAdManager;

    // Both optional.
    Handle<Node> bannerAdBackgroundGameObject;
    Handle<Node> mainParentContainerWithinCanvas;

    /// This edition's adapter; null while it does not exist.
    static IAdProvider* currentAdProvider();
    /// False where the build has no ad network: then nothing offers a video, since none will ever be ready.
    static bool canEverShowRewardedVideos();

    bool isAdReadyForViewing(AD_FORMAT_TYPE format);
    /// True when the show was requested, not that it was seen. Wrap the action in `whileAlive`.
    bool attemptToShowAdFormat(AD_FORMAT_TYPE format, std::string_view adPlacementPosition,
                               Action onRewardedVideoCompletedViewing = {});
    void showAdFormat(AD_FORMAT_TYPE format, Action onRewardedVideoCompletedViewing);
    void hideAdFormat(AD_FORMAT_TYPE format);
    void hideBannerAd() { hideAdFormat(AD_FORMAT_TYPE::BANNER); }
    void fetchRewardedVideoAd();
    // Kept by design: nothing in the game calls it.
    void startFetchRewardedVideo() { fetchRewardedVideoAd(); }
    void showTestMediationSuite();

    bool areAdsEnabled() const { return areAdsEnabled_; }
    // Kept by design: nothing in the game calls it.
    void enableAllAds() { areAdsEnabled_ = true; }
    // Kept by design: nothing in the game calls it.
    void disableAllAds() { areAdsEnabled_ = false; }
    bool isAdEnabled(AD_FORMAT_TYPE format) const;
    AdType* getAdTypeForFormat(AD_FORMAT_TYPE format);
    bool isAdSessionCountsValidForViewing(AD_FORMAT_TYPE format);
    bool isAdvertisementLoaded(AD_FORMAT_TYPE format);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void setUpAdTypes();
    void setCorrectHeightForCanvas();

    std::vector<AdType> allAdTypes_;
    std::map<AD_FORMAT_TYPE, bool> adFormatTypeEnableStatus_;
    bool areAdsEnabled_ = true;
    float correctHeightSetTimeLapsed_ = 0;
};

} // namespace bristlow
