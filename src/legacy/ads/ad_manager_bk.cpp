/*
 * Decides whether a rewarded video may be shown, plays it through one ad network and pays the
 * reward once the network reports a complete view. Answers arrive through a single listener as a
 * format and a state string, and `handleShowResult` passes them to the handler for that format.
 * The pending reward is the link between showing a video and its answer, and there is room for
 * just one. For banners the class reacts to answers: it switches the background, makes room above
 * the content and, from `onUpdate`, removes a banner that has been up too long.
 */
#include "legacy/ads/ad_manager_bk.h"

#include "engine/core/time.h"
#include "engine/ports/services/service_ports.h"
#include "foundation/notifications/notification_center.h"
#include "services/ads/heyzap_ad_provider.h"
#include "services/dialogs/dialog_manager.h"
#include "stats/statistics_manager.h"

#include <utility>

namespace bristlow::legacy {
namespace {

using enum AD_FORMAT_TYPE;
using enum AdShowResult;
using Network = HeyzapAdProvider;

constexpr float LAYOUT_REFRESH_SECONDS = 5;
constexpr float USUAL_BANNER_HEIGHT = 90;

AdNetwork& network()
{
    return *services().ads;
}

AnalyticStatistics& counters()
{
    return StatisticsManager::currentStatisticsManager->getAnalyticStatistics();
}

void apologise(const std::string& message)
{
    // Without a dialog manager the message is dropped, and the rest of the result is still
    // handled.
    if (const auto dialogs = DialogManager::currentDialogManager)
        dialogs->showMessageBox("Sorry :(", message);
}

} // namespace

void AdManager_bk::onCreate()
{
    currentAdManager = this;
    setUpAdTypes();
}

void AdManager_bk::setUpAdTypes()
{
    // A format needs an entry here to be shown at all: without one `getAdTypeForFormat` returns
    // null, and the session check fails.
    allAdTypes_ = {{INTERSTITIAL, 1, 3, 0, 1, 40, 100}, {REWARDED_VIDEOS, 1, 5}, {BANNER, 1, 5, 240, 0, 30, 0}};
}

void AdManager_bk::onStart()
{
    // The listener goes in before the first fetch, so that the answer to that fetch has somewhere
    // to go.
    network().setListener(whileAlive(
        *this, [this](AD_FORMAT_TYPE format, const std::string& state) { handleShowResult(format, state); }));
    fetchRewardedVideoAd();
    // Starts from a known state: no banner, no background, and the content at full height.
    hideAdFormat(BANNER);
}

void AdManager_bk::onUpdate()
{
    // Asks for the height again at intervals, as the network may report another one later.
    // `setCorrectHeightForCanvas` resets the counter, so a banner that appears also restarts the
    // interval.
    if ((correctHeightSetTimeLapsed_ += Time::delta()) >= LAYOUT_REFRESH_SECONDS)
        setCorrectHeightForCanvas();
    // Time is added only while a banner is up, because the second half is not evaluated otherwise.
    // With the default limit of 150, a banner goes after 150 seconds in one stretch.
    if (isBannerAdCurrentlyDisplayed_ &&
        (currentDurationBannerAdIsVisible_ += Time::delta()) >= maxDurationBannerAdVisibleInOneGo)
        hideAdFormat(BANNER);
}

void AdManager_bk::startHeyzap()
{
    network().initialise();
}

void AdManager_bk::showTestMediationSuite()
{
    network().showTestSuite();
}

void AdManager_bk::fetchRewardedVideoAd()
{
    if (!isAdvertisementLoaded(REWARDED_VIDEOS))
        network().load(REWARDED_VIDEOS);
}

bool AdManager_bk::isAdvertisementLoaded(AD_FORMAT_TYPE adFormat)
{
    // The network is not asked about banners; they count as loaded.
    return adFormat == BANNER || network().isLoaded(adFormat);
}

bool AdManager_bk::isAdEnabled(AD_FORMAT_TYPE adFormat) const
{
    return areAdsEnabled_ && adFormat == REWARDED_VIDEOS;
}

// The pointer leads into `allAdTypes_`, so it must not be kept across a change to that vector.
AdType* AdManager_bk::getAdTypeForFormat(AD_FORMAT_TYPE adFormat)
{
    for (AdType& gate : allAdTypes_)
        if (gate.adFormat == adFormat)
            return &gate;
    return nullptr;
}

bool AdManager_bk::isAdSessionCountsValidForViewing(AD_FORMAT_TYPE adFormat)
{
    const AdType* gate = getAdTypeForFormat(adFormat);
    return gate && gate->canAdBeDisplayed(AdType::Usage::now());
}

bool AdManager_bk::isAdReadyForViewing(AD_FORMAT_TYPE adFormat)
{
    return isAdEnabled(adFormat) && isAdSessionCountsValidForViewing(adFormat) && isAdvertisementLoaded(adFormat);
}

bool AdManager_bk::attemptToShowAdFormat(AD_FORMAT_TYPE adFormat, std::string_view /*adPlacementPosition*/,
                                         Action onRewardedVideoCompletedViewing)
{
    // Cleared before the readiness check, so a refused attempt also leaves no earlier reward
    // waiting.
    onRewardedVideoCompletedViewing_ = nullptr;
    const bool isReady = isAdReadyForViewing(adFormat);
    if (isReady) {
        showAdFormat(adFormat, std::move(onRewardedVideoCompletedViewing));
        // The lookup cannot give null here, since `isAdReadyForViewing` has already needed an
        // entry for this format. A refused attempt is not counted as a display.
        getAdTypeForFormat(adFormat)->markAdAsDisplayed(AdType::Usage::now());
    }
    return isReady;
}

void AdManager_bk::showAdFormat(AD_FORMAT_TYPE adFormat, Action onRewardedVideoCompletedViewing)
{
    if (adFormat != REWARDED_VIDEOS)
        return;
    // Stored before the network is told to show, so that the answer finds it however soon it
    // comes.
    onRewardedVideoCompletedViewing_ = std::move(onRewardedVideoCompletedViewing);
    network().show(adFormat);
}

void AdManager_bk::hideAdFormat(AD_FORMAT_TYPE adFormat)
{
    if (adFormat != BANNER)
        return;
    network().destroyBanner();
    // Called here directly, so the layout is restored without waiting for the network to answer.
    onBannerAdHide();
}

void AdManager_bk::handleShowResult(AD_FORMAT_TYPE adFormat, const std::string& state)
{
    switch (adFormat) {
    case REWARDED_VIDEOS: HandleShowResultForRewardedVideos(state); break;
    case INTERSTITIAL: HandleShowResultForInterstitial(state); break;
    case BANNER: HandleShowResultForBannerAds(state); break;
    }
}

void AdManager_bk::HandleShowResultForRewardedVideos(const std::string& state)
{
    // An unknown state gives an empty result. It matches none of the cases below and is not
    // counted, but still leads to a fetch at the end.
    const std::optional<AdShowResult> result = Network::codeOf(state);
    if (result == INCENTIVIZED_RESULT_COMPLETE) {
        endVideo(true);
    } else if (result == INCENTIVIZED_RESULT_INCOMPLETE) {
        // The reward is given up before the message appears, so a later answer cannot pay it.
        endVideo(false);
        apologise("The Video Ad needs to be viewed completely to gain the reward.");
    } else if (result == SHOW_FAILED) {
        endVideo(false);
        apologise("Something seems to have gone wrong. The Video Ad doesn't seem to be available. Please try again. "
                  "Apologies for the inconvenience.");
    } else if (result == AVAILABLE_FETCH_SCUCCESS) {
        SynchronousNotificationCenter::dispatchNotification(AdManager::REWARDED_VIDEO_AD_AVAILABLE_NOTIFICATION);
    } else if (result == FETCH_FAILED) {
        SynchronousNotificationCenter::dispatchNotification(AdManager::REWARDED_VIDEO_AD_FETCH_FAILED_NOTIFICATION);
    }

    if (result)
        counters().markRewardedVideoResult(*result);
    // Every answer but a video ready asks for the next one; the network calls back later, never from inside a fetch.
    if (result != AVAILABLE_FETCH_SCUCCESS)
        fetchRewardedVideoAd();
}

void AdManager_bk::endVideo(bool isWatched)
{
    // The member is emptied before the reward runs. A second "complete" answer therefore pays
    // nothing, and a reward that starts another video does not have the new pending action wiped
    // afterwards.
    if (const Action reward = std::exchange(onRewardedVideoCompletedViewing_, nullptr); reward && isWatched)
        reward();
}

void AdManager_bk::HandleShowResultForInterstitial(const std::string& state)
{
    if (const auto result = Network::codeOf(state))
        counters().markInterstitialVideoResult(*result);
}

void AdManager_bk::HandleShowResultForBannerAds(const std::string& state)
{
    // Only these two states mean a visible banner. Any other, known or not, takes the banner down.
    if (state == "loaded" || state == "banner-loaded")
        onBannerAdShow();
    else
        hideAdFormat(BANNER);
    if (const auto result = Network::codeOf(state))
        counters().markBannerAdResult(*result);
}

void AdManager_bk::onBannerAdShow()
{
    // Set before the height is worked out, because `setCorrectHeightForCanvas` uses the usual
    // height only while this flag is true.
    isBannerAdCurrentlyDisplayed_ = true;
    if (bannerAdBackgroundObject)
        bannerAdBackgroundObject->setActive(true);
    setCorrectHeightForCanvas();
}

void AdManager_bk::onBannerAdHide()
{
    isBannerAdCurrentlyDisplayed_ = false;
    if (bannerAdBackgroundObject)
        bannerAdBackgroundObject->setActive(false);
    // The next banner gets its full time again.
    currentDurationBannerAdIsVisible_ = 0;
    leaveRoomAtTop(0);
}

void AdManager_bk::setCorrectHeightForCanvas()
{
    correctHeightSetTimeLapsed_ = 0;
    // A missing height counts as 0 and the sign is ignored, so -120 makes room for 120. A height
    // of 0 becomes 90 while a banner is displayed and stays 0 otherwise.
    const float reported = std::abs(network().bannerHeight().value_or(0));
    leaveRoomAtTop(reported == 0 && isBannerAdCurrentlyDisplayed_ ? USUAL_BANNER_HEIGHT : reported);
}

void AdManager_bk::leaveRoomAtTop(float height) const
{
    // Moves just the top edge: a height of 90 gives an upper offset of -90, and the lower offsets
    // stay as they were. A height of 0 gives the space back.
    if (Node* content = mainParentContainerWithinCanvas.get())
        content->setOffsets(content->offsets().min, {0, -height});
}

} // namespace bristlow::legacy
