/*
 * Plays the shop through its own buttons, from the root scene to the aids, the boosters and the
 * video offer, and checks what is sold, saved and drawn. open() walks to a page, kill() restarts
 * from the save alone, and the statistics and wallet tell what was really bought. The booster
 * tests also follow the tiles and pages through their animations, including taps that come before
 * the last one has finished. Rows are told of changes by notification, so some tests send these
 * themselves.
 */
#include "app/start_up.h"
#include "economy/api/iap_manager.h"
#include "economy/booster_screens/booster_screen_ui.h"
#include "economy/booster_screens/category_icons.h"
#include "economy/economy_test.h"
#include "economy/store/power_up_shop_item.h"
#include "economy/upgrades/base_booster.h"
#include "engine/text/label.h"
#include "foundation/notifications/notification_center.h"
#include "kit/kit.h"
#include "screens/navigation/screen_change_handler.h"

#include <set>

namespace bristlow {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::IsEmpty;
using enum BOOSTER_MAIN_SCREENS_TYPE;
using enum BOOSTER_TYPE;

class ShopTest : public EconomyTest {
protected:
    /// Through the shop's menu, as a player would.
    void open(std::initializer_list<std::string_view> buttons = {})
    {
        instantiate(buildRootScene, sceneRoot());
        step();
        ScreenChangeHandler::screenChangeHandler->onStoreButtonClick();
        // Cuts the screen change short, so that the shop stands ready after a single step.
        ScreenChangeHandler::screenChangeHandler->killCurrentRunningSequence();
        step();
        for (const std::string_view button : buttons) {
            tap(button);
            // Gives each page time to arrive before the next button is looked for.
            run(1.1f);
        }
    }

    /// Restarts on what had reached the disk, without the saving that a proper exit does.
    void kill()
    {
        // A full disk makes writes fail, so whatever the shutdown tries to save is lost. It is
        // lifted again before the managers start, which have to be able to save.
        saveFile().full = true;
        restartEngine();
        saveFile().full = false;
        startManagers();
    }

    static int owned(POWERUP_TYPE aid) { return statistics().getNumPowerUpsAvailableToUse(aid); }
    // Inactive pages are included, so that one merely hidden still counts as left over.
    static auto pages() { return sceneRoot().findComponents<BoosterScreenUI>(Search::INCLUDE_INACTIVE); }
};

TEST_F(ShopTest, AnAidIsSoldForExactlyItsPriceAndNotForLess)
{
    earn(29);
    open({"aids"});
    // The freeze costs 20, which leaves 9 of the 29, and the hint costs 10. One diamond more makes
    // the second purchase possible and empties the wallet.
    tap("buy TIME_FREEZE");
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"9", "2"}));
    tap("buy TWO_HINT");
    run(0.5f);
    EXPECT_TRUE(showsText("enough diamonds"));
    tap("ok");
    run(0.5f);
    earn(1);
    tap("buy TWO_HINT");

    // Both purchases must have been written when they were made, or they would be gone now.
    kill();
    EXPECT_EQ(balance(), 0);
    EXPECT_EQ(owned(POWERUP_TYPE::TIME_FREEZE), 2);
    EXPECT_EQ(owned(POWERUP_TYPE::TWO_HINT), 2);
}

TEST_F(ShopTest, ARowWithoutItsLabelsOrButtonStillSells)
{
    // No label or button is assigned to this row, so the sale has to work without drawing
    // anything.
    auto& row = sceneRoot().addChild("Bare row").add<TimeAddPowerUpShopItem>();
    step();
    earn(10);
    row.addPowerUp(1, false);
    EXPECT_EQ(balance(), 0);
    EXPECT_EQ(owned(POWERUP_TYPE::TIME_ADD), 2);
}

TEST_F(ShopTest, TheAidShopExplainsEachAidWithCloseLines)
{
    open({"aids"});
    int explained = 0;
    for (const Label* label : sceneRoot().findComponents<Label>()) {
        if (label->plainText().starts_with("Stops the clock") || label->plainText().starts_with("Marks the right")) {
            // The plain text leaves out the markup, so the line height has to be looked for in the
            // raw text.
            EXPECT_TRUE(label->text().starts_with("<line-height=80%>")) << label->text();
            ++explained;
        }
    }
    // Without this count the test would pass if neither explanation were found.
    EXPECT_EQ(explained, 2);
}

