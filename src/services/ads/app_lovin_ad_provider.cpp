/*
 * Drives a network that answers in free text, and turns those texts into loads, rewards and
 * statistics. Each format has a Load record that prevents a second request while one is running
 * and is retried when no answer comes. A reward is held by the base class from the show request
 * until an approval text pays it or an early close drops it. Setup and updates do nothing unless
 * ads are on and this adapter is the one AdManager picks.
 */
#include "services/ads/app_lovin_ad_provider.h"

#include "engine/core/log.h"
#include "services/ads/ad_manager.h"
#include "services/api/ad_show_result.h"

namespace bristlow {
namespace {

constexpr int FRAMES_BEFORE_RETRY = 500;

/// The first event that a text contains decides.
constexpr std::pair<std::string_view, AdShowResult> RESULT_OF_EVENT[] = {
    {"LOADEDINTER", AdShowResult::AVAILABLE_FETCH_SCUCCESS},
    {"LOADEDREWARDED", AdShowResult::AVAILABLE_FETCH_SCUCCESS},
    {"LOADEDBANNER", AdShowResult::BANNER_LOADED},
    {"LOADINTERFAILED", AdShowResult::FETCH_FAILED},
    {"LOADREWARDEDFAILED", AdShowResult::FETCH_FAILED},
    {"LOADBANNERFAILED", AdShowResult::BANNER_ERROR},
    {"DISPLAYFAILED", AdShowResult::BANNER_ERROR},
    {"DISPLAYEDBANNER", AdShowResult::SHOW_SUCCESS},
    {"DISPLAYEDINTER", AdShowResult::SHOW_SUCCESS},
    {"DISPLAYEDREWARDED", AdShowResult::SHOW_SUCCESS},
    {"REWARDAPPROVED", AdShowResult::INCENTIVIZED_RESULT_COMPLETE},
    {"REWARDREJECTED", AdShowResult::INCENTIVIZED_RESULT_INCOMPLETE},
    {"USERCLOSEDEARLY", AdShowResult::INCENTIVIZED_RESULT_INCOMPLETE},
    {"HIDDENINTER", AdShowResult::HIDE_AD_CLOSED_OR_SKIPPED},
    {"HIDDENREWARDED", AdShowResult::HIDE_AD_CLOSED_OR_SKIPPED},
    {"HIDDENBANNER", AdShowResult::HIDE_AD_CLOSED_OR_SKIPPED},
};

// Matches by containment, so "REWARDAPPROVEDINFO" yields the result of "REWARDAPPROVED". A text
// with no known event gives nothing, which countResult then ignores.
std::optional<AdShowResult> resultOf(std::string_view text)
{
    for (const auto& [event, result] : RESULT_OF_EVENT)
        if (text.find(event) != std::string_view::npos)
            return result;
    return std::nullopt;
}

bool areAdsOn()
{
    return AdManager::currentAdManager && AdManager::currentAdManager->areAdsEnabled();
}

} // namespace

void AppLovinAdProvider::onCreate()
{
    // Must be set before isCurrentProvider is asked, because AdManager finds this adapter through
    // the handle.
    currentAppLovinAdProvider = this;
    node().setName(APP_LOVIN_LISTENER_GAMEOBJECT_NAME);
}

void AppLovinAdProvider::onStart()
{
    if (!areAdsOn() || !isCurrentProvider())
        return;
    network().initialise();
    listen();
    // Goes through the same isAdEnabled test as any fetch, so nothing is requested while AdManager
    // admits only rewarded videos.
    fetchInterstitialAd();
    fetchRewardedVideoAd();
}

void AppLovinAdProvider::onUpdate()
{
    if (!areAdsOn() || !isCurrentProvider())
        return;
    // Registers the listener anew on each update until the allowance is used up, then leaves it
    // alone.
    if (registrationsLeft_ > 0) {
        --registrationsLeft_;
        listen();
    }
    retryIfStuck(interstitial_);
    retryIfStuck(rewardedVideo_);
}

void AppLovinAdProvider::listen()
{
    network().setListener(
        whileAlive(*this, [this](AD_FORMAT_TYPE, const std::string& text) { onAppLovinEventReceived(text); }));
}

void AppLovinAdProvider::fetch(Load& load)
{
    // One request per format at a time: the flag stays up until an answer or the retry clears it.
    if (load.inProgress || !AdManager::currentAdManager || !AdManager::currentAdManager->isAdEnabled(load.format))
        return;
    load.inProgress = true;
    network().load(load.format);
}

void AppLovinAdProvider::retryIfStuck(Load& load)
{
    // Counts updates, not seconds, and starts again from 0 whenever no load is running.
    load.framesWaited = load.inProgress ? load.framesWaited + 1 : 0;
    if (load.framesWaited >= FRAMES_BEFORE_RETRY) {
        // Clears inProgress along with the counter; otherwise fetch would see a load under way and
        // return. If a request goes unanswered for 500 updates, it is sent again and the count
        // restarts.
        load = {load.format};
        fetch(load);
    }
}

bool AppLovinAdProvider::isAdvertisementLoaded(AD_FORMAT_TYPE format)
{
    // Banners are reported as loaded without asking the network. For the other formats a negative
    // answer also starts a load, so a later question may succeed.
    if (format == AD_FORMAT_TYPE::BANNER || network().isLoaded(format))
        return true;
    fetch(format == AD_FORMAT_TYPE::INTERSTITIAL ? interstitial_ : rewardedVideo_);
    return false;
}

void AppLovinAdProvider::showRewardedVideoAd(Action onRewardedVideoCompletedViewing)
{
    // An approval left over from the previous video would otherwise let HIDDENREWARDED pay for
    // this one.
    isRewardApproved_ = false;
    NetworkAdProvider::showRewardedVideoAd(std::move(onRewardedVideoCompletedViewing));
}

void AppLovinAdProvider::onAppLovinEventReceived(const std::string& eventName)
{
    // The tests below are independent, so one text can trigger several of them, whereas the
    // counted result is the single one found here.
    const auto result = resultOf(eventName);
    writeLog(result ? LogLevel::DEBUG : LogLevel::WARNING, "The ad network says: " + eventName);
    const auto says = [&](std::string_view event) { return eventName.find(event) != std::string::npos; };
    const auto count = [&] { countResult(AD_FORMAT_TYPE::REWARDED_VIDEOS, result); };

    if (const bool loaded = says("LOADEDREWARDED"); loaded || says("LOADREWARDEDFAILED")) {
        // Cleared on success and on failure alike, so that the next fetch can go out.
        rewardedVideo_.inProgress = false;
        announceVideo(loaded);
        count();
    }
    if (says("DISPLAYEDREWARDED") || says("REWARDREJECTED"))
        count();
    if (says("USERCLOSEDEARLY")) {
        isRewardApproved_ = false;
        apologise("ad.videoAdCompleteView");
        // With the action gone, an approval that arrives later finds nothing to pay.
        dropReward();
        count();
    }
    // Approval and hiding may come in either order. Hidden first, the action stays pending until
    // the approval; approved first, it has been paid already and payReward does nothing.
    if (says("HIDDENREWARDED")) {
        if (isRewardApproved_)
            payReward();
        fetchRewardedVideoAd();
        count();
    }
    // Also as "REWARDAPPROVEDINFO".
    if (says("REWARDAPPROVED")) {
        isRewardApproved_ = true;
        // Counted only when an action was really pending, so a repeated approval adds nothing to
        // the statistics.
        if (payReward())
            count();
    }
    if (says("DISPLAYFAILED")) {
        // Goes through AdManager so that the canvas is laid out again as well.
        AdManager::currentAdManager->hideBannerAd();
        countResult(AD_FORMAT_TYPE::BANNER, result);
    }
}

} // namespace bristlow
