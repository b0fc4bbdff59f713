#include "engine/storage/preferences.h"
#include "support/fixtures.h"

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
    EXPECT_TRUE(preferences().readAgain());
    restartEngine();
    EXPECT_EQ(file->commits, 0);
    EXPECT_EQ(preferences().getInt("coins"), 500);
}

TEST_F(UnreadSave, WithNothingSavedThereThisSessionsPlayIsSaved)
{
    file->entries.clear();
    file->reachable = true;
    EXPECT_FALSE(preferences().readAgain());
    step();
    EXPECT_EQ(file->entries, SavedEntries({{"coins", 1}}));
}

TEST_F(Saving, ADamagedFileIsReportedAsRepairedOnlyWhenSomeOfItCouldBeRead)
{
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

} // namespace
} // namespace bristlow
