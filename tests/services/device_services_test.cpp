// Analytics, reminders, sharing and recording.
#include "engine/application.h"
#include "engine/input/focus.h"
#include "engine/input/key.h"
#include "engine/ports/display.h"
#include "kit/kit.h"
#include "platform/services/folder_share_sheet.h"
#include "platform/services/reminder_schedule.h"
#include "services/analytics/analytics.h"
#include "services/recording/game_screen_recording.h"
#include "services/reminders/local_notification.h"
#include "services/services_fixture.h"
#include "services/sharing/screen_shot_utility.h"
#include "services/sharing/social_manager.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <fstream>

namespace bristlow {
namespace {

using namespace std::chrono;
using namespace testing;

using DeviceServices = ServicesTest;

// A value of zero produces no event, so the empty game leaves only the start tap and the totals.
TEST_F(DeviceServices, AGameLogsItsEventsInOrderAndLeavesOutWhatDidNotHappen)
{
    auto& events = scripted().telemetry.events;
    CurrentGameStatistics& game = finishedGame(0, 0);
    // Drops anything logged while the game was set up, so the list starts with the tap.
    events.clear();
    Analytics::markStartButtonTapped(GAME_MODE::STORY_MODE, DifficultyLevel::DEFAULT, "W");
    Analytics::markEndGameAnalytics(game);
    EXPECT_THAT(scripted().telemetry.eventNames(),
                ElementsAre("STORY_MODE:DEFAULT:TAP_ON_START_BUTTON", "W:TOTAL_GAMES_PLAYED", "TOTAL_GAMES_PLAYED"));

    game.setNumGridsCleared(7);
    game.setLevelNum(2);
    game.setInGameCurrencyCollected(3);
    game.setMoustacheLength(12.5f);
    game.markPowerUpUsed(POWERUP_TYPE::TIME_ADD);
    game.markBonusUsed(BONUS_TYPE::SCORE_ADD_BONUS, 50);
    events.clear();
    Analytics::markEndGameAnalytics(game);
    // The comparison is exact and ordered: six details of the same game, with no totals logged a
    // second time.
    const std::deque<AnalyticsEvent> expected{
        {"STORY_MODE:DEFAULT:NUM_GRIDS_IN_ONE_GAME", {{"COUNT", 7}}},
        {"STORY_MODE:DEFAULT:NUM_LEVELS_IN_ONE_GAME", {{"LEVEL_REACHED", 2}}},
        {"STORY_MODE:DEFAULT:NUM_DIAMONDS_IN_ONE_GAME", {{"COUNT", 3}}},
        {"STORY_MODE:DEFAULT:MOUSTACHE_LENGTH_IN_ONE_GAME", {{"LENGTH_REACHED", 12.5f}}},
        {"STORY_MODE:DEFAULT:AIDS_USED_IN_ONE_GAME", {{"TIME_ADD:COUNT", 1}}},
        {"STORY_MODE:DEFAULT:BONUS_EARNED_IN_ONE_GAME", {{"SCORE_ADD_BONUS:COUNT", 50}}},
    };
    EXPECT_EQ(events, expected);
}

TEST_F(DeviceServices, TwoLaunchesLeaveExactly42RemindersStartingTomorrow)
{
    const TemporaryFolder folder;
    const auto file = folder.path() / "reminders.json";
    // Ten past midnight on the 5th for the player, and still the 4th in UTC.
    device().now = DateTime::of(2026, 3, 4, 22h + 10min);
    device().offset = 2h;
    // Each launch opens a new schedule on the same file. The second must replace what the first
    // wrote, or there would be 84 entries.
    for (int launch = 0; launch < 2; ++launch) {
        ports().services->reminders = std::make_shared<ReminderSchedule>(file);
        restart();
        run(2.2f);
    }

    const auto saved = readReminders(file);
    // Stops the test here on a wrong count, because the checks below index up to 41.
    ASSERT_EQ(saved.size(), 42);
    EXPECT_EQ(saved.front().reminder.id, 1000);
    EXPECT_EQ(saved.back().reminder.id, 1041);
    const sys_seconds first = saved.front().due;
    // Adding the offset turns the UTC time into the player's own. What remains after midnight on
    // the 6th is the time of day, which must lie between 9:00 and 18:00.
    EXPECT_THAT(round<minutes>(first + 2h - sys_days(2026y / March / 6)), AllOf(Ge(9h), Le(18h)));
    // Entries 0 to 29 span 87 days, as 29 gaps of three days do.
    EXPECT_EQ(saved[29].due - first, days(87));
    EXPECT_THAT(saved[30].due - first, AnyOf(days(1), days(2), days(3)));
    // The last twelve entries span 330 days, as 11 gaps of 30 days do.
    EXPECT_EQ(saved[41].due - saved[30].due, days(330));
}

TEST_F(DeviceServices, ARepeatingReminderComesAgainAfterItIsPosted)
{
    const TemporaryFolder folder;
    const auto file = folder.path() / "reminders.json";
    ports().services->reminders = std::make_shared<ReminderSchedule>(file);
    AndroidLocalNotification::SendRepeatingNotification(7, 1h, 24h, "Title", "Message", true);
    step(2);

    const sys_seconds due = readReminders(file).at(0).due;
    // The second time is exactly when the rescheduled reminder falls due, so it must be posted
    // again.
    for (const auto now : {due, due + 24h}) {
        postDueReminders(file, now, [](const Reminder&) { return true; });
        // Posting at due moves the entry to due + 24h, and the next round to due + 48h. The
        // matcher also requires a single entry, so the reminder is moved and not copied.
        EXPECT_THAT(readReminders(file), ElementsAre(Field(&SavedReminder::due, now + 24h)));
    }
}

/// The test's screen, at another density, or unable to take a picture.
struct OtherScreen : Display {
    // Does the real work behind every call, so it must be set before the display is used.
    std::shared_ptr<Display> screen;
    float density = 1;
    bool canCapture = true;

