#include "engine/core/random.h"
#include "platform/sqlite_save_file.h"
#include "support/fixtures.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace bristlow {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

/// Runs SQL on a file as another program would.
void runSql(const fs::path& file, const char* sql)
{
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    char* error = nullptr;
    sqlite3_exec(database, sql, nullptr, nullptr, &error);
    EXPECT_EQ(error, nullptr) << error;
    sqlite3_free(error);
    sqlite3_close(database);
}

/// In a process of its own, as a player, whom the folder's mode binds as it would not bind root. True if it held.
bool asAPlayer(const fs::path& folder, const std::function<bool()>& check)
{
    constexpr uid_t NOBODY = 65534;
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 &&
            (chown(folder.c_str(), NOBODY, NOBODY) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0))
            _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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

TEST_F(SqliteSave, AFileThatIsNotTheGamesIsKeptAsItWasWithWhatCouldBeReadOfIt)
{
    const struct {
        const char* sql;
        SavedEntries readable;
    } files[]{
        {"CREATE TABLE scores(name, points); INSERT INTO scores VALUES('coins', 5)", {}},
        {"CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('coins', 5), ('name', 'B')",
         {{"coins", 5}, {"name", std::string("B")}}},
        {"CREATE TABLE data(k, v); INSERT INTO data VALUES('coins', 5);"
         "CREATE VIEW prefs AS SELECT k AS key, v AS value FROM data",
         {{"coins", 5}}},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value, since); INSERT INTO prefs VALUES('coins', 5, 0)",
         {{"coins", 5}}},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('coins', 5);"
         "CREATE TABLE scores(name, points)",
         {{"coins", 5}}},
    };
    for (const auto& [sql, readable] : files) {
        SCOPED_TRACE(sql);
        runSql(file, sql);
        const std::string before = bytesOf(file);
        {
            SqliteSaveFile save(folder.path());
            const auto contents = save.load();
            ASSERT_TRUE(contents.damagedFileMovedTo);
            EXPECT_TRUE(bytesOf(*contents.damagedFileMovedTo) == before);
            for (const char* suffix : {"-wal", "-shm", "-journal"})
                EXPECT_FALSE(fs::exists(*contents.damagedFileMovedTo + suffix));
            EXPECT_EQ(contents.entries, readable);
            save.commit({{"fresh", 1}});
            EXPECT_EQ(save.load().entries, SavedEntries({{"fresh", 1}}));
        }
        fs::remove(file);
    }
}

TEST_F(SqliteSave, AFileOutOfReachIsReportedByNameAndNotWrittenOverUntilItCanBeRead)
{
    const fs::path elsewhere = folder.path() / "elsewhere";
    const std::function<void()> outOfReach[]{
        // A link to itself fails like a mount that has hung, even for root.
        [&] { fs::create_symlink(file, file); },
        [&] { fs::create_symlink(elsewhere, file); },
        [&] { fs::create_directory(file); },
        [&] { mkfifo(file.c_str(), 0600); },
    };
    SqliteSaveFile(folder.path()).commit({{"diamonds", 500}});
    const fs::path away = folder.path() / "away";
    for (const auto& makeOutOfReach : outOfReach) {
        fs::rename(file, away);
        makeOutOfReach();
        SqliteSaveFile save(folder.path());
        const auto contents = save.load();
        EXPECT_TRUE(contents.entries.empty());
        ASSERT_TRUE(contents.unreadable);
        EXPECT_THAT(*contents.unreadable, testing::HasSubstr(file.string()));
        EXPECT_THROW(save.commit({{"diamonds", 0}}), std::runtime_error);
        EXPECT_FALSE(fs::exists(elsewhere)) << "created through a link";

        fs::remove(file);
        fs::rename(away, file);
        EXPECT_EQ(save.load().entries.at("diamonds"), SavedValue(500));
    }
}

TEST_F(SqliteSave, TheOneCopyLockHoldsInAFolderThatCannotBeListed)
{
    fs::permissions(folder.path(), fs::perms::owner_write | fs::perms::owner_exec);
    EXPECT_TRUE(asAPlayer(folder.path(), [&] {
        SqliteSaveFile save(folder.path());
        save.commit({{"coins", 1}});
        try {
            SqliteSaveFile second(folder.path());
            return false;
        } catch (const SaveFileInUse&) {
            return true;
        }
    }));
    fs::permissions(folder.path(), fs::perms::owner_all);
}

TEST_F(SqliteSave, TheLogStaysSmall)
{
    SqliteSaveFile save(folder.path());
    for (int value = 0; value < 100; ++value)
        save.commit(allSetTo(value));
    // Folded in at 16 pages: a commit more, and the index beside it.
    EXPECT_LE(fs::file_size(file.string() + "-wal"), 128 * 1024);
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
