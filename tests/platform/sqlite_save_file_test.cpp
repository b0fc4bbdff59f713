#include "engine/core/random.h"
#include "platform/sqlite_save_file.h"
#include "support/fixtures.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace bristlow {
namespace {

namespace fs = std::filesystem;

struct SqliteSave : testing::Test {
    TemporaryFolder folder;
    fs::path file = folder.path() / "prefs.db";

    static std::vector<SaveFile::Change> allSetTo(int value, int count = 300)
    {
        std::vector<SaveFile::Change> changes;
        for (int key = 0; key < count; ++key)
            changes.push_back({"a rather long key " + std::to_string(key), value});
        return changes;
    }
    SaveFile::Contents load() const { return SqliteSaveFile(folder.path()).load(); }
};

TEST_F(SqliteSave, KeepsEachTypeInAFileOnlyItsOwnerCanRead)
{
    const SavedEntries entries{{"int", -7}, {"float", 2.f}, {"text'; --", std::string("12\0x", 4)}};
    {
        SqliteSaveFile save(folder.path());
        for (const auto& [key, value] : entries)
            save.commit({{key, value}, {"gone", 1}});
        save.commit({{"gone", std::nullopt}});
        for (const auto& written : fs::directory_iterator(folder.path()))
            EXPECT_EQ(written.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THROW(SqliteSaveFile{folder.path()}, std::runtime_error) << "a second copy";
    }
    EXPECT_EQ(load().entries, entries);
}

TEST_F(SqliteSave, ADamagedFileIsMovedAsideAndNeverReplacedByTheNext)
{
    const std::function<void()> damages[]{
        [&] { std::ofstream(file) << std::string(5000, 'x'); },
        [&] { fs::resize_file(file, fs::file_size(file) / 2); },
    };
    std::set<std::string> movedTo;
    for (const auto& damage : damages) {
        SqliteSaveFile(folder.path()).commit(allSetTo(1));
        damage();
        const auto size = fs::file_size(file);
        const auto contents = load();
        EXPECT_TRUE(contents.entries.empty());
        ASSERT_TRUE(contents.damagedFileMovedTo);
        EXPECT_EQ(fs::file_size(*contents.damagedFileMovedTo), size);
        movedTo.insert(*contents.damagedFileMovedTo);
    }
    EXPECT_EQ(movedTo.size(), 2);
}

TEST_F(SqliteSave, ADamagedFileAndItsLogAreMovedAsideUntouched)
{
    const auto bytesOf = [](const std::string& path) {
        std::ifstream stream(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };
    // A crash leaves the latest changes in the log.
    SqliteSaveFile(folder.path()).commit(allSetTo(1));
    const std::string logFile = file.string() + "-wal";
    const std::string sound = bytesOf(file);
    std::string log;
    {
        SqliteSaveFile save(folder.path());
        save.commit({{"a rather long key 0", 2}});
        log = bytesOf(logFile);
    }

    for (const std::string& damaged : {std::string(sound).replace(4096, 4096, 4096, 'x'), std::string()}) {
        std::ofstream(file, std::ios::binary) << damaged;
        std::ofstream(logFile, std::ios::binary) << log;
        SqliteSaveFile save(folder.path());
        const auto movedTo = save.load().damagedFileMovedTo;
        save.commit({{"fresh", 1}});
        ASSERT_TRUE(movedTo);
        EXPECT_TRUE(bytesOf(*movedTo) == damaged);
        EXPECT_TRUE(bytesOf(*movedTo + "-wal") == log);
    }
}

TEST_F(SqliteSave, AFileThatWasOutOfReachAtTheStartIsNotWrittenOver)
{
    SqliteSaveFile(folder.path()).commit({{"diamonds", 500}});
    const fs::path away = folder.path() / "away";
    fs::rename(file, away);
    // A link to itself fails like a mount that has hung, even for root.
    fs::create_symlink(file, file);
    SqliteSaveFile save(folder.path());
    EXPECT_TRUE(save.load().entries.empty());

    fs::rename(away, file);
    EXPECT_THROW(save.commit({{"diamonds", 0}}), std::runtime_error);
    EXPECT_EQ(save.load().entries.at("diamonds"), SavedValue(500));
}

TEST_F(SqliteSave, AFullDiskFailsTheWholeCommitAndALaterOneWorks)
{
    SqliteSaveFile save(folder.path());
    save.commit(allSetTo(1));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{64 * 1024, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(save.commit(allSetTo(2, 20'000)), std::runtime_error);
    setrlimit(RLIMIT_FSIZE, &usual);

    save.commit({{"later", 3}});
    const auto entries = save.load().entries;
    EXPECT_EQ(entries.size(), 301);
    EXPECT_EQ(entries.at("a rather long key 0"), SavedValue(1));
}

TEST_F(SqliteSave, AWriterKilledAtAnyMomentLeavesWholeCommitsOnly)
{
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            SqliteSaveFile save(folder.path());
            for (int value = 0;; ++value)
                save.commit(allSetTo(value));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(Random::range(0, 40'000)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const auto contents = load();
        ASSERT_FALSE(contents.damagedFileMovedTo);
        ASSERT_THAT(contents.entries.size(), testing::AnyOf(0, 300));
        for (const auto& [key, value] : contents.entries)
            ASSERT_EQ(value, contents.entries.begin()->second);
    }
}

} // namespace
} // namespace bristlow
