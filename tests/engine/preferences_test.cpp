/*
 * Checks that changed preferences reach the save file together at a frame's end, and what becomes
 * of them on a full disk, with an unreadable or damaged file, and on quitting. The first tests
 * drive a whole engine, where step() ends a frame and restartEngine() loads the save again. The
 * later ones call endFrame() on Preferences directly, over a file whose commits block, so that
 * entries can change while a commit is in flight.
 */
#include "engine/storage/preferences.h"
#include "support/fixtures.h"

#include <condition_variable>
#include <future>
#include <mutex>

namespace bristlow {
namespace {

using Saving = SceneTest;

TEST_F(Saving, AFrameThatWroteIsOneCommitAndEntriesKeepTheirType)
{
    preferences().setInt("coins", 5);
    preferences().setString("name", "Bristlow");
    preferences().setFloat("gone", 1);
    preferences().remove("gone");
    step();
    preferences().setInt("coins", 5);
    step();
    EXPECT_EQ(saveFile().commits, 1);

    restartEngine();
    EXPECT_EQ(preferences().getInt("coins"), 5);
    // The entry was stored as an int, so asking for a float yields the fallback 2 and not a
    // converted 5.
    EXPECT_EQ(preferences().getFloat("coins", 2), 2);
    EXPECT_FALSE(preferences().has("gone"));
    preferences().clear();
    step();
    EXPECT_TRUE(saveFile().entries.empty());
}

TEST_F(Saving, OnAFullDiskThePlayerIsToldOnceAndTheWriteIsTriedAgain)
{
    int notices = 0;
    saveFile().full = true;
    preferences().setInt("coins", 5);
    step();
    preferences().onNotice(*this, [&](const Preferences::Notice&) { ++notices; });
    run(10);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(preferences().hasUnsavedChanges());
    EXPECT_EQ(preferences().getInt("coins"), 5);

    saveFile().full = false;
    run(3);
    EXPECT_EQ(saveFile().entries.at("coins"), SavedValue(5));
}

/// Out of reach until told otherwise, as a save on a disk that is not mounted yet.
struct OutOfReachFile : MemorySaveFile {
    bool reachable = false;
    std::optional<std::string> damagedFileMovedTo;
    // An unreachable file gives no entries but an error text, which sets it apart from an empty
    // save. commit() is inherited and takes no notice of reachable, so it is up to Preferences not
    // to write.
    Contents load() override
    {
        return reachable ? Contents{entries, damagedFileMovedTo}
                         : Contents{{}, std::nullopt, "/home/player/prefs.db cannot be read: Permission denied"};
    }
};

struct UnreadSave : Saving {
    std::shared_ptr<OutOfReachFile> file = std::make_shared<OutOfReachFile>();
    std::vector<Preferences::Notice> notices;

    UnreadSave()
    {
        file->entries = {{"coins", 500}};
        ports().saveFile = file;
        // The file has to be in place before the restart, which reads it. The 1 set below then
        // competes with an unread 500, with five seconds in which a write could happen.
        restartEngine();
        preferences().onNotice(*this, [&](const Preferences::Notice& notice) { notices.push_back(notice); });
        preferences().setInt("coins", 1);
        run(5);
    }
};

TEST_F(UnreadSave, NothingIsWrittenOverItAndItIsLoadedOnceItCanBeRead)
{
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].kind, Preferences::Notice::Kind::CANNOT_READ);
    EXPECT_THAT(notices[0].detail, testing::HasSubstr("/home/player/prefs.db"));
    EXPECT_FALSE(preferences().readAgain());

    file->reachable = true;
    // True means that saved entries were found and taken: the session's 1 gives way to the 500,
    // and the restart must not commit the 1 either.
    EXPECT_TRUE(preferences().readAgain());
    restartEngine();
    EXPECT_EQ(file->commits, 0);
    EXPECT_EQ(preferences().getInt("coins"), 500);
}

TEST_F(UnreadSave, WithNothingSavedThereThisSessionsPlayIsSaved)
{
    file->entries.clear();
    file->reachable = true;
    // False also covers a file that can be read but holds nothing. No older save is at stake then,
    // so the coins set before are written at the next frame.
    EXPECT_FALSE(preferences().readAgain());
    step();
    EXPECT_EQ(file->entries, SavedEntries({{"coins", 1}}));
}

