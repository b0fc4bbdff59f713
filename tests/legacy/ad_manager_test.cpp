/*
 * Drives the older ad manager with scripted network messages and checks payment, apology, fetching
 * and the room made for a banner. The fixture silences the current adapter and adds the older
 * manager in its place, and repeats this after a restart because the scene is new. Messages are
 * either queued for a video through watch or sent at once through say.
 */
#include "legacy/ads/ad_manager_bk.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"
#include "support/fixtures.h"
#include "workbench/scripted_services.h"

namespace bristlow::legacy {
namespace {

using enum AD_FORMAT_TYPE;

class BackupAdManagerTest : public GameTest {
protected:
    BackupAdManagerTest() { startManager(); }

    void startManager()
    {
        step();
        // The network has one listener, and today's adapter keeps claiming it.
        dynamic_cast<Component&>(*AdManager::currentAdProvider()).setEnabled(false);
        ads = sceneRoot().add<AdManager_bk>();
        step();
    }

    /// Videos wait for five games and a second session.
    void becomeARegular()
    {
        const auto& game = sceneRoot().add<CurrentGameStatistics>();
        for (int i = 0; i < 5; ++i)
            StatisticsManager::currentStatisticsManager->mergeAndSaveCurrentGameStatistics(game);
        // The restart opens the second session. It also ends the scene that held the manager, so
        // `ads` must be set again before use.
        restart();
        startManager();
    }

    // Queues the messages before asking for the video, then runs on so that they are delivered.
    // The result tells whether a video was shown, not whether it paid; payment is seen in
    // `rewards`.
    bool watch(std::vector<std::string> states)
    {
        scripted().ads.videoLoaded = true;
        scripted().ads.videoMessages = std::move(states);
        const bool shown = ads->attemptToShowAdFormat(REWARDED_VIDEOS, {}, [this] { ++rewards; });
        run(0.5f);
        return shown;
    }

    Handle<AdManager_bk> ads;
    int rewards = 0;
};

TEST_F(BackupAdManagerTest, AWatchedVideoPaysOnceWhateverElseTheNetworkSays)
{
    // Refused because the player is still new, so the queued completion must not pay either.
    EXPECT_FALSE(watch({"incentivized_result_complete"}));
    becomeARegular();
    EXPECT_FALSE(ads->attemptToShowAdFormat(BANNER, {}));

    EXPECT_TRUE(watch({"show", "click", "hide", "incentivized_result_complete", "incentivized_result_complete"}));
    EXPECT_EQ(rewards, 1);
    const AnalyticStatistics& counts = StatisticsManager::currentStatisticsManager->getAnalyticStatistics();
    EXPECT_EQ(counts.rewardedVideoCount.total(), 4);
}

TEST_F(BackupAdManagerTest, AnUnfinishedVideoIsApologisedForAndNeverPays)
{
    becomeARegular();
    for (const char* ending : {"incentivized_result_incomplete", "failed"}) {
        // The late completion belongs to a video already given up, and must not turn the apology
        // into a reward.
        EXPECT_TRUE(watch({"show", ending, "incentivized_result_complete"}));
        EXPECT_TRUE(showsText("The Video Ad")) << ending;
        tap("ok");
        run(1);
    }
    EXPECT_EQ(rewards, 0);
}

TEST_F(BackupAdManagerTest, FetchesAgainAfterEveryAnswerButAVideoReady)
{
    scripted().ads.videoLoads = 0;
    for (int i = 0; i < 20; ++i)
        scripted().ads.say("fetch_failed");
    EXPECT_EQ(scripted().ads.videoLoads, 20);

    scripted().ads.say("available");
    EXPECT_EQ(scripted().ads.videoLoads, 20);
    scripted().ads.say("");
    scripted().ads.say("click");
    EXPECT_EQ(scripted().ads.videoLoads, 22);
}

TEST_F(BackupAdManagerTest, ABannerGetsRoomUntilItsTimeIsUp)
{
    Node& content = sceneRoot().addChild("Content");
    ads->mainParentContainerWithinCanvas = content;
    scripted().ads.say("loaded", BANNER);
    // The room is still there after 149 s and gone by 151 s, so the banner's time ends in between.
    run(149);
    EXPECT_EQ(content.offsets().max.y, -90);
    run(2);
    EXPECT_EQ(content.offsets().max.y, 0);
}

} // namespace
} // namespace bristlow::legacy
