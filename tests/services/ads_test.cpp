/*
 * Checks when a rewarded video may be shown and when it pays, against a scripted network that
 * replays chosen messages. Requests go through AdManager or straight to a provider, each carrying
 * the same pay action, and the paid counter tells how often it ran. The last test needs no
 * services and checks the display limits of an AdType alone.
 */
#include "services/ads/ad_manager.h"
#include "services/ads/heyzap_ad_provider.h"
#include "services/ads/kestrova_ad_provider.h"
#include "services/services_fixture.h"
#include "stats/statistics_manager.h"

namespace bristlow {
namespace {

using enum AD_FORMAT_TYPE;

class Ads : public ServicesTest {
protected:
    // Returns whether the show was accepted, not whether it paid. Settling first lets the
    // network's messages arrive, so paid is up to date on return.
    bool attempt(AD_FORMAT_TYPE format = REWARDED_VIDEOS)
    {
        const bool requested = AdManager::currentAdManager->attemptToShowAdFormat(format, "test", pay);
        settle();
        return requested;
    }
    ScriptedAdNetwork& network() { return scripted().ads; }

    int paid = 0;
    Action pay = [this] { ++paid; };
};

TEST_F(Ads, OnlyALoadedRewardedVideoIsEverShown)
{
    // Nothing is loaded yet, so even the right format is refused.
    EXPECT_FALSE(attempt());
    network().offerVideos();
    // A video is now on offer, yet the other formats are still turned down.
    EXPECT_FALSE(attempt(INTERSTITIAL));
    EXPECT_FALSE(attempt(BANNER));
    AdManager::currentAdManager->disableAllAds();
    EXPECT_FALSE(attempt());
    EXPECT_EQ(network().videosShown, 0);

    AdManager::currentAdManager->enableAllAds();
    EXPECT_TRUE(attempt());
    EXPECT_TRUE(attempt());
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(StatisticsManager::currentStatisticsManager->getAnalyticStatistics()
                  .rewardedVideoCount[AdShowResult::INCENTIVIZED_RESULT_COMPLETE],
              2);
}

TEST_F(Ads, AVideoPaysOnceAndOnlyWhenWatchedToTheEnd)
{
    // Each case is one showing: the messages in order, the payments due and whether a dialog
    // follows. The first has two approval messages but pays once; the last has an approval after
    // an early close and pays nothing.
    const struct {
        std::vector<std::string> messages;
        int pays;
        bool apologises;
    } cases[] = {
        {{"REWARDAPPROVEDINFO|25|diamonds", "REWARDAPPROVED", "HIDDENREWARDED"}, 1, false},
        {{"DISPLAYEDREWARDED", "HIDDENREWARDED"}, 0, false},
        {{"REWARDREJECTED", "HIDDENREWARDED"}, 0, false},
        {{"DISPLAYFAILED", "", "{gibberish", "HIDDENREWARDED"}, 0, false},
        {{"USERCLOSEDEARLY", "REWARDAPPROVED", "HIDDENREWARDED"}, 0, true},
    };
    network().videoLoaded = true;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.messages.front());
        // The counter is cleared so each case is judged alone.
        paid = 0;
        network().videoMessages = each.messages;
        EXPECT_TRUE(attempt());
        EXPECT_EQ(paid, each.pays);
        EXPECT_EQ(showsDialog(), each.apologises);
    }
}

TEST_F(Ads, ALoadThatNeverAnswersIsAskedForAgain)
{
    // With nothing loaded the attempt is refused, but one load is under way.
    attempt();
    EXPECT_EQ(network().videoLoads, 1);
    step(500);
    EXPECT_EQ(network().videoLoads, 2);
    // Once the load is answered the waiting ends, so a longer stretch than before brings no
    // further request.
    network().say("LOADEDREWARDED");
    step(600);
    EXPECT_EQ(network().videoLoads, 2);
}

TEST_F(Ads, ThePublishersNetworkPaysOnlyForAResultOfTrue)
{
    KestrovaAdProvider& provider = *KestrovaAdProvider::currentKestrovaAdProvider;
    provider.showRewardedVideoAd(pay);
    // Only a JSON object whose result is the boolean true counts. The string "true", the number 1
    // and cut-off text are all refused, and none of them uses up the waiting payment.
    for (const char* message : {"", "true", "{\"result\":tru", "[true]", R"({"result":"true"})", R"({"result":1})",
                                R"({"result":false,"failReason":7})"})
        provider.ADpayResult(message);
    EXPECT_EQ(paid, 0);
    provider.ADpayResult(R"({"result":true})");
    // The payment was used up by the message before, so a repeat pays nothing.
    provider.ADpayResult(R"({"result":true})");
    EXPECT_EQ(paid, 1);
}

TEST_F(Ads, TheSpareNetworkGivesUpFetchingUntilAVideoIsWatched)
{
    HeyzapAdProvider& provider = *HeyzapAdProvider::currentHeyzapAdProvider;
    // Loads made while the services started are not part of this count.
    network().videoLoads = 0;
    provider.showRewardedVideoAd(pay);
    for (int failure = 0; failure < 8; ++failure)
        provider.HandleShowResultForRewardedVideos("fetch_failed");
    // Eight failures leave the count at five, so the provider has stopped asking. A completed
    // video brings the sixth load.
    EXPECT_EQ(network().videoLoads, 5);
    EXPECT_EQ(paid, 0);
    provider.HandleShowResultForRewardedVideos("incentivized_result_complete");
    EXPECT_EQ(network().videoLoads, 6);
    EXPECT_EQ(paid, 1);
}

TEST(AdGates, EachHoldsBackUntilItIsMet)
{
    // The first limit must be exceeded, as 2 passes and 1 does not; the others need only be
    // reached. Each refused usage below falls short in exactly one value.
    AdType type{INTERSTITIAL, 1, 2, 30, 1, 20, 60};
    EXPECT_TRUE(type.canAdBeDisplayed({2, 2, 30, 1, 20}));
    for (const AdType::Usage& usage :
         {AdType::Usage{1, 2, 30, 1, 20}, {2, 1, 30, 1, 20}, {2, 2, 29, 1, 20}, {2, 2, 30, 0, 20}, {2, 2, 30, 1, 19}})
        EXPECT_FALSE(type.canAdBeDisplayed(usage));
    // Shown at second 20 with a gap of 60, so 79 is too early and 80 is just enough.
    type.markAdAsDisplayed({.secondsInSession = 20});
    EXPECT_FALSE(type.canAdBeDisplayed({2, 2, 30, 1, 79}));
    EXPECT_TRUE(type.canAdBeDisplayed({2, 2, 30, 1, 80}));
}

} // namespace
} // namespace bristlow
