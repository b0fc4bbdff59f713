/*
 * Keeps one counter in the player prefs for each outcome of each sort of advert or gift offer.
 * Retrieving reads them into five tallies; afterwards each event raises one tally entry and writes
 * just that entry back. The suffix is what separates tallies that share an enum, such as the three
 * kept by AdShowResult.
 */
#include "stats/counters/analytic_statistics.h"

#include "foundation/storage/z_player_prefs.h"
#include "stats/statistics_save_keys.h"

#include <fmt/core.h>

namespace bristlow {

using namespace StatisticsSaveKeys;

namespace {

template <class Kind>
std::string keyOf(Kind kind, std::string_view suffix)
{
    return AnalyticStatistics::getKey(nameOf(kind), suffix);
}

template <class Kind>
Tally<Kind> load(std::string_view suffix)
{
    Tally<Kind> tally;
    // Goes through every value of the enum, so a new value is loaded without a change here. The
    // name is part of the key, so a renamed value would no longer find its old count.
    for (const Kind kind : EnumHelper::VALUES<Kind>)
        tally.set(kind, ZPlayerPrefs::GetInt(keyOf(kind, suffix)));
    return tally;
}

template <class Kind>
void countAndSave(Tally<Kind>& tally, Kind kind, std::string_view suffix)
{
    // Counted before it is written, so the stored number is the new one: 4 becomes 5, and 5 is
    // saved.
    tally.add(kind);
    ZPlayerPrefs::SetInt(keyOf(kind, suffix), tally[kind]);
    ZPlayerPrefs::Save();
}

} // namespace

std::string AnalyticStatistics::getKey(std::string_view prefix, std::string_view suffix)
{
    return fmt::format("{}_{}", prefix, suffix);
}

AnalyticStatistics AnalyticStatistics::retrieveAnalyticStatistics()
{
    // Each suffix must be the one that the matching mark or gift method below writes with, or the
    // counts would not come back. The fields have to stay in the order of their declaration.
    return {
        .rewardedVideoCount = load<AdShowResult>(REWARDED_VIDEO_SHOW_RESULT_COUNT_SUFFIX),
        .interstitialVideoCount = load<AdShowResult>(INTERSTITIAL_VIDEO_SHOW_RESULT_COUNT_SUFFIX),
        .bannerAdCount = load<AdShowResult>(BANNER_AD_SHOW_RESULT_COUNT_SUFFIX),
        .giftOfferAcceptedCount = load<GIFT_TYPE>(GIFT_TYPE_OFFER_ACCEPTED_COUNT_SUFFIX),
        .giftOfferDeclinedCount = load<GIFT_TYPE>(GIFT_TYPE_OFFER_DECLINED_COUNT_SUFFIX),
    };
}

void AnalyticStatistics::markRewardedVideoResult(AdShowResult result)
{
    countAndSave(rewardedVideoCount, result, REWARDED_VIDEO_SHOW_RESULT_COUNT_SUFFIX);
}

void AnalyticStatistics::markInterstitialVideoResult(AdShowResult result)
{
    countAndSave(interstitialVideoCount, result, INTERSTITIAL_VIDEO_SHOW_RESULT_COUNT_SUFFIX);
}

void AnalyticStatistics::markBannerAdResult(AdShowResult result)
{
    countAndSave(bannerAdCount, result, BANNER_AD_SHOW_RESULT_COUNT_SUFFIX);
}

void AnalyticStatistics::giftOfferAccepted(GIFT_TYPE type)
{
    countAndSave(giftOfferAcceptedCount, type, GIFT_TYPE_OFFER_ACCEPTED_COUNT_SUFFIX);
}

void AnalyticStatistics::giftOfferDeclined(GIFT_TYPE type)
{
    countAndSave(giftOfferDeclinedCount, type, GIFT_TYPE_OFFER_DECLINED_COUNT_SUFFIX);
}

} // namespace bristlow