TEST_F(Saving, ADamagedFileIsReportedAsRepairedOnlyWhenSomeOfItCouldBeRead)
{
    // One entry recovered makes it a repair, none a mere move. Each round has a file of its own,
    // so commits starts from zero.
    for (const SavedEntries& readable : {SavedEntries{{"coins", 500}}, SavedEntries{}}) {
        auto file = std::make_shared<OutOfReachFile>();
        file->reachable = true;
        file->entries = readable;
        file->damagedFileMovedTo = "/home/player/prefs.db.damaged";
        ports().saveFile = file;
        restartEngine();
        std::vector<Preferences::Notice> notices;
        preferences().onNotice(*this, [&](const Preferences::Notice& notice) { notices.push_back(notice); });
        step();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices[0].kind, readable.empty() ? Preferences::Notice::Kind::DAMAGED_FILE_MOVED
                                                    : Preferences::Notice::Kind::DAMAGED_FILE_REPAIRED);
        EXPECT_EQ(notices[0].detail, "/home/player/prefs.db.damaged");
        EXPECT_EQ(file->commits, 0) << "the file holds what could be read already";
    }
}

TEST_F(Saving, WhatTheGameAsksToBeSavedIsCommittedToLastAndTheNextFrameIsNot)
{
    preferences().setInt("coins", 5);
    preferences().save();
    step();
    EXPECT_EQ(saveFile().lastDurability, SaveFile::Durability::DURABLE);
    preferences().setInt("coins", 6);
    step();
    EXPECT_EQ(saveFile().commits, 2);
    EXPECT_EQ(saveFile().lastDurability, SaveFile::Durability::ORDINARY);

    // A failed commit that was to last is tried again as one.
    saveFile().full = true;
    preferences().setInt("coins", 7);
    preferences().save();
    step();
    saveFile().full = false;
    run(3);
    EXPECT_EQ(saveFile().entries.at("coins"), SavedValue(7));
    EXPECT_EQ(saveFile().lastDurability, SaveFile::Durability::DURABLE);
}

/// Each commit waits at the door until the test lets it through, as a slow disk would keep it.
struct SlowFile : MemorySaveFile {
    std::mutex mutex;
    // Serves waits in both directions, a commit for its permit and a test for an arrival, hence
    // notify_all: notify_one could wake a waiter whose condition still fails.
    std::condition_variable opened;
    // Permits add up and stay until a commit uses one, so open() may come before the commit it is
    // meant for.
    int letThrough = 0;
    int arrived = 0;

    void commit(const std::vector<Change>& changes, Durability durability) override
    {
        {
            std::unique_lock lock(mutex);
            ++arrived;
            opened.notify_all();
            opened.wait(lock, [&] { return letThrough > 0; });
            --letThrough;
        }
        // Runs after the mutex is let go, so the inherited entries are not guarded by it; tests
        // read them once the commit has been waited for.
        MemorySaveFile::commit(changes, durability);
    }
    void open(int count = 1)
    {
        const std::lock_guard lock(mutex);
        letThrough += count;
        opened.notify_all();
    }
    void awaitArrivals(int count)
    {
        std::unique_lock lock(mutex);
        opened.wait(lock, [&] { return arrived >= count; });
    }
};

struct SlowSave : testing::Test, Trackable {
    SlowFile file;
    // Declared after the file, so it is destroyed first, while the file it commits to still
    // exists.
    Preferences preferences{file};
    std::vector<Preferences::Notice> notices;

    SlowSave()
    {
        preferences.onNotice(*this, [&](const Preferences::Notice& notice) { notices.push_back(notice); });
    }
    // Runs before the members go. Destroying the preferences waits for a commit still at the door,
    // so without spare permits a test that ended early would hang.
    ~SlowSave() override { file.open(100); }
    /// A frame's end, the commit it started through the door and done.
    void settledFrame()
    {
        preferences.endFrame(Simulation::FRAME_SECONDS);
        file.open();
        preferences.waitForCommit();
    }
};