TEST_F(ShopTest, APurchaseMadeElsewhereShowsInTheAidShop)
{
    open({"aids"});
    // Bypasses the row on the page: the player's one chance and these 76 make 77. The row learns
    // of it through the notification sent next.
    statistics().getShopStatistics().powerUpBoughtWithInGameCurrency(POWERUP_TYPE::TWO_SWIPE, 76);
    SynchronousNotificationCenter::dispatchNotification(IAPManager::IAP_PURCHASED_BY_PLAYER_NOTIFICATION);
    EXPECT_THAT(visibleTexts(), Contains("77"));
}

TEST_F(ShopTest, ABoosterRedrawsItsRowItsCategoryAndEveryBalanceAtOnce)
{
    earn(1245);
    open({"boosters", boosterCategory(BOOST_CONTINUE_OPTION).titleKey});
    EXPECT_EQ(reachable("buy FREQUENCY_OF_CONTINUE_GAME_OPTION_BOOST"), nullptr);
    EXPECT_TRUE(showsText("Next: not available"));

    // The first step costs 5 and takes 1,245 to 1,240. A quarter of one booster out of two is 12.5
    // percent, shown as 12%.
    tap("buy REDUCE_COST_TO_CONTINUE_GAME_BOOST");
    // A quarter of one of the two boosters on sale; the third does not count.
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"1,240", "12%", "Price: 24 diamonds", "Next: 18 diamonds"}));
    // The page beneath must show the new balance too, not the one it was opened with.
    pressBack();
    run(1);
    EXPECT_THAT(visibleTexts(), Contains("1,240"));

    kill();
    EXPECT_EQ(balance(), 1240);
    // The first step bought is rank 2, as rank 1 is in use from the start.
    EXPECT_EQ(booster(REDUCE_COST_TO_CONTINUE_GAME_BOOST).currentInUseUpgrade().rank, 2);
}

TEST_F(ShopTest, ARowLetsANoticeThatNamesNoBoosterPass)
{
    open({"boosters", boosterCategory(BOOST_CONTINUE_OPTION).titleKey});
    // Shows that both notices really went out; otherwise an unchanged row would prove nothing.
    int heard = 0;
    SynchronousNotificationCenter::registerForNotification(*this, BaseBooster::UPGRADE_IN_USE_CHANGED_NOTIFICATION,
                                                           [&heard] { ++heard; });
    // One notice carries no data at all, the other a bare 7 under the booster's key.
    for (Notification::Data data : {Notification::Data{}, {{BaseBooster::UPGRADE_CHANGED_BOOSTER_TYPE_KEY, 7}}})
        SynchronousNotificationCenter::dispatchNotification(BaseBooster::UPGRADE_IN_USE_CHANGED_NOTIFICATION,
                                                            std::move(data));
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(showsText("Cheaper Continues"));
}

TEST_F(ShopTest, EveryStepOfEveryRowReadsWell)
{
    earn(1'000'000);
    // Compared at the end with all booster types, so a new type that no category lists makes the
    // test fail.
    std::set<BOOSTER_TYPE> listed;
    for (const BoosterCategory& category : boosterCategories()) {
        // The aids have rows of their own kind, without steps to buy.
        if (category.type == BOOST_AIDS_MAIN_SCREEN)
            continue;
        Node& page = instantiate(category.prefabPath, sceneRoot());
        step();
        for (const BOOSTER_TYPE type : category.boosters) {
            SCOPED_TRACE(nameOf(type));
            listed.insert(type);
            const std::string buy = "buy " + EnumHelper::getEnumNameAsString(type);
            // Buys one step per pass until none is left and looks for text that overflows after
            // each, since prices and effects change in length. The button must then be out of
            // reach.
            for (int bought = 0; bought < booster(type).getTotalUpgradesCount(); ++bought) {
                tap(buy);
                EXPECT_THAT(overflowingTexts(), IsEmpty());
            }
            EXPECT_EQ(reachable(buy), nullptr);
            for (const Label* label : page.findComponents<Label>())
                EXPECT_THAT(label->plainText(), testing::MatchesRegex("[^<{]+"));
        }
        // A category that gives no percentage passes as complete.
        EXPECT_EQ(category.getPercentageCompleted().value_or(100), 100);
        page.destroy();
    }
    EXPECT_EQ(listed.size(), EnumHelper::VALUES<BOOSTER_TYPE>.size());
}