    std::vector<InputEvent> takeEvents(float seconds) override { return screen->takeEvents(seconds); }
    float pixelsPerUnit() const override { return density; }
    void present(const DrawList& frame) override { screen->present(frame); }
    Bitmap capture(const DrawList& frame, float pixelsPerUnit) override
    {
        // Throws before reaching the wrapped display, so no picture exists at all.
        if (!canCapture)
            throw std::runtime_error("out of video memory");
        return screen->capture(frame, pixelsPerUnit);
    }
};

class Sharing : public ServicesTest {
protected:
    // Swaps in a share sheet that writes to the target and keeps the copied text in clipboard,
    // then shares a plain teal screen with a score of 8415.
    void shareInto(const std::filesystem::path& target)
    {
        ports().services->shareSheet = std::make_shared<FolderShareSheet>(target, [this](const std::string& text) {
            clipboard = text;
            return true;
        });
        Node& screen = kit::backdrop(sceneRoot(), "Screen", palette::TEAL).node();
        SocialManager::currentSocialManager->shareOnSocialMediaFromGameOverScreen(screen, finishedGame(8415, 71));
        settle();
    }

    OtherScreen& replaceScreen()
    {
        auto other = std::make_shared<OtherScreen>();
        // The current display has to be stored before it is replaced, or the wrapper would forward
        // every call to itself.
        other->screen = ports().display;
        ports().display = other;
        // Starts the application again on the new display. The reference returned stays good while
        // ports() holds that display.
        relaunch();
        return *other;
    }

