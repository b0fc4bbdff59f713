// How adverts and gift offers have turned out so far. Every change is saved at once.
#pragma once

#include "economy/api/gift_type.h"
#include "services/api/ad_show_result.h"
#include "stats/tally.h"

#include <string>
#include <string_view>

namespace bristlow {

class AnalyticStatistics {
public:
    Tally<AdShowResult> rewardedVideoCount;
    Tally<AdShowResult> interstitialVideoCount;
    Tally<AdShowResult> bannerAdCount;
    Tally<GIFT_TYPE> giftOfferAcceptedCount;
    Tally<GIFT_TYPE> giftOfferDeclinedCount;

    static std::string getKey(std::string_view prefix, std::string_view suffix);
    static AnalyticStatistics retrieveAnalyticStatistics();

    void markRewardedVideoResult(AdShowResult result);
    void markInterstitialVideoResult(AdShowResult result);
    void markBannerAdResult(AdShowResult result);
    void giftOfferAccepted(GIFT_TYPE type);
    void giftOfferDeclined(GIFT_TYPE type);

    // Kept by design: nothing in the game calls it.
    int getInterstitialVideoCount(AdShowResult result) const { return interstitialVideoCount[result]; }
    int getGiftTypeAcceptedCount(GIFT_TYPE type) const { return giftOfferAcceptedCount[type]; }
    // Kept by design: nothing in the game calls it.
    int getGiftTypeDeclinedCount(GIFT_TYPE type) const { return giftOfferDeclinedCount[type]; }
};

} // namespace bristlow
