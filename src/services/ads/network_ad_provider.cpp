/*
 * Holds the reward of the video being shown and gives the adapters common access to the network,
 * the statistics and the player messages. An action is stored when a video is requested, and
 * leaves the member when it is paid, dropped or replaced.
 */
#include "services/ads/network_ad_provider.h"

#include "engine/ports/services/service_ports.h"
#include "foundation/notifications/notification_center.h"
#include "services/ads/ad_manager.h"
#include "services/dialogs/dialog_manager.h"
#include "stats/statistics_manager.h"

#include <utility>

namespace bristlow {

void NetworkAdProvider::showRewardedVideoAd(Action onRewardedVideoCompletedViewing)
{
    // Stored before the show request, so that a result reported during that call already finds it.
    onRewardedVideoCompletedViewing_ = std::move(onRewardedVideoCompletedViewing);
    network().show(AD_FORMAT_TYPE::REWARDED_VIDEOS);
}

AdNetwork& NetworkAdProvider::network()
{
    // Requires an ad network to be present; canEverShowRewardedVideos is the test for that.
    return *services().ads;
}

void NetworkAdProvider::countResult(AD_FORMAT_TYPE format, std::optional<AdShowResult> result)
{
    // Adapters may pass on the outcome of an unrecognised text, which is left out of the
    // statistics.
    if (!result)
        return;
    AnalyticStatistics& statistics = StatisticsManager::currentStatisticsManager->getAnalyticStatistics();
    switch (format) {
    case AD_FORMAT_TYPE::BANNER: statistics.markBannerAdResult(*result); break;
    case AD_FORMAT_TYPE::INTERSTITIAL: statistics.markInterstitialVideoResult(*result); break;
    case AD_FORMAT_TYPE::REWARDED_VIDEOS: statistics.markRewardedVideoResult(*result); break;
    }
}

void NetworkAdProvider::announceVideo(bool available)
{
    SynchronousNotificationCenter::dispatchNotification(available
                                                            ? AdManager::REWARDED_VIDEO_AD_AVAILABLE_NOTIFICATION
                                                            : AdManager::REWARDED_VIDEO_AD_FETCH_FAILED_NOTIFICATION);
}

void NetworkAdProvider::apologise(const std::string& messageKey)
{
    showLocalizedMessage("trade.sorry", messageKey);
}

bool NetworkAdProvider::isCurrentProvider() const
{
    // True only once the adapter has put itself in its static handle, so ask after that.
    return AdManager::currentAdProvider() == this;
}

bool NetworkAdProvider::payReward()
{
    // Taken first: the reward may ask for the next video.
    const Action reward = std::exchange(onRewardedVideoCompletedViewing_, nullptr);
    if (reward)
        reward();
    // Tests the local copy, since the member is empty by now or holds a new action that the reward
    // stored. A second call for the same video returns false.
    return reward != nullptr;
}

} // namespace bristlow