TEST_F(ShopTest, TheTileOfTheCategoryOnShowFadesWithItsTitle)
{
    open({"boosters"});
    const auto tiles = sceneRoot().findComponents<AidBoostMainScreenIconGUI>();
    ASSERT_EQ(tiles.size(), 6u);
    const auto expectFaded = [&](std::optional<BOOSTER_MAIN_SCREENS_TYPE> shown) {
        for (const AidBoostMainScreenIconGUI* tile : tiles) {
            SCOPED_TRACE(boosterCategory(tile->screenType).titleKey);
            // An empty optional equals no type, so passing nullopt expects all six tiles at full
            // strength.
            const float alpha = tile->screenType == shown ? 0.1f : 1;
            for (const auto& graphic : tile->mainGuiColorGraphics)
                EXPECT_EQ(graphic->color(), tile->mainGUIColor.withAlpha(alpha));
            EXPECT_EQ(tile->titleTextGUI->color(), palette::WHITE.withAlpha(alpha));
        }
    };
    expectFaded(std::nullopt);
    for (const auto type : {BOOST_SCORE, BOOST_LIVES}) {
        tap(boosterCategory(type).titleKey);
        run(1.1f);
        expectFaded(type);
    }
    tap("expand");
    run(1);
    expectFaded(std::nullopt);
}

TEST_F(ShopTest, TheTilesPicturesShrinkAsTheTilesFoldAndGrowAsTheyOpen)
{
    open({"boosters"});
    const auto icons = sceneRoot().findComponents<BoostMainScreenIconGUI>();
    ASSERT_FALSE(icons.empty());
    const Node& picture = *icons.front()->layoutGroupTopHalf;
    // A hidden picture counts as height 0, whatever its rectangle still says.
    const auto height = [&] { return picture.isActive() ? picture.screenRect().height() : 0.f; };
    const float full = height();
    ASSERT_GT(full, 0);

    // Taps a button and records the height over 90 frames, the first value before any step. The
    // heights may pause but must not turn back, and the last one is returned.
    const auto follow = [&](std::string_view button, bool folding) {
        tap(button);
        std::vector<float> heights;
        for (int frame = 0; frame < 90; ++frame, step())
            heights.push_back(height());
        EXPECT_TRUE(folding ? std::ranges::is_sorted(heights, std::greater{}) : std::ranges::is_sorted(heights));
        // Not a jump: some frames show the picture part grown.
        EXPECT_TRUE(std::ranges::any_of(heights, [&](float each) { return each > 0.2f * full && each < 0.8f * full; }));
        // Callers compare this with the folded height, 0, or with the height measured before the
        // first tap.
        return heights.back();
    };
    EXPECT_EQ(follow(boosterCategory(BOOST_SCORE).titleKey, true), 0);
    EXPECT_FALSE(picture.isActiveSelf());
    EXPECT_NEAR(follow("expand", false), full, 0.01f);
}

