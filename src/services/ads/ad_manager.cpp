/*
 * Applies the advertising policy and passes what it allows to one network adapter. A request must
 * clear three checks in order: the format is enabled, its play gates are met, and the adapter has
 * something loaded. Then the adapter is asked to show it, and the session time is noted for the
 * gap before the next one. isAdEnabled admits rewarded videos alone, so banner and interstitial
 * requests stop at the first check. onCreate has to fill the gate table before any request, since
 * a format without an entry is refused.
 */
#include "services/ads/ad_manager.h"

#include "engine/core/time.h"
#include "engine/ports/services/service_ports.h"
#include "foundation/settings/application_constants.h"
#include "services/ads/app_lovin_ad_provider.h"
#include "services/ads/kestrova_ad_provider.h"
#include "stats/counters/session_statistics.h"
#include "stats/statistics_manager.h"

#include <algorithm>

namespace bristlow {
namespace {

using enum AD_FORMAT_TYPE;

constexpr float LAYOUT_REFRESH_SECONDS = 5;

} // namespace

AdType::Usage AdType::Usage::now()
{
    // The session object and the statistics manager must both exist by the time this is called.
    const SessionStatistics& session = *SessionStatistics::currentSessionStatistics;
    const OverallStatistics& lifetime = StatisticsManager::currentStatisticsManager->getOverAllStatistics();
    return {.sessions = session.totalNumSessionsTillDateIncludingCurrent,
            .games = lifetime.totalGamesPlayed(),
            .seconds = lifetime.totalTimePlayed(),
            .gamesInSession = session.numGamesInCurrentSession,
            .secondsInSession = session.totalSecondsInCurrentSession};
}

bool AdType::canAdBeDisplayed(const Usage& usage) const
{
    // A gate below 1 passes whatever the amount. Otherwise reaching the gate is enough: a gate of
    // 2 games refuses 1 and accepts 2.
    const auto passes = [](int gate, double amount) { return gate < 1 || amount >= gate; };
    // Zero means that nothing has been shown yet, so the gap gate is skipped. With a gap of 60 and
    // an ad at 45 seconds, second 100 is refused (55 have passed) and second 105 is accepted.
    const double lastShown = lastTimeDurationInSecondsInCurrentSessionWhenAdShown;
    // The session under way does not count.
    return passes(minSessionsBeforeShowingAdForFirstTimeEver, usage.sessions - 1.0) &&
           passes(minGamesBeforeShowingAdForFirstTimeEver, usage.games) &&
           passes(minSecondsBeforeShowingAdForFirstTimeEver, usage.seconds) &&
           passes(minGamesBeforeStartShowingAdInGame, usage.gamesInSession) &&
           passes(minSecondsBeforeStartShowingAdInGame, usage.secondsInSession) &&
           (lastShown <= 0 || passes(minSecondsDurationInBetweenTwoAdsInGame, usage.secondsInSession - lastShown));
}

void AdType::markAdAsDisplayed(const Usage& usage)
{
    // Kept on the session clock, the same one that canAdBeDisplayed subtracts it from.
    lastTimeDurationInSecondsInCurrentSessionWhenAdShown = usage.secondsInSession;
}

void AdManager::onCreate()
{
    currentAdManager = this;
    setUpAdTypes();
}

void AdManager::setUpAdTypes()
{
    // The numbers follow the member order of AdType: sessions, games and seconds ever, then games
    // and seconds in this session, then the gap. Interstitials thus need 2 games and 30 seconds
    // overall, 1 game and 20 seconds in the session, and 60 seconds between two. Rewarded videos
    // keep every gate at 0 and always pass.
    allAdTypes_ = {{INTERSTITIAL, 0, 2, 30, 1, 20, 60}, {REWARDED_VIDEOS}, {BANNER, 0, 2, 30, 0, 10, 0}};
    for (const AdType& type : allAdTypes_)
        adFormatTypeEnableStatus_[type.adFormat] = true;
}

void AdManager::onStart()
{
    fetchRewardedVideoAd();
    // Also lays out the canvas at once, rather than after the first refresh interval.
    hideBannerAd();
}

void AdManager::onUpdate()
{
    correctHeightSetTimeLapsed_ += Time::delta();
    if (correctHeightSetTimeLapsed_ >= LAYOUT_REFRESH_SECONDS) {
        correctHeightSetTimeLapsed_ = 0;
        setCorrectHeightForCanvas();
    }
}

/// No banner is ever on show, so the screens get the whole height.
void AdManager::setCorrectHeightForCanvas()
{
    if (bannerAdBackgroundGameObject)
        bannerAdBackgroundGameObject->setActive(false);
    // Keeps the minimum offset and resets only the other one.
    if (mainParentContainerWithinCanvas)
        mainParentContainerWithinCanvas->setOffsets(mainParentContainerWithinCanvas->offsets().min, {});
}

IAdProvider* AdManager::currentAdProvider()
{
    if (ApplicationConstants::isKestrovaChinaAndroidStore())
        return KestrovaAdProvider::currentKestrovaAdProvider.get();
    return AppLovinAdProvider::currentAppLovinAdProvider.get();
}

bool AdManager::canEverShowRewardedVideos()
{
    return services().ads && services().ads->exists();
}

bool AdManager::isAdEnabled(AD_FORMAT_TYPE format) const
{
    const auto status = adFormatTypeEnableStatus_.find(format);
    // A format missing from the map counts as disabled, the same as one switched off.
    return areAdsEnabled_ && format == REWARDED_VIDEOS && status != adFormatTypeEnableStatus_.end() && status->second;
}

AdType* AdManager::getAdTypeForFormat(AD_FORMAT_TYPE format)
{
    const auto type = std::ranges::find(allAdTypes_, format, &AdType::adFormat);
    // Points into allAdTypes_, so it holds only until that vector is filled again.
    return type == allAdTypes_.end() ? nullptr : &*type;
}

bool AdManager::isAdSessionCountsValidForViewing(AD_FORMAT_TYPE format)
{
    const AdType* type = getAdTypeForFormat(format);
    return type && type->canAdBeDisplayed(AdType::Usage::now());
}

bool AdManager::isAdvertisementLoaded(AD_FORMAT_TYPE format)
{
    IAdProvider* provider = currentAdProvider();
    return provider && provider->isAdvertisementLoaded(format);
}

bool AdManager::isAdReadyForViewing(AD_FORMAT_TYPE format)
{
    // The loaded check comes last because asking may make the adapter start a load, which a
    // refused format should not cause.
    return isAdEnabled(format) && isAdSessionCountsValidForViewing(format) && isAdvertisementLoaded(format);
}

bool AdManager::attemptToShowAdFormat(AD_FORMAT_TYPE format, std::string_view /*adPlacementPosition*/,
                                      Action onRewardedVideoCompletedViewing)
{
    if (!isAdReadyForViewing(format))
        return false;
    showAdFormat(format, std::move(onRewardedVideoCompletedViewing));
    // The entry cannot be null here, as a format without one is never ready.
    getAdTypeForFormat(format)->markAdAsDisplayed(AdType::Usage::now());
    return true;
}

void AdManager::showAdFormat(AD_FORMAT_TYPE format, Action onRewardedVideoCompletedViewing)
{
    // Callers may come here directly, so readiness is tested again. It also guarantees a provider
    // for the dereference below. When it fails, the action is discarded without being run.
    if (!isAdReadyForViewing(format))
        return;
    IAdProvider& provider = *currentAdProvider();
    switch (format) {
    case BANNER: provider.showBannerAd(); break;
    case INTERSTITIAL: provider.showInterstitialAd(); break;
    case REWARDED_VIDEOS: provider.showRewardedVideoAd(std::move(onRewardedVideoCompletedViewing)); break;
    }
}

void AdManager::hideAdFormat(AD_FORMAT_TYPE format)
{
    if (format != BANNER)
        return;
    if (IAdProvider* provider = currentAdProvider())
        provider->hideBannerAd();
    // Runs even when there is no provider, so the layout does not depend on a network.
    setCorrectHeightForCanvas();
}

void AdManager::fetchRewardedVideoAd()
{
    if (IAdProvider* provider = currentAdProvider())
        provider->fetchRewardedVideoAd();
}

void AdManager::showTestMediationSuite()
{
    if (IAdProvider* provider = currentAdProvider())
        provider->showTestMediationSuite();
}

} // namespace bristlow
