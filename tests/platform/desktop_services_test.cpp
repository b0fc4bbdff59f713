/*
 * Runs the desktop's score table, reminders, telemetry and stub services against real files in a
 * temporary folder. The fixture lends the tests that folder, a score table and the scene's clock
 * and frames. Answers given through callbacks are expected on a later frame, so the tests first
 * check that none came inside the call, then step two frames and look at what arrived. File tests
 * write through a service and then judge what is on disk.
 */
#include "engine/ports/services/ad_network.h"
#include "engine/ports/services/social_network.h"
#include "engine/storage/preferences.h"
#include "platform/services/desktop_services.h"
#include "platform/services/local_score_table.h"
#include "platform/services/reminder_schedule.h"
#include "platform/services/telemetry_files.h"
#include "support/fixtures.h"

#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace bristlow {
namespace {

using namespace std::chrono;
using namespace testing;

class DesktopServices : public SceneTest {
protected:
    // The -1 stands for no answer yet. The callback clears it before copying, so an answered but
    // empty page gives an empty vector, not -1. The callback writes to a local, so the answer has
    // to arrive within the two frames stepped here.
    std::vector<std::int64_t> load(TimeScope scope)
    {
        std::vector<std::int64_t> values{-1};
        table.loadScores("board", scope, 1000, [&](const ScorePage& page) {
            values.clear();
            for (const PlatformScore& score : page.scores)
                values.push_back(score.value);
        });
        EXPECT_THAT(values, ElementsAre(-1)) << "answered inside the call";
        step(2);
        return values;
    }

    TemporaryFolder folder;
    LocalScoreTable table;
};

TEST_F(DesktopServices, TheScoreTableStaysSmallYetKeepsAPoorResultForItsDay)
{
    for (int score = 1000; score < 1100; ++score)
        table.reportScore("board", score);
    device().now = device().now + days(8);
    table.reportScore("board", 5);
    EXPECT_THAT(load(TimeScope::TODAY), ElementsAre(5));
    // One row more than ROWS_KEPT: the 5, lowest of all 101 scores, is held beside the best rows
    // because it is the best of its day.
    EXPECT_THAT(load(TimeScope::ALL_TIME), AllOf(SizeIs(LocalScoreTable::ROWS_KEPT + 1), Contains(1099)));
}

TEST_F(DesktopServices, ADamagedScoreTableKeepsWhatCanBeRead)
{
    // Of the three rows only the first can be read: the second has a negative number after its
    // score and the third a word. The new 80 then ranks above the surviving 70.
    preferences().setString("LOCAL_SCORE_TABLE_board", "70 639000000000000000\n60 -5\n50 soon\n");
    table.reportScore("board", 80);
    EXPECT_THAT(load(TimeScope::ALL_TIME), ElementsAre(80, 70));
}

TEST_F(DesktopServices, ADueReminderIsPostedOnceAndKeptWhenPostingFails)
{
    const auto file = folder.path() / "reminders.json";
    std::ofstream(file) << "[{\"id\": ";
    {
        ReminderSchedule schedule(file);
        schedule.schedule({.id = 1, .delay = 1h, .message = "soon…"});
        schedule.schedule({.id = 2, .delay = 5h, .message = "later"});
    }
    // With the clock starting at 12:00, the first reminder falls due at 13:00 and the second at
    // 17:00, so at 14:00 just one is ready.
    const sys_seconds now = sys_days(2026y / March / 4) + 14h;
    std::vector<std::string> posted;
    const auto post = [&](const Reminder& reminder) {
        posted.push_back(reminder.message);
        return true;
    };
    // The refused post must leave the reminder in the file, or the next call would have nothing to
    // post. The third call finds nothing due and still returns true.
    EXPECT_FALSE(postDueReminders(file, now, [](const Reminder&) { return false; }));
    EXPECT_TRUE(postDueReminders(file, now, post));
    EXPECT_TRUE(postDueReminders(file, now, post));
    EXPECT_THAT(posted, ElementsAre("soon…"));
    EXPECT_THAT(readReminders(file), SizeIs(1));
}

TEST_F(DesktopServices, TelemetryIsJsonLinesThatNeverOutgrowTheirCap)
{
    TelemetryFiles telemetry(folder.path() / "state", 1000);
    // A line takes about 80 bytes, so a hundred need some 8000 and cannot fit in two files of
    // 1000: older ones have to go.
    for (int count = 1; count <= 100; ++count)
        telemetry.recordEvent({"SHOP_VISITED", {{"COUNT", count}}});

    std::vector<std::uintmax_t> sizes;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "state"))
        sizes.push_back(entry.file_size());
    EXPECT_THAT(sizes, ElementsAre(Le(1000), Le(1000)));
    std::ifstream lines(folder.path() / "state" / "analytics.jsonl");
    nlohmann::json last;
    for (std::string line; std::getline(lines, line);)
        last = nlohmann::json::parse(line);
    EXPECT_EQ(last.dump(), R"({"event":"SHOP_VISITED","parameters":{"COUNT":100},"time":"2026-03-04T12:00:00Z"})");
}