    TemporaryFolder folder;
    std::string clipboard;
};

TEST_F(Sharing, WritesThePictureOnScreenAndOverwritesNothing)
{
    // Takes the default file name, so the picture has to go to the next free one, ending in _2.
    std::ofstream(folder.path() / "social_share_screenshot.png") << "precious";
    shareInto(folder.path());
    const auto file = folder.path() / "social_share_screenshot_2.png";
    EXPECT_TRUE(showsText(file.string()));
    EXPECT_EQ(clipboard, "I scored 8415 in Mr. Bristlow. Can you do better?");

    g_autoptr(GdkPixbuf) picture = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
    // The loader returns null when the file is missing or is not an image.
    ASSERT_TRUE(picture);
    EXPECT_EQ(gdk_pixbuf_get_width(picture), 720);
    EXPECT_EQ(gdk_pixbuf_get_height(picture), 1280);
    const guint8* pixel = gdk_pixbuf_read_pixels(picture);
    // The first three bytes are the red, green and blue of the top left pixel, where only the
    // backdrop is drawn.
    EXPECT_EQ(Color::bytes(pixel[0], pixel[1], pixel[2]), palette::TEAL);
}

TEST_F(Sharing, ThePictureHasThePixelsOfTheWindow)
{
    OtherScreen& screen = replaceScreen();
    for (const float density : {0.75f, 1.5f}) {
        screen.density = density;
        // Both rounds share one folder, so the second picture gets the _2 name.
        shareInto(folder.path());
        EXPECT_EQ(scripted().telemetry.crashes.size(), 0);
    }
    g_autoptr(GdkPixbuf) small =
        gdk_pixbuf_new_from_file((folder.path() / "social_share_screenshot.png").c_str(), nullptr);
    g_autoptr(GdkPixbuf) large =
        gdk_pixbuf_new_from_file((folder.path() / "social_share_screenshot_2.png").c_str(), nullptr);
    ASSERT_TRUE(small && large);
    // The 720 by 1280 screen is scaled by the density: 0.75 gives 540 by 960, and 1.5 gives 1080
    // by 1920.
    EXPECT_EQ(std::pair(gdk_pixbuf_get_width(small), gdk_pixbuf_get_height(small)), std::pair(540, 960));
    EXPECT_EQ(std::pair(gdk_pixbuf_get_width(large), gdk_pixbuf_get_height(large)), std::pair(1080, 1920));
}

TEST_F(Sharing, ThePictureLeavesOutTheKeysRingAsAClickWould)
{
    Node& screen = kit::backdrop(sceneRoot(), "Screen", palette::TEAL).node();
    kit::textButton(screen, {.anchors = kit::box(260, 600, 200, 80), .text = "Share", .name = "share"});
    const auto picture = [this] {
        std::optional<Bitmap> taken;
        // The callback writes to a local variable, so the shot has to be delivered within the one
        // step below. If none comes, the result is empty.
        ScreenShotUtility::takeScreenshot([&taken](const std::optional<Bitmap>& shot) { taken = shot; });
        step();
        return taken ? taken->content() : std::vector<std::uint32_t>{};
    };
    settle();
    const auto untouched = picture();
    ASSERT_FALSE(untouched.empty());

    // Moving the focus by key is what makes the ring appear.
    press(Key::NEXT);
    ASSERT_TRUE(focus().isShown());
    // Captures the frame directly at the display's own density, so its pixels can be compared one
    // to one with the screenshot.
    const auto onScreen = [this] { return Application::captureFrame(ports().display->pixelsPerUnit()).content(); };
    ASSERT_FALSE(onScreen() == untouched) << "the ring is drawn";
    EXPECT_TRUE(picture() == untouched) << "the ring is in the picture";
    // The ring is left out of the picture only; taking it must not cost the player the keyboard
    // focus.
    EXPECT_TRUE(focus().isShown());
    EXPECT_FALSE(onScreen() == untouched) << "the ring stays on screen";
}

TEST_F(Sharing, SaysWhyItFailedAndLeavesTheClipboardAlone)
{
    // A plain file sits where a folder is needed, so creating the target below it must fail.
    std::ofstream(folder.path() / "file") << "in the way";
    shareInto(folder.path() / "file" / "Pictures");
    EXPECT_TRUE(showsText("Not a directory"));
    EXPECT_EQ(clipboard, "");
}

TEST_F(Sharing, AFailedCaptureSharesNothingAndIsReported)
{
    replaceScreen().canCapture = false;

    shareInto(folder.path());
    EXPECT_TRUE(showsText("could not be taken"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_EQ(clipboard, "");
    // The exception ends up as a single crash report that carries its text, and does not escape
    // into the game.
    ASSERT_EQ(scripted().telemetry.crashes.size(), 1);
    EXPECT_EQ(scripted().telemetry.crashes.front().name, "screenshot");
    EXPECT_EQ(scripted().telemetry.crashes.front().details, "out of video memory");
}

class Recording : public ServicesTest {
protected:
    // Creates only the recording buttons, without a game around them. A recorder has to be set up
    // before this call.
    GameScreenRecording& build()
    {
        Node& node = instantiate(
            [](Node& parent) -> Node& { return buildScreenRecordingButtons(parent, kit::box(20, 20, 72, 72)).node(); },
            sceneRoot());
        step();
        return *node.get<GameScreenRecording>();
    }
};

TEST_F(Recording, WithoutARecorderTheButtonsStayHidden)
{
    // With no recorder at all, each of the calls below has to pass without effect.
    ports().services->screenRecorder = nullptr;
    GameScreenRecording& recording = build();
    recording.presentRecordVideoButtonIfNecessary();
    recording.StopRecording();
    recording.presentShowVideoButtonIfNecessary();
    EXPECT_FALSE(reachable("record"));
    EXPECT_FALSE(reachable("watchRecording"));
}

TEST_F(Recording, TheRecordersCallbacksDriveTheButtons)
{
    scripted().screenRecorder.available = true;
    GameScreenRecording& recording = build();
    bool gameOver = false;
    // Captured by reference, so changing the flag later changes what the buttons are told.
    recording.isGameOver = [&] { return gameOver; };
    recording.presentRecordVideoButtonIfNecessary();
    // The same button starts and stops: the first tap gives the recording colour, the second the
    // resting one.
    answer("record");
    EXPECT_EQ(recording.recordButtonIconGraphic->color(), GameScreenRecording::RECORDING_COLOR);
    answer("record");
    EXPECT_EQ(recording.recordButtonIconGraphic->color(), GameScreenRecording::RESTING_COLOR);
    // A recording has been made, but the game is not over, so it is not offered yet.
    EXPECT_FALSE(reachable("watchRecording"));

    recording.RecorderDisabled("");
    EXPECT_FALSE(reachable("record"));
    recording.RecorderEnabled("");
    answer("record");
    gameOver = true;
    // With the game over, stopping the recording brings up the button to watch it.
    recording.StopRecording();
    settle();
    answer("watchRecording");
    EXPECT_EQ(scripted().screenRecorder.timesPlayed, 1);
    recording.RecordingUnavailable("");
    EXPECT_FALSE(reachable("watchRecording"));
}

} // namespace
} // namespace bristlow
