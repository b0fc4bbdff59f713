/*
 * Adapts a network that reports each outcome as one fixed word with its format. Words become
 * AdShowResult codes; results for rewarded videos pay, apologise or announce and usually ask for
 * the next video, while other formats are only counted. A counter of failed fetches in a row keeps
 * a dead connection from being asked without end.
 */
#include "services/ads/heyzap_ad_provider.h"

#include "engine/core/log.h"
#include "services/api/ad_show_result.h"

namespace bristlow {
namespace {

using enum AdShowResult;

constexpr std::pair<std::string_view, AdShowResult> RESULTS[] = {
    {"available", AVAILABLE_FETCH_SCUCCESS},
    {"error", BANNER_ERROR},
    {"loaded", BANNER_LOADED},
    {"fetch_failed", FETCH_FAILED},
    {"hide", HIDE_AD_CLOSED_OR_SKIPPED},
    {"incentivized_result_complete", INCENTIVIZED_RESULT_COMPLETE},
    {"incentivized_result_incomplete", INCENTIVIZED_RESULT_INCOMPLETE},
    {"show", SHOW_SUCCESS},
    {"failed", SHOW_FAILED},
};

} // namespace

std::optional<AdShowResult> HeyzapAdProvider::codeOf(std::string_view result)
{
    // The whole word must match, so "fetch_failed" is not taken for "failed".
    for (const auto& [text, code] : RESULTS)
        if (text == result)
            return code;
    logWarning("The ad network says: {}", result);
    return std::nullopt;
}

void HeyzapAdProvider::onCreate()
{
    currentHeyzapAdProvider = this;
    // currentAdProvider chooses between the other two adapters, so as things stand setup ends here
    // and the network is left untouched.
    if (!isCurrentProvider())
        return;
    network().initialise();
    network().setListener(
        whileAlive(*this, [this](AD_FORMAT_TYPE format, const std::string& result) { onResult(format, result); }));
}

bool HeyzapAdProvider::isAdvertisementLoaded(AD_FORMAT_TYPE format)
{
    return format == AD_FORMAT_TYPE::BANNER || network().isLoaded(format);
}

void HeyzapAdProvider::fetchRewardedVideoAd()
{
    // A video already waiting is kept instead of being requested again.
    if (!network().isLoaded(AD_FORMAT_TYPE::REWARDED_VIDEOS))
        network().load(AD_FORMAT_TYPE::REWARDED_VIDEOS);
}

void HeyzapAdProvider::onResult(AD_FORMAT_TYPE format, const std::string& result)
{
    if (format == AD_FORMAT_TYPE::REWARDED_VIDEOS)
        HandleShowResultForRewardedVideos(result);
    else
        countResult(format, codeOf(result));
}

void HeyzapAdProvider::HandleShowResultForRewardedVideos(const std::string& result)
{
    const auto code = codeOf(result);
    // An unknown word gives an empty optional, which equals none of these codes and falls through
    // to the refetch.
    if (code == INCENTIVIZED_RESULT_COMPLETE) {
        fetchFailedCounter_ = 0;
        payReward();
    } else if (code == INCENTIVIZED_RESULT_INCOMPLETE) {
        fetchFailedCounter_ = 0;
        apologise("ad.videoAdCompleteView");
    } else if (code == SHOW_FAILED) {
        apologise("ad.videoAdUnavailable");
    } else if (code == AVAILABLE_FETCH_SCUCCESS) {
        fetchFailedCounter_ = 0;
        announceVideo(true);
    } else if (code == FETCH_FAILED) {
        ++fetchFailedCounter_;
        announceVideo(false);
    }
    // The counter has already risen for this failure: failures 1 to 5 in a row ask again, the
    // sixth does not. An available video or a finished or abandoned one sets it back to 0.
    if (code != AVAILABLE_FETCH_SCUCCESS && fetchFailedCounter_ <= MAX_FAILED_FETCHES_IN_A_ROW)
        fetchRewardedVideoAd();
    countResult(AD_FORMAT_TYPE::REWARDED_VIDEOS, code);
}

} // namespace bristlow