TEST_F(DesktopServices, TheLogUsageRecordsAndRemindersAreThePlayersAloneAndNeverWrittenThroughALink)
{
    namespace fs = std::filesystem;
    const fs::path state = folder.path() / "state";
    const fs::path reminders = folder.path() / "data" / "reminders.json";
    /// Where a link is put, and what is written: the reminders are drafted beside their file.
    const struct {
        fs::path file;
        std::function<void()> write;
        fs::path kept;
    } writers[]{
        {state / "bristlow.log",
         [&] {
             // The log's file stays with the process.
             if (const pid_t child = fork(); child == 0) {
                 logToFile(state / "bristlow.log");
                 logInfo("a line");
                 _exit(0);
             } else {
                 waitpid(child, nullptr, 0);
             }
         },
         state / "bristlow.log"},
        {state / "analytics.jsonl",
         [&] {
             TelemetryFiles(state).recordEvent({"SHOP_VISITED", {}});
         },
         state / "analytics.jsonl"},
        {fs::path(reminders) += fmt::format(".{}", getpid()),
         [&] { ReminderSchedule(reminders).schedule({.id = 1, .delay = 1h}); }, reminders},
    };
    const fs::path theirs = folder.path() / "theirs";
    std::ofstream(theirs) << "theirs";
    // Under this mask plain new files would be 0644 and folders 0755, so the 0600 and 0700
    // expected below must come from the services.
    const mode_t usual = umask(022);
    for (const auto& [file, write, kept] : writers) {
        SCOPED_TRACE(file.string());
        write();
        EXPECT_EQ(fs::status(file.parent_path()).permissions(), fs::perms::owner_all);
        EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        // The second write meets a link where the first was made. For the reminders this is the
        // draft's name, which carries the process id, while kept is the finished file.
        fs::remove(file);
        fs::create_symlink(theirs, file);
        write();
        std::ifstream stream(theirs);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "theirs");
    }
    umask(usual);
    EXPECT_THAT(readReminders(reminders), SizeIs(1));
}

TEST_F(DesktopServices, WhatTheDesktopLacksSaysSoOnALaterFrame)
{
    const auto desktop = makeDesktopServices(folder.path(), folder.path() / "state");
    EXPECT_EQ(desktop->screenRecorder, nullptr);
    desktop->ads->load(AD_FORMAT_TYPE::REWARDED_VIDEOS);
    step(2);
    EXPECT_FALSE(desktop->ads->isLoaded(AD_FORMAT_TYPE::REWARDED_VIDEOS));

    std::vector<SocialResult> answers;
    // One callback serves all three calls, so the size checked below counts their answers
    // together.
    const auto note = [&](const SocialResult& result) { answers.push_back(result); };
    desktop->social->logIn(SocialNetwork::Access::READ, {"public_profile", "user_friends"}, note);
    desktop->social->get("/app/scores", note);
    desktop->social->sendAppRequest({.title = "Invite"}, note);
    EXPECT_THAT(answers, IsEmpty()) << "answered inside the call";
    step(2);
    ASSERT_THAT(answers, SizeIs(3));
    for (const SocialResult& answer : answers) {
        EXPECT_TRUE(answer.unavailable);
        EXPECT_THAT(answer.error, Not(IsEmpty()));
        EXPECT_THAT(answer.json, IsEmpty());
    }
    EXPECT_FALSE(desktop->social->grant());
}

} // namespace
} // namespace bristlow