TEST_F(SlowSave, WhatChangesWhileACommitIsInFlightGoesWholeWithTheNextAndNewerValuesWin)
{
    preferences.setInt("coins", 1);
    preferences.setInt("gems", 1);
    preferences.endFrame(Simulation::FRAME_SECONDS);
    file.awaitArrivals(1);
    // The frames go on, changing the entries, without waiting and without a second commit beside the first.
    preferences.setInt("coins", 2);
    preferences.setInt("stars", 3);
    for (int frame = 0; frame < 3; ++frame)
        preferences.endFrame(Simulation::FRAME_SECONDS);
    EXPECT_EQ(file.arrived, 1);
    EXPECT_EQ(preferences.getInt("coins"), 2);
    EXPECT_TRUE(preferences.hasUnsavedChanges());

    file.open();
    preferences.waitForCommit();
    EXPECT_EQ(file.entries, SavedEntries({{"coins", 1}, {"gems", 1}})) << "the first commit as it was handed over";
    settledFrame();
    EXPECT_EQ(file.commits, 2);
    // coins and stars changed since the handover, so the second commit carries two entries; gems
    // went with the first and is not sent again.
    EXPECT_EQ(file.lastCommit.size(), 2u);
    EXPECT_EQ(file.entries, SavedEntries({{"coins", 2}, {"gems", 1}, {"stars", 3}}));
    preferences.endFrame(Simulation::FRAME_SECONDS);
    EXPECT_FALSE(preferences.hasUnsavedChanges());
}

TEST_F(SlowSave, ACommitThatFailsOnItsThreadKeepsItsKeysForTheRetryAndIsToldOnceAtTheNextFrameEnd)
{
    file.full = true;
    preferences.setInt("coins", 5);
    preferences.save();
    settledFrame();
    EXPECT_TRUE(notices.empty()) << "heard at a frame's end, on the game's thread";
    // The retry waits its time, and carries what changed meanwhile with the failed keys, to last as they were to.
    preferences.setInt("gems", 2);
    for (int frame = 0; frame < 60; ++frame)
        settledFrame();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, Preferences::Notice::Kind::CANNOT_WRITE);
    EXPECT_EQ(notices[0].detail, "the disk is full");
    EXPECT_TRUE(preferences.hasUnsavedChanges());

    file.full = false;
    // The retry's delay is counted in the seconds given to endFrame(), not in real time. The bound
    // lets a retry that never comes fail the checks below and not loop forever.
    for (int frame = 0; frame < 150 && preferences.hasUnsavedChanges(); ++frame)
        settledFrame();
    EXPECT_EQ(file.entries, SavedEntries({{"coins", 5}, {"gems", 2}}));
    EXPECT_EQ(file.lastDurability, SaveFile::Durability::DURABLE);
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(SlowSave, QuittingWaitsForTheCommitInFlightAndThenSavesWhatCameAfterToLast)
{
    preferences.setInt("coins", 1);
    preferences.endFrame(Simulation::FRAME_SECONDS);
    file.awaitArrivals(1);
    preferences.setInt("gems", 2);
    // saveBeforeQuitting() blocks this thread, so another opens the door: one permit for the
    // commit in flight, one for gems. The future is kept because a discarded one from std::async
    // waits in its destructor, which would open the door before quitting began.
    auto opening = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        file.open(2);
    });
    preferences.saveBeforeQuitting();
    EXPECT_EQ(file.entries, SavedEntries({{"coins", 1}, {"gems", 2}}));
    EXPECT_EQ(file.lastingEntries, file.entries);
    EXPECT_FALSE(preferences.hasUnsavedChanges());
}

TEST(SavingOnItsThread, WhatIsHandedOverIsCommittedBeforeThePreferencesGo)
{
    SlowFile file;
    {
        Preferences preferences(file);
        preferences.setInt("coins", 1);
        preferences.endFrame(0);
        file.awaitArrivals(1);
        // Nothing here waits for the commit to finish; leaving the scope has to, or the check
        // after it could find no entry.
        file.open();
    }
    EXPECT_EQ(file.entries, SavedEntries({{"coins", 1}}));
}

} // namespace
} // namespace bristlow
