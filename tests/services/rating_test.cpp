/*
 * Checks when the player is asked to rate the game and what each answer leads to. The tests build
 * up launches, finished games and elapsed time, then look for a reachable "rate" button after a
 * launch, or call the prompt directly. Answers and counts must outlast a restart, while the store
 * link and the prompt's settings are set again on each launch that needs them. The simulated
 * device supplies the clock and the version, and keeps the links that were opened.
 */
#include "app/start_up.h"
#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"
#include "services/dialogs/cross_platform_dialog.h"
#include "services/rating/irate.h"
#include "services/services_fixture.h"
#include "workbench/simulated_ports.h"

namespace bristlow {
namespace {

using std::chrono::days;
using testing::ElementsAre;
using testing::IsEmpty;

class Rating : public ServicesTest {
protected:
    // Does the work of relaunch() in separate steps, because the link belongs to a dialog that is
    // there once the managers have started, and must be set before settle() gives the prompt time
    // to appear. A result of true leaves the question open for answer().
    bool askedOnLaunch(std::chrono::hours later = {}, const std::string& link = "https://example.org/rate")
    {
        device().now = device().now + later;
        restartEngine();
        startManagers();
        setStoreLink(link);
        settle();
        return reachable("rate") != nullptr;
    }
    void finishGames(int count)
    {
        for (int game = 0; game < count; ++game)
            iRate::sharedInstance->logEvent(true);
        step();
    }
    // Ten games and eleven days are enough for the question, which is left open. A failed ASSERT
    // in this helper ends the helper alone; the calling test goes on.
    void becomeARegular()
    {
        finishGames(10);
        ASSERT_TRUE(askedOnLaunch(days(11)));
    }
    static void setStoreLink(const std::string& link)
    {
        // The cast to a reference throws std::bad_cast if another kind of dialog is installed.
        dynamic_cast<CrossPlatformDialog&>(*DialogManager::currentDialogManager->delegateDialog).storeLink = link;
    }
};

TEST_F(Rating, AsksAtTheTenthLaunchOnceTenDaysHavePassed)
{
    // The fixture's own start is launch 1 and this one is launch 2. The loop adds launches 3 to 9,
    // all refused although eleven days have passed, and the next is the tenth.
    EXPECT_FALSE(askedOnLaunch(days(11)));
    for (int launch = 3; launch < 10; ++launch)
        EXPECT_FALSE(askedOnLaunch());
    EXPECT_TRUE(askedOnLaunch());
    // The conditions of the last launch still hold, so the missing connection is what keeps the
    // question away.
    scripted().connectivity.reachable = false;
    EXPECT_FALSE(askedOnLaunch());
}

TEST_F(Rating, TenGamesWillDoButNotSoonerAndLaterMeansTwoDays)
{
    finishGames(10);
    EXPECT_FALSE(askedOnLaunch(days(9)));
    // Nine and two days make eleven, past the limit of ten. After "remind", 47 hours are too few
    // and one more completes the 48.
    ASSERT_TRUE(askedOnLaunch(days(2)));
    answer("remind");
    EXPECT_FALSE(askedOnLaunch(std::chrono::hours(47)));
    EXPECT_TRUE(askedOnLaunch(std::chrono::hours(1)));
}

TEST_F(Rating, ANoHoldsForEveryLaterVersion)
{
    becomeARegular();
    answer("decline");
    device().version = "2.0.0";
    EXPECT_FALSE(askedOnLaunch(days(30)));
    // The first launch of a new version is quiet for everyone, as the next test shows. This second
    // one comes after that day of grace, so the refusal must be what holds.
    EXPECT_FALSE(askedOnLaunch(days(30)));
}

TEST_F(Rating, AnUpdateGivesADayOfGrace)
{
    becomeARegular();
    device().version = "2.0.0";
    // The grace runs from the first launch of the new version, not from the last use: thirty days
    // away do not shorten it, and 25 hours later it is over.
    EXPECT_FALSE(askedOnLaunch(days(30)));
    EXPECT_TRUE(askedOnLaunch(std::chrono::hours(25)));
}

TEST_F(Rating, WhoeverRatedIsAskedAboutANewVersionOnlyIfThatIsSwitchedOn)
{
    becomeARegular();
    answer("rate");
    EXPECT_THAT(device().openedLinks, ElementsAre("https://example.org/rate"));
    EXPECT_FALSE(askedOnLaunch(days(30)));

    device().version = "2.0.0";
    EXPECT_FALSE(askedOnLaunch());
    // The switch is not saved: after the restart below it is off again and has to be set once
    // more. Here it is on, but the new version has only just been met, so the answer is still no
    // until ten games and eleven days have gone by.
    iRate::sharedInstance->promptForNewVersionIfUserRated = true;
    EXPECT_FALSE(iRate::sharedInstance->shouldPromptForRating());
    finishGames(10);
    EXPECT_FALSE(askedOnLaunch(days(11)));
    iRate::sharedInstance->promptForNewVersionIfUserRated = true;
    EXPECT_TRUE(iRate::sharedInstance->shouldPromptForRating());
}

TEST_F(Rating, WithoutAWebLinkItSaysSoAndSavesNothing)
{
    for (const char* link : {"", "market://details?id=bristlow"}) {
        setStoreLink(link);
        iRate::sharedInstance->promptForRating();
        settle();
        answer("rate");
        EXPECT_TRUE(showsText("no page to be rated on"));
        answer("ok");
    }
    EXPECT_FALSE(iRate::ratedAnyVersion());
    EXPECT_THAT(device().openedLinks, IsEmpty());

    struct WithoutABrowser : SimulatedDevice {
        bool openLink(const std::string& /*url*/) override { return false; }
    };
    auto withoutABrowser = std::make_shared<WithoutABrowser>();
    // Keeps the clock where it was, so that the exchanged device does not shift the time.
    withoutABrowser->now = device().now;
    // Exchanged before the relaunch, so that the new launch works with this device from the start.
    // The link is then set again, as the dialog is a new one.
    ports().device = withoutABrowser;
    relaunch();
    setStoreLink("https://example.org/rate");
    iRate::sharedInstance->promptForRating();
    settle();
    answer("rate");
    EXPECT_TRUE(showsText("could not be opened"));
    EXPECT_FALSE(iRate::ratedAnyVersion());
}

TEST_F(Rating, TheOptionsOfferRatingOnlyWithAPageToRateOn)
{
    const auto openOptions = [this]() -> Node& {
        Node& options = instantiate(PrefabPaths::TOOLBOX_SCREEN_PREFAB_PATH, sceneRoot());
        run(1);
        return options;
    };
    Node& withoutAPage = openOptions();
    EXPECT_FALSE(reachable("rateApp"));
    // Shows that the screen did open, so that the missing "rateApp" means something.
    EXPECT_TRUE(reachable("aboutInfo"));
    // Removed before the second screen is built, so that the tap finds the button of the screen
    // opened with a link.
    withoutAPage.destroy();

    setStoreLink("https://example.org/rate");
    openOptions();
    tap("rateApp");
    settle();
    answer("rate");
    EXPECT_THAT(device().openedLinks, ElementsAre("https://example.org/rate"));
}

TEST_F(Rating, WithoutAWebLinkItNeverAsksByItself)
{
    becomeARegular();
    // The same player was asked a moment ago with a web link, so the link is the one thing that
    // changed.
    EXPECT_FALSE(askedOnLaunch({}, "market://details?id=bristlow"));
    iRate::sharedInstance->logEvent(false);
    settle();
    EXPECT_FALSE(showsDialog());
}

TEST_F(Rating, UsesPerWeekAreLaunchesOverWeeks)
{
    iRate::setFirstUsed(WallClock::now());
    // No time has passed since the first use, and a plain division by zero weeks would not be
    // finite.
    EXPECT_TRUE(std::isfinite(iRate::usesPerWeek()));
    finishGames(10);
    relaunch(days(14));
    // Two launches over two weeks make one a week. The ten finished games do not count as uses.
    EXPECT_NEAR(iRate::usesPerWeek(), 1, 0.001);
    iRate::sharedInstance->usesPerWeekForPrompt = 1.5f;
    // Ten games and fourteen days would do by themselves, but one use a week is below the 1.5 now
    // required.
    EXPECT_FALSE(iRate::sharedInstance->shouldPromptForRating());
}

} // namespace
} // namespace bristlow
