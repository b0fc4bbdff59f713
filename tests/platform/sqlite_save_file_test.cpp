/*
 * Drives SqliteSaveFile through real files in a temporary folder: ordinary commits, damaged and
 * foreign files, links and unreadable files, full disks, and writers that are killed or lose power
 * between writes. A typical test prepares prefs.db and its side files, opens a save, and compares
 * what it loads and what it moved aside with the bytes put there before. Code that must die or
 * change its user runs in a forked child or under runUntil, and is judged by its exit status, its
 * reports or the files it leaves. An open save locks its folder, so it has to be closed before
 * load() or another SqliteSaveFile opens the same place.
 */
#include "app/start_up.h"
#include "engine/core/random.h"
#include "platform/power_cut.h"
#include "platform/sqlite_save_file.h"
#include "support/fixtures.h"
#include "workbench/play/play_command.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <set>
#include <thread>

namespace bristlow {
namespace {

namespace fs = std::filesystem;

// Gives an empty string for a file that cannot be opened, so a missing file and an empty one look
// alike here. Databases are compared inside EXPECT_TRUE, which keeps their binary contents out of
// a failure's output.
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
    // On success the error stays null and the streamed text is not evaluated. On failure the
    // message has to be released by the caller, and sqlite3_free accepts null as well.
    EXPECT_EQ(error, nullptr) << error;
    sqlite3_free(error);
    sqlite3_close(database);
}

/// In a process of its own, as a player who owns the folder and its files, and whom their modes bind as they would
/// not bind root. True if it held.
bool asAPlayer(const fs::path& folder, const std::function<bool()>& check)
{
    constexpr uid_t NOBODY = 65534;
    const pid_t child = fork();
    if (child == 0) {
        // The files are handed over first, then the folder, then the group and last the user:
        // after setuid the process has no right left to do the others. lchown changes a link
        // itself and not what it points to.
        bool owned = true;
        if (geteuid() == 0)
            for (const auto& entry : fs::directory_iterator(folder))
                owned = owned && lchown(entry.path().c_str(), NOBODY, NOBODY) == 0;
        if (geteuid() == 0 &&
            (!owned || chown(folder.c_str(), NOBODY, NOBODY) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0))
            _exit(2);
        // _exit ends the child without running destructors, so it does not clean up the temporary
        // folder that the parent still uses. A failed expectation in the child would not reach the
        // parent, so check has to return its verdict.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal counts as a failure, and so does exit code 2, from one that could
    // not give up root.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Why the save in the folder cannot take a commit and give it back to the next session, if it cannot.
std::optional<std::string> whyItCannotSaveAgain(const fs::path& folder)
{
    {
        // The inner scope closes this save before the next one opens, which would otherwise be
        // refused as a second copy. Opening anew also shows that the commit reached the disk and
        // not just this object.
        SqliteSaveFile save(folder);
        if (const auto contents = save.load(); contents.unreadable)
            return *contents.unreadable;
        try {
            save.commit({{"next session", 1}});
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }
    if (!SqliteSaveFile(folder).load().entries.contains("next session"))
        return "the next session's commit did not last";
    return std::nullopt;
}

// A new folder for each test, as googletest builds the fixture anew each time. file is made from
// folder, so folder has to stay declared before it.
struct SqliteSave : testing::Test {
    TemporaryFolder folder;
    fs::path file = folder.path() / "prefs.db";

    void emptyTheFolder() const
    {
        for (const auto& entry : fs::directory_iterator(folder.path()))
            fs::remove_all(entry.path());
    }

    // 300 keys of about 20 bytes do not fit on one page of 4096, so a commit touches several. The
    // shared value lets a test tell a whole commit from a mixture of two. allSetTo(2, 10) covers
    // keys 0 to 9 and leaves the rest alone.
    static std::vector<SaveFile::Change> allSetTo(int value, int count = 300)
    {
        std::vector<SaveFile::Change> changes;
        for (int key = 0; key < count; ++key)
            changes.push_back({"a rather long key " + std::to_string(key), value});
        return changes;
    }
    // Opens, reads and closes in one statement, so it cannot be used while the test itself holds a
    // save open on the same folder.
    SaveFile::Contents load() const { return SqliteSaveFile(folder.path()).load(); }
    /// As a copy of the game that is killed once it has made these commits, whose log then stays.
    void commitAndDie(const std::vector<std::vector<SaveFile::Change>>& commits) const
    {
        // SIGKILL ends the child before the save's destructor can run, and closing is what would
        // fold the log into the file.
        const pid_t writer = fork();
        if (writer == 0) {
            SqliteSaveFile save(folder.path());
            for (const auto& changes : commits)
                save.commit(changes);
            raise(SIGKILL);
        }
        waitpid(writer, nullptr, 0);
    }
    // Expects changes that set a value: a deletion carries none, and dereferencing it would be
    // undefined. A repeated key keeps its first value.
    static SavedEntries entriesOf(const std::vector<SaveFile::Change>& changes)
    {
        SavedEntries entries;
        for (const auto& [key, value] : changes)
            entries.emplace(key, *value);
        return entries;
    }
};

TEST_F(SqliteSave, KeepsEachTypeInAFileOnlyItsOwnerCanRead)
{
    // The quote in a key would break SQL pasted together from text. The string's length of 4 is
    // given because a zero byte sits in it, at which a plain C string would end after "12".
    const SavedEntries entries{{"int", -7}, {"float", 2.f}, {"text'; --", std::string("12\0x", 4)}};
    {
        SqliteSaveFile save(folder.path());
        // "gone" is set along with each entry and then removed, so the final comparison also shows
        // that a change without a value deletes its key.
        for (const auto& [key, value] : entries)
            save.commit({{key, value}, {"gone", 1}});
        save.commit({{"gone", std::nullopt}});
        // Checked while the save is open, when its side files can lie beside prefs.db and must
        // have the same mode.
        for (const auto& written : fs::directory_iterator(folder.path()))
            EXPECT_EQ(written.status().permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_THROW(SqliteSaveFile{folder.path()}, std::runtime_error) << "a second copy";
    }
    EXPECT_EQ(load().entries, entries);
}

TEST_F(SqliteSave, ADamagedFileIsMovedAsideAndNeverReplacedByTheNext)
{
    // The first damage leaves nothing that resembles a database, the second a real one that ends
    // too early.
    const std::function<void()> damages[]{
        [&] { std::ofstream(file) << std::string(5000, 'x'); },
        [&] { fs::resize_file(file, fs::file_size(file) / 2); },
    };
    // What is left of one kept aside before, whose file has gone since.
    const std::string leftover = file.string() + ".damaged-wal";
    // The name ending in .damaged is free, but the name of its log is taken. A file moved there
    // would be paired with a foreign log, so the test expects another name and this log unchanged.
    std::ofstream(leftover) << "a log kept aside";
    std::set<std::string> movedTo;
    for (const auto& damage : damages) {
        // Each round needs a new save, because loading moved the last one away.
        SqliteSaveFile(folder.path()).commit(allSetTo(1));
        damage();
        const auto size = fs::file_size(file);
        const auto contents = load();
        EXPECT_TRUE(contents.entries.empty());
        ASSERT_TRUE(contents.damagedFileMovedTo);
        EXPECT_EQ(fs::file_size(*contents.damagedFileMovedTo), size);
        for (const char* suffix : {"-wal", "-shm"})
            EXPECT_FALSE(fs::exists(*contents.damagedFileMovedTo + suffix)) << "made by reading it";
        movedTo.insert(*contents.damagedFileMovedTo);
    }
    // Two different names show that the second damaged file did not replace the first.
    EXPECT_EQ(movedTo.size(), 2);
    EXPECT_FALSE(movedTo.contains(file.string() + ".damaged"));
    EXPECT_EQ(bytesOf(leftover), "a log kept aside");
}

TEST_F(SqliteSave, ADamagedFileAndItsLogAreMovedAsideUntouched)
{
    // A crash leaves the latest changes in the log.
    SqliteSaveFile(folder.path()).commit(allSetTo(1));
    const std::string logFile = file.string() + "-wal";
    // Read after the first save has closed, so it holds the 300 entries at value 1. The log is
    // copied while the second save is still open, before closing folds it in. Together they are
    // what a crash after the second commit would leave.
    const std::string sound = bytesOf(file);
    std::string log;
    {
        SqliteSaveFile save(folder.path());
        save.commit({{"a rather long key 0", 2}});
        log = bytesOf(logFile);
    }

    // The first round overwrites bytes 4096 to 8191, which is the second page; the second round
    // empties the file. An empty file beside a log with changes counts as damaged and not as a new
    // save.
    for (const std::string& damaged : {std::string(sound).replace(4096, 4096, 4096, 'x'), std::string()}) {
        std::ofstream(file, std::ios::binary) << damaged;
        std::ofstream(logFile, std::ios::binary) << log;
        SqliteSaveFile save(folder.path());
        const auto movedTo = save.load().damagedFileMovedTo;
        // Committing before the comparisons shows that writing the replacement leaves the files
        // set aside as they were.
        save.commit({{"fresh", 1}});
        ASSERT_TRUE(movedTo);
        EXPECT_TRUE(bytesOf(*movedTo) == damaged);
        EXPECT_TRUE(bytesOf(*movedTo + "-wal") == log);
    }
}

TEST_F(SqliteSave, AFileThatIsNotTheGamesIsKeptAsItWasWithWhatCouldBeReadOfIt)
{
    // The layout decides whether a file is the game's: a missing primary key, a further column,
    // WITHOUT ROWID or a second table is enough to set it aside. Rows are still carried over where
    // prefs is an ordinary table, but none come from a view or a virtual table.
    const struct {
        const char* sql;
        SavedEntries readable;
    } files[]{
        {"CREATE TABLE scores(name, points); INSERT INTO scores VALUES('coins', 5)", {}},
        {"CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('coins', 5), ('name', 'B')",
         {{"coins", 5}, {"name", std::string("B")}}},
        // Another program's, whatever rows they give.
        {"CREATE TABLE data(k, v); INSERT INTO data VALUES('coins', 5);"
         "CREATE VIEW prefs AS SELECT k AS key, v AS value FROM data",
         {}},
        {"CREATE VIRTUAL TABLE prefs USING fts5(key, value); INSERT INTO prefs VALUES('coins', 5)", {}},
        {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO prefs VALUES('coins', 5)",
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
        // Taken after runSql has closed the database, so the copy set aside can be compared byte
        // for byte.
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
            // What could be read has to be in the new save next to the new commit. For the table
            // without a primary key, that makes coins, name and fresh.
            SavedEntries saved = readable;
            saved.emplace("fresh", 1);
            EXPECT_EQ(save.load().entries, saved);
        }
        // Removes the replacement, since runSql would otherwise run its CREATE statements inside
        // it. The file set aside stays, so the next round has to find a further name.
        fs::remove(file);
    }
}

/// A page of a save, as SQLite lays it out.
struct Page {
    // Counted from 1, so page 3 starts at byte 8192.
    int number;
    /// The table or index that it belongs to.
    std::string of;
    /// "internal", "leaf" or "overflow".
    std::string kind;
    // The cell count from dbstat. It stands for stored rows on a leaf; on an internal page the
    // cells divide its children, and on an overflow page the count is 0.
    int rows;
};

// Reads the layout from dbstat, a virtual table that SQLite has only when built with it. Without
// it the statement stays null, stepping it gives no row and the list is empty. The test then stops
// where it asks for three table leaves.
std::vector<Page> pagesOf(const fs::path& file)
{
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* row = nullptr;
    // In the order of each tree, so that a table's leaves come in the order of its rows.
    sqlite3_prepare_v2(database, "SELECT pageno, name, pagetype, ncell FROM dbstat ORDER BY name, path", -1, &row,
                       nullptr);
    std::vector<Page> pages;
    while (sqlite3_step(row) == SQLITE_ROW)
        pages.push_back({sqlite3_column_int(row, 0), reinterpret_cast<const char*>(sqlite3_column_text(row, 1)),
                         reinterpret_cast<const char*>(sqlite3_column_text(row, 2)), sqlite3_column_int(row, 3)});
    sqlite3_finalize(row);
    sqlite3_close(database);
    return pages;
}

TEST_F(SqliteSave, ADamagedPageCostsOnlyTheRowsThatAreOnIt)
{
    // In a process of its own: the game's assets would stay in this one, and make each fork of the tests after it
    // slower.
    if (const pid_t player = fork(); player == 0) {
        // The inner block destroys the simulation before _exit, which would skip its destructor
        // and could leave changes in the log.
        bool played = false;
        {
            Simulation simulation({.dataFolder = folder.path()});
            startManagers();
            played = playGames(simulation, {.mode = GAME_MODE::BURST_MODE, .bot = "monkey", .games = 3}).games == 3;
        }
        _exit(played ? 0 : 1);
    } else {
        int status = 0;
        waitpid(player, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "three games played to their end";
    }
    ASSERT_FALSE(fs::exists(file.string() + "-wal")) << "the log is folded in at the end";
    const SavedEntries played = load().entries;
    const std::string sound = bytesOf(file);
    const std::vector<Page> pages = pagesOf(file);
    // Takes the first match. The pages of a tree come ordered by path with the root in front, so a
    // test for the name alone finds the root.
    const auto pageWhere = [&](const std::function<bool(const Page&)>& test) {
        const auto found = std::ranges::find_if(pages, test);
        EXPECT_NE(found, pages.end());
        return found == pages.end() ? Page{} : *found;
    };
    const std::string index = "sqlite_autoindex_prefs_1";
    std::vector<Page> tableLeaves;
    std::ranges::copy_if(pages, std::back_inserter(tableLeaves),
                         [](const Page& page) { return page.of == "prefs" && page.kind == "leaf"; });
    // Three leaves are the fewest for which the middle one, at index 3 / 2 = 1, has a neighbour on
    // both sides. The check also keeps the search for the highest page number below off an empty
    // list.
    ASSERT_GE(tableLeaves.size(), 3);
    // The file may end in free pages, which hold nothing to lose.
    const int lastPage = std::ranges::max(pages, {}, &Page::number).number;
    const struct {
        const char* name;
        Page page;
    } damages[]{
        {"a leaf of the key's index",
         pageWhere([&](const Page& page) { return page.of == index && page.kind == "leaf"; })},
        {"the index's root", pageWhere([&](const Page& page) { return page.of == index; })},
        {"a leaf of the table, between others", tableLeaves[tableLeaves.size() / 2]},
        {"the last page in use", pageWhere([&](const Page& page) { return page.number == lastPage; })},
        {"the table's root", pageWhere([&](const Page& page) { return page.of == "prefs"; })},
    };
    for (const auto& [name, page] : damages) {
        SCOPED_TRACE(
            fmt::format("{}: page {} of {}, a {} of {} rows", name, page.number, page.of, page.kind, page.rows));
        emptyTheFolder();
        std::string damaged = sound;
        // Counts on pages of 4096 bytes: page 3 fills bytes 8192 to 12287. The file keeps its
        // length, so just the contents of that page are wrong.
        damaged.replace(static_cast<std::size_t>(page.number - 1) * 4096, 4096, 4096, 'x');
        std::ofstream(file, std::ios::binary) << damaged;
        // The table's own pages hold its rows; an overflow page holds the rest of one.
        const bool holdsRows = page.of == "prefs";
        // An index page costs nothing, as the rows can still be read from the table. A leaf costs
        // its own rows, an overflow page the one entry it continues, and an internal page such as
        // the root cuts off what lies below it. With 100 entries and a damaged leaf of 12 rows, 88
        // must come back.
        const std::size_t lost = !holdsRows                ? 0
                                 : page.kind == "leaf"     ? page.rows
                                 : page.kind == "overflow" ? 1
                                                           : played.size();

        const auto contents = load();
        ASSERT_TRUE(contents.damagedFileMovedTo);
        EXPECT_TRUE(bytesOf(*contents.damagedFileMovedTo) == damaged);
        EXPECT_EQ(contents.entries.size(), played.size() - lost);
        // The right number of entries could still hide wrong values, so each survivor is compared
        // with what was played.
        for (const auto& [key, value] : contents.entries)
            EXPECT_EQ(played.at(key), value) << key;
        EXPECT_EQ(load().entries, contents.entries) << "carried into the save in its place";
    }
}

TEST_F(SqliteSave, ALogCutShortFallsBackToTheFileAloneAndIsKeptAside)
{
    // Two commits in the log, both folded into the file already; the log then loses the second, which split pages
    // that the first had not touched.
    SqliteSaveFile(folder.path()).commit(allSetTo(1));
    // With automatic checkpoints off, both commits pile up in the log. LIKE '% 0' matches the one
    // key that ends in a space and a zero, so key 10 keeps its value 1.
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, "PRAGMA wal_autocheckpoint = 0; UPDATE prefs SET value = 5 WHERE key LIKE '% 0'", nullptr,
                 nullptr, nullptr);
    const std::string logFile = file.string() + "-wal";
    const auto firstCommitEnds = fs::file_size(logFile);
    // Doubles the 300 rows to 600. The copies have keys starting with "more " and the value 7.
    sqlite3_exec(database, "INSERT INTO prefs SELECT 'more ' || key, 7 FROM prefs", nullptr, nullptr, nullptr);
    // The checkpoint brings both commits into the file. NO_CKPT_ON_CLOSE then stops the close from
    // folding and deleting the log, so that it can be cut back to the end of the first commit.
    sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(database);
    fs::resize_file(logFile, firstCommitEnds);
    const std::string cutLog = bytesOf(logFile);

    const auto contents = load();
    ASSERT_TRUE(contents.damagedFileMovedTo);
    EXPECT_TRUE(bytesOf(*contents.damagedFileMovedTo + "-wal") == cutLog);
    // Playing the cut log over the file would mix older pages with newer ones. 600 entries show
    // that the file was read without it, and key 0 at value 5 that the first commit is in the file
    // too.
    EXPECT_EQ(contents.entries.size(), 600);
    EXPECT_EQ(contents.entries.at("a rather long key 0"), SavedValue(5));
    EXPECT_EQ(contents.entries.at("more a rather long key 1"), SavedValue(7));
}

TEST_F(SqliteSave, ACommitCutShortInTheJournalIsUndoneAndNothingIsSetAside)
{
    // As a save on a nearly full disk keeps it: the file is half written, and its journal holds what it replaced.
    SqliteSaveFile(folder.path()).commit(allSetTo(1, 3000));
    // With a cache of 5 pages, SQLite has to write changed pages to the file before the
    // transaction ends. The child leaves without a COMMIT or a close, so the journal needed to
    // undo those writes stays behind.
    if (const pid_t writer = fork(); writer == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        sqlite3_exec(database,
                     "PRAGMA journal_mode = TRUNCATE; PRAGMA cache_size = 5; BEGIN;"
                     "UPDATE prefs SET value = 'a value long enough to move every entry to another page'",
                     nullptr, nullptr, nullptr);
        _exit(0);
    } else {
        waitpid(writer, nullptr, 0);
    }
    // Guards the test itself: with an empty journal there would be nothing to undo, and the checks
    // below would prove nothing.
    ASSERT_GT(fs::file_size(file.string() + "-journal"), 0);

    const auto contents = load();
    EXPECT_FALSE(contents.damagedFileMovedTo);
    EXPECT_EQ(contents.entries, entriesOf(allSetTo(1, 3000)));
}

TEST_F(SqliteSave, ADamagedFileTakesItsJournalAlongSoThatNothingIsPlayedBackIntoTheNext)
{
    std::ofstream(file, std::ios::binary) << std::string(5000, 'x');
    // The length is given because the text begins with a zero byte, at which a plain C string
    // would end. SQLite does not roll back a journal whose first byte is zero, so this one counts
    // as finished.
    const std::string journal("\0a journal that was emptied", 27);
    std::ofstream(file.string() + "-journal", std::ios::binary) << journal;

    SqliteSaveFile save(folder.path());
    const auto movedTo = save.load().damagedFileMovedTo;
    ASSERT_TRUE(movedTo);
    EXPECT_TRUE(bytesOf(*movedTo + "-journal") == journal);
    // Under its old name the journal would belong to the new prefs.db as far as SQLite can tell.
    EXPECT_FALSE(fs::exists(file.string() + "-journal"));
    save.commit({{"fresh", 1}});
    EXPECT_EQ(save.load().entries, SavedEntries({{"fresh", 1}}));
}

TEST_F(SqliteSave, ALogThatCannotBeReadLeavesTheSaveUnreadUntilItCanBe)
{
    // Leaves a log that was not folded in, with 300 entries at 1, of which the second commit set
    // keys 0 to 9 to 2. Keys 9 and 10 later tell whether both commits were read.
    commitAndDie({allSetTo(1), allSetTo(2, 10)});
    const fs::path logFile = file.string() + "-wal";
    ASSERT_GT(fs::file_size(logFile), 0);
    fs::permissions(logFile, fs::perms::none);
    // Root can read a file whatever its mode, so this runs as an ordinary user. The findings are
    // joined into one result, since expectations that fail in the child would be lost.
    EXPECT_TRUE(asAPlayer(folder.path(), [&] {
        SqliteSaveFile save(folder.path());
        const auto unread = save.load();
        bool refused = false;
        try {
            save.commit({{"a rather long key 0", 3}});
        } catch (const std::runtime_error&) {
            refused = true;
        }
        fs::permissions(logFile, fs::perms::owner_read | fs::perms::owner_write);
        // The same object reads again: once the mode is restored it must recover without being
        // reopened.
        const auto read = save.load();
        return unread.entries.empty() && !unread.damagedFileMovedTo && unread.unreadable &&
               unread.unreadable->starts_with("the latest changes to " + file.string()) && refused &&
               !read.unreadable && read.entries.at("a rather long key 9") == SavedValue(2) &&
               read.entries.at("a rather long key 10") == SavedValue(1);
    }));
}

TEST_F(SqliteSave, AFileOutOfReachIsReportedByNameAndNotWrittenOverUntilItCanBeRead)
{
    const fs::path elsewhere = folder.path() / "elsewhere";
    // What stands in the file's place is a link to itself, a link to nothing, a directory or a
    // pipe. A plain open of the pipe for reading would wait until a writer came.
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
        // Opening is expected to succeed here; load then names the file and commit refuses.
        // Without the report, the empty entries would look like those of a new player.
        SqliteSaveFile save(folder.path());
        const auto contents = save.load();
        EXPECT_TRUE(contents.entries.empty());
        ASSERT_TRUE(contents.unreadable);
        EXPECT_THAT(*contents.unreadable, testing::HasSubstr(file.string()));
        EXPECT_THROW(save.commit({{"diamonds", 0}}), std::runtime_error);
        EXPECT_FALSE(fs::exists(elsewhere)) << "created through a link";

        // Removing a link takes away the link and not its target. Once the real file is back, the
        // object that refused it has to read it.
        fs::remove(file);
        fs::rename(away, file);
        EXPECT_EQ(save.load().entries.at("diamonds"), SavedValue(500));
    }
}

TEST_F(SqliteSave, ASideFileThatIsALinkIsRefusedByName)
{
    const fs::path elsewhere = folder.path() / "elsewhere";
    for (const char* suffix : {"-wal", "-shm", "-journal", ".lock"}) {
        SCOPED_TRACE(suffix);
        SqliteSaveFile(folder.path()).commit({{"diamonds", 500}});
        std::ofstream(elsewhere) << std::string(100, 'x');
        const std::string side = file.string() + suffix;
        // Does nothing if closing the save has already removed this side file. One that remains
        // has to go before a link can take its name.
        fs::remove(side);
        fs::create_symlink(elsewhere, side);
        // Gathers the messages of load and commit, because either of them may be the one that
        // names the link. The constructor stands outside the try, so it is expected to accept the
        // folder.
        std::string told;
        {
            SqliteSaveFile save(folder.path());
            told = save.load().unreadable.value_or("");
            try {
                save.commit({{"diamonds", 0}});
            } catch (const std::runtime_error& error) {
                told += error.what();
            }
        }
        EXPECT_THAT(told, testing::HasSubstr(side + " is a link"));
        // The target holds 100 known bytes, which would change if the save wrote through the link.
        EXPECT_EQ(bytesOf(elsewhere), std::string(100, 'x'));
        fs::remove(side);
        EXPECT_EQ(load().entries.at("diamonds"), SavedValue(500));
    }
}

TEST_F(SqliteSave, TheOneCopyLockHoldsInAFolderThatCannotBeListed)
{
    // Write and execute without read allow files to be opened by name but not listed. Such a mode
    // does not bind root, hence asAPlayer. Full rights are given back at the end.
    fs::permissions(folder.path(), fs::perms::owner_write | fs::perms::owner_exec);
    EXPECT_TRUE(asAPlayer(folder.path(), [&] {
        SqliteSaveFile save(folder.path());
        save.commit({{"coins", 1}});
        try {
            // Opened while the first save is still alive. Reaching the return below it means that
            // two copies got in, which fails the test.
            SqliteSaveFile second(folder.path());
            return false;
        } catch (const SaveFileInUse&) {
            return true;
        }
    }));
    fs::permissions(folder.path(), fs::perms::owner_all);
}

TEST_F(SqliteSave, ACopyOfAnEarlierBuildWhichLockedTheFolderIsKeptOutToo)
{
    // A flock belongs to the open file description, so two separate opens of the folder exclude
    // each other even within one process. That lets the test play both copies itself, and closing
    // the descriptor releases the lock.
    const int earlierBuild = open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(earlierBuild, LOCK_EX | LOCK_NB), 0);
    EXPECT_THROW(SqliteSaveFile{folder.path()}, SaveFileInUse);
    close(earlierBuild);
    // The other way round: an open save has to hold the lock on the folder too, or a copy started
    // later would get in.
    const SqliteSaveFile save(folder.path());
    const int laterEarlierBuild = open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_NE(flock(laterEarlierBuild, LOCK_EX | LOCK_NB), 0);
    close(laterEarlierBuild);
}

TEST_F(SqliteSave, TheLogStaysSmall)
{
    // The limit of 131,072 bytes is twice the 16 pages of 4096 bytes at which the log is folded
    // in. The save stays open while it is measured, since closing would fold the log.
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

    // Caps the files this process writes at 64 KB, in place of a disk that is really full.
    // Ignoring SIGXFSZ turns a signal that would end the process into a failed write. Lowering
    // just the soft limit lets it be raised again without special rights.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{64 * 1024, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(save.commit(allSetTo(2, 20'000)), std::runtime_error);
    setrlimit(RLIMIT_FSIZE, &usual);

    save.commit({{"later", 3}});
    const auto entries = save.load().entries;
    // The 300 first entries and "later" make 301: nothing of the 20,000 remains, and key 0 still
    // has the value 1 from before the failed commit.
    EXPECT_EQ(entries.size(), 301);
    EXPECT_EQ(entries.at("a rather long key 0"), SavedValue(1));
}

TEST_F(SqliteSave, AWriterKilledAtAnyMomentLeavesWholeCommitsOnly)
{
    // The folder is not emptied between rounds, so later writers start from whatever the last kill
    // left.
    for (int round = 0; round < 40; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            SqliteSaveFile save(folder.path());
            for (int value = 0;; ++value)
                save.commit(allSetTo(value));
        }
        // Waits a random time of up to about 40 ms, so a kill can fall while the save is being
        // opened, within a commit or between two.
        std::this_thread::sleep_for(std::chrono::microseconds(Random::range(0, 40'000)));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const auto contents = load();
        ASSERT_FALSE(contents.damagedFileMovedTo);
        // A commit gives 300 keys one value, so another count or two different values would reveal
        // a commit stored in part. No entries at all is right when the writer died before its
        // first commit was done.
        ASSERT_THAT(contents.entries.size(), testing::AnyOf(0, 300));
        for (const auto& [key, value] : contents.entries)
            ASSERT_EQ(value, contents.entries.begin()->second);
    }
}

TEST_F(SqliteSave, AWriterKilledWhileFoldingItsLogLosesNoCommit)
{
    // Values that grow and shrink move entries between pages, so that a half-folded file alone is not whole.
    const auto commitNumber = [](int number) {
        // Commit 1 pads its values with 37 letters, commit 2 with 74, commit 5 with 185 and commit
        // 6 with 22, as 222 % 200 is 22. The number in front lets std::stoi tell which commit a
        // value came from.
        std::vector<SaveFile::Change> changes;
        for (int key = 0; key < 300; ++key)
            changes.push_back(
                {fmt::format("key {}", key), fmt::format("{} {}", number, std::string(number * 37 % 200, 'x'))});
        return changes;
    };
    constexpr int KILLS = 80;
    int lost = 0;
    for (int write = 1; write <= KILLS; ++write) {
        // Writes to the file itself are those that fold the log into it.
        const CutRun run = runUntil({.at = write, .ending = Cut::Ending::KILL, .counted = SQLITE_OPEN_MAIN_DB},
                                    [&](const std::function<void(int)>& report) {
                                        SqliteSaveFile save(folder.path());
                                        const auto contents = save.load();
                                        // The save is kept from kill to kill, so the writer goes
                                        // on from the number it finds and commits do not repeat
                                        // old values.
                                        int number =
                                            contents.entries.empty()
                                                ? 0
                                                : std::stoi(std::get<std::string>(contents.entries.begin()->second));
                                        // Has no end of its own: the cut has to stop it, and the
                                        // assertion on run.cut below confirms that it did.
                                        for (;;) {
                                            save.commit(commitNumber(++number));
                                            report(number);
                                        }
                                    });
        ASSERT_TRUE(run.cut) << "the writer ended before its write " << write;
        const int committed = run.reports.empty() ? 0 : run.reports.back();

        const auto contents = load();
        std::set<SavedValue> values;
        for (const auto& [key, value] : contents.entries)
            values.insert(value);
        // A number above the last one reported is fine, since the writer can die after a commit is
        // stored and before it is reported. A lower number, a mixture of two commits, or an empty
        // save after a report is a loss.
        const bool whole =
            !contents.damagedFileMovedTo && !contents.unreadable &&
            (contents.entries.empty() ? committed == 0
                                      : contents.entries.size() == 300 && values.size() == 1 &&
                                            std::stoi(std::get<std::string>(*values.begin())) >= committed);
        // The failure is added without leaving the loop, so the remaining kills are still tried
        // and counted. Files set aside are cleared away so that they do not pile up.
        if (!whole) {
            ++lost;
            ADD_FAILURE() << "killed at write " << write << ", after commit " << committed;
            for (const auto& aside : fs::directory_iterator(folder.path()))
                if (aside.path().string().find(".damaged") != std::string::npos)
                    fs::remove(aside.path());
        }
    }
    std::cout << lost << " of " << KILLS << " kills while folding lost saved progress\n";
}

TEST_F(SqliteSave, AFirstRunKilledAtAnyOfItsFirstWritesLeavesASaveThatTheNextSessionCompletes)
{
    // One pass counts writes to the log and the other those to the database, as a first run
    // creates both. A run that ends before the chosen write is checked the same way, and then has
    // to hold frame 3.
    for (const int counted : {SQLITE_OPEN_WAL, SQLITE_OPEN_MAIN_DB})
        for (int write = 1; write <= 10; ++write) {
            SCOPED_TRACE(
                fmt::format("killed at write {} to the {}", write, counted == SQLITE_OPEN_WAL ? "log" : "file"));
            emptyTheFolder();
            const CutRun run = runUntil({.at = write, .ending = Cut::Ending::KILL, .counted = counted},
                                        [&](const std::function<void(int)>& report) {
                                            SqliteSaveFile save(folder.path());
                                            save.load();
                                            for (int frame = 1; frame <= 3; ++frame) {
                                                save.commit({{"frame", frame}});
                                                report(frame);
                                            }
                                        });
            const auto contents = load();
            EXPECT_FALSE(contents.unreadable) << *contents.unreadable;
            EXPECT_FALSE(contents.damagedFileMovedTo);
            // Without a report no commit had returned yet, so a save without "frame" is right as
            // well.
            if (!run.reports.empty()) {
                EXPECT_EQ(contents.entries.at("frame"), SavedValue(run.reports.back()));
            }
            // Reading is not enough: a half-made file might load as empty and still refuse the
            // next commit.
            EXPECT_EQ(whyItCannotSaveAgain(folder.path()), std::nullopt);
        }
}

/// A folder on a disk of its own in memory, where a sync costs nothing: the power cuts are simulated above it. Mounting
/// takes root.
struct FolderInMemory {
    TemporaryFolder folder;
    // False if the mount failed. The folder is then an ordinary temporary one, which will do for
    // the roomy case, while cases that depend on the small size are skipped.
    bool mounted;
    explicit FolderInMemory(std::string_view size)
        : mounted(mount("tmpfs", folder.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                        fmt::format("size={},mode=0700", size).c_str()) == 0)
    {
    }
    // A copy would unmount the same folder a second time.
    FolderInMemory(const FolderInMemory&) = delete;
    ~FolderInMemory()
    {
        if (mounted)
            umount2(folder.path().c_str(), MNT_DETACH);
    }
};

/// Games played to their end, each after some ordinary frames; each game is reported once it is saved to last.
void playGames(const fs::path& folder, const std::function<void(int)>& report, int keys)
{
    // keys is the number of entries in a frame and so decides how many pages a commit touches. The
    // frames ask for no durability and may be lost in a cut; the "games" commit does ask for it,
    // and report is called only after it has returned.
    SqliteSaveFile save(folder);
    const auto contents = save.load();
    // As the game does with what could be read of a damaged file.
    std::vector<SaveFile::Change> carried;
    for (const auto& [key, value] : contents.entries)
        carried.push_back({key, value});
    save.commit(carried);
    for (int game = 1; game <= 3; ++game) {
        std::vector<SaveFile::Change> frame;
        for (int key = 0; key < keys; ++key)
            frame.push_back(
                {fmt::format("frame {}", key), fmt::format("{} {}", game, std::string(game * 37 % 200, 'x'))});
        save.commit(frame);
        save.commit({{"games", game}}, SaveFile::Durability::DURABLE);
        report(game);
    }
}

/// Of a folder's changes since its last sync, those that a disk may have kept: none, or all but one. All of them is
/// the cut at the next step.
std::set<unsigned> someOfTheChanges(int count)
{
    // For 3 changes the result is 0b000, 0b110, 0b101 and 0b011. For 1 change it is just 0. For no
    // changes, none and all are the same, so the erase leaves an empty set and no further run is
    // made. The count has to stay below the number of bits in unsigned.
    const unsigned all = (1u << count) - 1;
    std::set<unsigned> kept{0};
    for (int change = 0; change < count; ++change)
        kept.insert(all & ~(1u << change));
    kept.erase(all);
    return kept;
}

TEST_F(SqliteSave, APowerCutAtAnyStepLosesNoGameThatWasSavedToLastAndNeverTheWholeSave)
{
    const FolderInMemory roomy("16m");
    // Too little room for the log beside the save, which is then kept with a journal.
    const FolderInMemory small("192k");
    const fs::path& where = roomy.folder.path();
    const SavedEntries readable{{"coins", 5}, {"name", std::string("B")}};
    // A run is a starting state and an amount of play. carriesOver marks the one whose file is set
    // aside at the start, so that its readable rows have to turn up in the new save and its bytes
    // in the file kept.
    const struct {
        const char* name;
        const fs::path& folder;
        std::function<void()> setUp;
        int keys;
        bool carriesOver = false;
    } runs[]{
        {"a first run", where, [] {}, 3},
        {"a long-played save", where, [&] { SqliteSaveFile(where).commit(allSetTo(1, 500)); }, 150},
        {"a damaged save carried over", where,
         [&] {
             runSql(where / "prefs.db",
                    "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('coins', 5), ('name', 'B')");
         },
         3, true},
        // Frames that grow the file from game to game: a journal's rollback cut short then leaves it shorter than
        // its pages say.
        {"a save with a journal", small.folder.path(), [] {}, 60},
    };
    constexpr int SIDE_FILES = SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL;
    constexpr int ALL = SQLITE_OPEN_MAIN_DB | SIDE_FILES;
    // Each file's unsynced writes lost or kept, the one without the other; kept by all, it is a kill. A disk that
    // writes out of order may also keep a file's latest write alone: in a journal whose emptying was not synced, that
    // brings back an old commit's pages under a new commit's count. The log needs no such disk, as each of its frames
    // is checked against all before it, and the file is written only from a synced log.
    const struct {
        const char* name;
        // Both masks name kinds of files by SQLite's open flags: keptWhole those whose unsynced
        // writes last, keptLatestAlone those of which just the latest write does.
        int keptWhole;
        int keptLatestAlone;
    } disks[]{
        {"losing every unsynced write", 0, 0},
        {"keeping the file's unsynced writes", SQLITE_OPEN_MAIN_DB, 0},
        {"keeping the log's or journal's unsynced writes", SIDE_FILES, 0},
        {"keeping every write", ALL, 0},
        {"keeping each file's latest write alone", 0, ALL},
    };
    for (const auto& tried : runs) {
        // Named rather than bound: not every compiler lets a lambda capture a structured binding.
        const char* const name = tried.name;
        const fs::path& place = tried.folder;
        const std::function<void()>& setUp = tried.setUp;
        const int keys = tried.keys;
        const bool carriesOver = tried.carriesOver;
        // Compares addresses and not text: the run with a journal is the one that refers to this
        // very path.
        const bool withAJournal = &place == &small.folder.path();
        if (withAJournal && !small.mounted) {
            std::cout << "A small disk cannot be mounted here: " << name << " is not tried\n";
            continue;
        }
        const auto carried = [&](const SavedEntries& entries) {
            return std::ranges::all_of(readable, [&](const auto& entry) {
                const auto found = entries.find(entry.first);
                return found != entries.end() && found->second == entry.second;
            });
        };
        int states = 0;
        int lost = 0;
        std::string damaged;
        // Looks for the original bytes under whichever name starting with prefs.db.damaged was
        // chosen, as the name itself is not fixed.
        const auto keptAside = [&] {
            return std::ranges::any_of(fs::directory_iterator(place), [&](const fs::directory_entry& entry) {
                return entry.path().filename().string().starts_with("prefs.db.damaged") &&
                       bytesOf(entry.path()) == damaged;
            });
        };
        // Returns the first loss found, or nothing. The save that is loaded here closes at the end
        // of its statement, because whyItCannotSaveAgain opens the folder itself. That check comes
        // last, since it adds a commit to the state being judged.
        const auto lossAfter = [&](const CutRun& run) -> std::optional<std::string> {
            const auto contents = SqliteSaveFile(place).load();
            if (contents.unreadable)
                return *contents.unreadable;
            if (contents.damagedFileMovedTo && !carriesOver)
                return "the whole save was set aside";
            if (carriesOver && !carried(contents.entries))
                return "what was carried over is gone";
            if (carriesOver && !keptAside())
                return "the damaged file is not kept";
            if (!run.reports.empty() && contents.entries.find("games") == contents.entries.end())
                return "every game is gone";
            // With game 2 reported, a stored 2 or 3 passes and 1 is a loss: game 3 may reach the
            // disk before its report is made.
            if (!run.reports.empty() && contents.entries.at("games") < SavedValue(run.reports.back()))
                return fmt::format("game {} is gone", run.reports.back());
            return whyItCannotSaveAgain(place);
        };
        // Tries step 1, 2, 3 and so on until a run gets to its end without being cut, which means
        // that no later step is left to try.
        for (int step = 1;; ++step) {
            bool cut = false;
            for (const auto& onDisk : disks) {
                const char* const disk = onDisk.name;
                const int keptWhole = onDisk.keptWhole;
                const int keptLatestAlone = onDisk.keptLatestAlone;
                // Does not apply to the log, for the reason given above the disks. This disk is
                // the last in the list, so cut already holds the result of the others for this
                // step.
                if (keptLatestAlone && !withAJournal)
                    continue;
                // Empties the folder and sets it up anew, so that a step means the same point of
                // the run for each disk. The damaged bytes are read before the run, which moves
                // that file away.
                const auto cutAt = [&](std::optional<unsigned> folderChangesKept) {
                    for (const auto& entry : fs::directory_iterator(place))
                        fs::remove_all(entry.path());
                    setUp();
                    if (carriesOver)
                        damaged = bytesOf(place / "prefs.db");
                    const CutRun run =
                        runUntil({.at = step,
                                  .keptWhole = keptWhole,
                                  .keptLatestAlone = keptLatestAlone,
                                  .folder = place,
                                  .folderChangesKept = folderChangesKept},
                                 [&](const std::function<void(int)>& report) { playGames(place, report, keys); });
                    if (!run.cut)
                        return run;
                    ++states;
                    if (const auto loss = lossAfter(run)) {
                        ++lost;
                        ADD_FAILURE() << name << ", cut at step " << step << " " << disk
                                      << (folderChangesKept ? fmt::format(", the folder keeping changes {:#b} of {}",
                                                                          *folderChangesKept, run.unsyncedFolderChanges)
                                                            : "")
                                      << ": " << *loss;
                    }
                    return run;
                };
                // The run without a choice comes first, because it tells how many folder changes
                // were unsynced at this step. With two of them, the further runs keep 0b00, 0b01
                // and 0b10.
                const CutRun run = cutAt(std::nullopt);
                cut = run.cut;
                if (!cut)
                    break;
                // The folder's unsynced names matter most where nothing else unsynced lasted either.
                if (keptWhole == 0 && keptLatestAlone == 0)
                    for (const unsigned kept : someOfTheChanges(run.unsyncedFolderChanges))
                        cutAt(kept);
            }
            if (!cut)
                break;
        }
        std::cout << name << ": " << lost << " of " << states
                  << " states after a power cut or a kill lost saved progress\n";
    }
}

TEST_F(SqliteSave, ACommitRefusedWhileAnotherProgramReadsIsUndoneSoThatTheNextTryWorks)
{
    // With a journal, a commit waits for readers to finish, and stays open when it cannot.
    const FolderInMemory small("192k");
    if (!small.mounted)
        GTEST_SKIP() << "cannot mount a small disk here";
    // commit is called once below, so it has to get past the refused lock by itself: an exception
    // would skip the report and leave run.reports empty.
    SqliteSaveFile(small.folder.path()).commit(allSetTo(1));
    const CutRun run = runUntil({.at = 1, .ending = Cut::Ending::LOCK_REFUSED, .counted = SQLITE_OPEN_MAIN_DB},
                                [&](const std::function<void(int)>& report) {
                                    SqliteSaveFile save(small.folder.path());
                                    save.load();
                                    save.commit(allSetTo(2));
                                    report(2);
                                });
    EXPECT_EQ(run.reports, std::vector{2});
    EXPECT_EQ(SqliteSaveFile(small.folder.path()).load().entries, entriesOf(allSetTo(2)));
}

/// Takes what is left on the disk.
void fillTheDisk(const fs::path& ballast)
{
    // Has no amount to leave, unlike a fill that keeps some room: it goes on until a write fails.
    const int descriptor = open(ballast.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    while (write(descriptor, block.data(), block.size()) > 0) {
    }
    close(descriptor);
}

TEST_F(SqliteSave, AJournalKeepsItsRoomForTheNextCommitAndAFullDiskIsToldAsSuch)
{
    const FolderInMemory small("192k");
    if (!small.mounted)
        GTEST_SKIP() << "cannot mount a small disk here";
    // The save gets a folder of its own beside the ballast, so that filling the disk and freeing
    // it do not touch the save's files.
    const fs::path savedIn = small.folder.path() / "bristlow";
    const fs::path ballast = small.folder.path() / "ballast";
    SqliteSaveFile saveFile(savedIn);
    // The second commit rewrites entries that already exist, so the journal has by then grown to
    // what the third, of the same kind, will need. Filling the disk before it would test something
    // else.
    saveFile.commit(allSetTo(1));
    saveFile.commit(allSetTo(2));
    // Another program takes the rest of the disk between two games.
    fillTheDisk(ballast);
    EXPECT_NO_THROW(saveFile.commit(allSetTo(3))) << "a commit that changes as many pages, and adds none";
    // 3000 keys need new pages, for which there is no room, and DiskFull tells this failure from
    // others. Afterwards the save must hold commit 3 and "later", with nothing of this one.
    EXPECT_THROW(saveFile.commit(allSetTo(4, 3000)), SaveFile::DiskFull);
    fs::remove(ballast);
    saveFile.commit({{"later", 5}});
    SavedEntries expected = entriesOf(allSetTo(3));
    expected.emplace("later", 5);
    EXPECT_EQ(saveFile.load().entries, expected);
}

} // namespace
} // namespace bristlow