TEST_F(ShopTest, QuickTapsLeaveNoStrayPage)
{
    open({"boosters"});
    const Node& tiles = *sceneRoot().find("Tiles");
    const Anchors unfolded = tiles.anchors();
    const auto tapTile = [&](BOOSTER_MAIN_SCREENS_TYPE type) { tap(boosterCategory(type).titleKey); };

    // With no pause the taps land in the same frame; 0.3 and 0.6 seconds fall within the time that
    // other tests allow for a page to arrive.
    for (const float pause : {0.f, 0.3f, 0.6f}) {
        tapTile(BOOST_SCORE);
        run(pause);
        tapTile(BOOST_TIME);
        run(pause);
        tapTile(BOOST_LIVES);
        run(1);
        // Of three tiles tapped in a row the last one wins, and the pages of the others must be
        // gone.
        ASSERT_EQ(pages().size(), 1u);
        EXPECT_TRUE(showsText("Extra Lives"));

        tapTile(BOOST_DIAMONDS);
        run(pause);
        // Folding back while a page may still be arriving must remove it and restore the tiles,
        // which is also where the next pass begins.
        tap("expand");
        run(1);
        EXPECT_THAT(pages(), IsEmpty());
        EXPECT_EQ(tiles.anchors(), unfolded);
        EXPECT_EQ(reachable("expand"), nullptr);
    }

    // Two tiles without a frame between them, then three presses of back, two frames apart, must
    // leave both the pages and the shop itself.
    tapTile(BOOST_SCORE);
    tapTile(BOOST_AIDS_MAIN_SCREEN);
    for (int screens = 0; screens < 3; ++screens) {
        step(2);
        pressBack();
    }
    run(1);
    EXPECT_FALSE(ScreenChangeHandler::screenChangeHandler->getCurrentScreen());
    EXPECT_THAT(pages(), IsEmpty());
}

class VideoOfferTest : public ShopTest {
protected:
    /// Opens the shop in a new launch, and returns what tapping the offer has paid.
    int watch()
    {
        kill();
        // Read after the restart, so the difference holds only what this visit paid.
        const int before = balance();
        open({"video"});
        return balance() - before;
    }

    // Finishes a game of one grid with this much play, then moves the clock. A negative time turns
    // it back.
    void pass(double secondsPlayed, TimeSpan realTime)
    {
        startGame(1, secondsPlayed);
        endGame();
        device().now = device().now + realTime;
    }
};

TEST_F(VideoOfferTest, WithoutANetworkThereIsNoRowForIt)
{
    open();
    EXPECT_FALSE(sceneRoot().find("video"));
    EXPECT_FALSE(showsText("WATCH A VIDEO"));
    ASSERT_TRUE(reachable("diamond packs"));
    EXPECT_NEAR(reachable("diamond packs")->screenRect().max.y, CANVAS_SIZE.y - 812, 0.5);
}

TEST_F(VideoOfferTest, PaysOnlyForAVideoWatchedToTheEnd)
{
    scripted().ads.present = true;
    // A network without a loaded video pays nothing and says so; a video broken off pays nothing
    // either.
    EXPECT_EQ(watch(), 0);
    EXPECT_TRUE(showsText("no video"));
    scripted().ads.offerVideos(false);
    EXPECT_EQ(watch(), 0);
    scripted().ads.offerVideos();
    EXPECT_EQ(watch(), 2);
    EXPECT_TRUE(showsText("earned 2 diamonds"));
    // The reward for the next visit is already announced: it grows by one from the 2 just paid.
    EXPECT_TRUE(showsText("+3 diamonds"));
}

TEST_F(VideoOfferTest, ReturnsSoonerTheMoreIsPlayed)
{
    // Play and time add up until an offer is taken.
    const struct {
        double secondsPlayed;
        TimeSpan realTime;
        // Rewards run 2, 3, 4 and then start over at 2. A visit paying 0 keeps its play and time
        // for the next: 39 + 2 seconds suffice after 48 hours, 60 seconds after 23 + 1 hours, 301
        // seconds after 59 + 2 minutes. With 1700 + 101 seconds the offer returns although the
        // clock went back five hours.
        int pays;
    } visits[] = {{0, 0h, 2},      {39, 48h, 0}, {2, 0h, 3},     {60, 23h, 0}, {0, 1h, 4},
                  {301, 59min, 0}, {0, 2min, 2}, {1700, -5h, 0}, {101, 0h, 3}};
    scripted().ads.offerVideos();
    for (const auto& visit : visits) {
        // Comes before the visit, so the first entry, with no play and no time, shows that an
        // offer not yet taken needs no wait.
        pass(visit.secondsPlayed, visit.realTime);
        EXPECT_EQ(watch(), visit.pays) << "visit " << &visit - visits;
    }
}

} // namespace
} // namespace bristlow
