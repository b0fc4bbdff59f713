#include "platform/sqlite_save_file.h"

#include "engine/core/log.h"
#include "engine/core/private_files.h"
#include "platform/c_handle.h"

#include <fcntl.h>
#include <glib.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace bristlow {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OWNER_ONLY_FILE = 0600;
/// The log is folded into the file once it holds this many pages, and then cut back to this size: on a nearly
/// full disk a long log would take the room that the next commit needs.
constexpr int LOG_PAGES_BEFORE_FOLDING = 16;
constexpr int LOG_BYTES_KEPT = 64 * 1024;
/// A journal keeps the room of the largest commit so far, up to this much, so that a disk filling up meanwhile cannot
/// take what the next game's end needs beyond what it adds to the file.
constexpr int JOURNAL_BYTES_KEPT = 256 * 1024;

constexpr const char* CREATE_TABLE = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";
/// That table, as SQLite keeps it, and the index of its key: anything else in the file is not the game's.
const std::set<std::pair<std::string, std::string>> SCHEMA{{"table", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"},
                                                           {"index", ""}};

/// Carries the entries that could still be read from a table of the wrong shape.
struct DamagedFile : std::runtime_error {
    explicit DamagedFile(const std::string& reason, SavedEntries readable = {})
        : runtime_error(reason), entries(std::move(readable))
    {
    }
    SavedEntries entries;
};

using Statement = CHandle<sqlite3_stmt, sqlite3_finalize>;

std::string textAt(sqlite3_stmt* row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

/// Nothing for a value that the game cannot have written.
std::optional<SavedValue> valueAt(sqlite3_stmt* row, int column)
{
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_TEXT)
        return textAt(row, column);
    if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, column)))
        return sqlite3_column_int(row, column);
    if (type == SQLITE_FLOAT && std::abs(sqlite3_column_double(row, column)) <= FLT_MAX)
        return static_cast<float>(sqlite3_column_double(row, column));
    return std::nullopt;
}

int bindValue(sqlite3_stmt* statement, int index, int value)
{
    return sqlite3_bind_int(statement, index, value);
}

int bindValue(sqlite3_stmt* statement, int index, float value)
{
    return sqlite3_bind_double(statement, index, value);
}

int bindValue(sqlite3_stmt* statement, int index, const std::string& value)
{
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

[[noreturn]] void throwError()
{
    throw std::runtime_error(std::strerror(errno));
}

/// Beside the file: first those that SQLite makes while it writes, then the lock. SQLite's go where the file goes: a
/// journal left beside the next file would be played back into it.
constexpr const char* SAVE_FILE = "prefs.db";
constexpr std::array BESIDE_THE_FILE{"-wal", "-shm", "-journal", ".lock"};
constexpr std::span SIDE_FILES = std::span(BESIDE_THE_FILE).first<3>();
constexpr const char* LOG = BESIDE_THE_FILE[0];
constexpr const char* JOURNAL = BESIDE_THE_FILE[2];
constexpr const char* LOCK = BESIDE_THE_FILE[3];
/// A damaged file and its side files are kept under this name, or under it with a number.
constexpr const char* KEPT_ASIDE = ".damaged";
/// While a damaged file is repaired: the new save as it is written, and once it is whole.
constexpr const char* REPAIRING = ".repairing";
constexpr const char* REPAIRED = ".repaired";

bool isThere(const std::string& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

bool anyOfThemIsThere(const std::string& file)
{
    return isThere(file) || std::ranges::any_of(SIDE_FILES, [&](const char* suffix) { return isThere(file + suffix); });
}

/// SQLite refuses to open a side file through a link, and says only that the file cannot be opened.
std::string refusedLink(const fs::path& file)
{
    for (const char* suffix : BESIDE_THE_FILE) {
        const std::string side = file.string() + suffix;
        struct stat status {};
        if (lstat(side.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
            return fmt::format(" ({} is a link, which the game does not follow)", side);
    }
    return {};
}

/// The log, folded at its size limit, its index, and a commit's pages beyond it.
constexpr std::uintmax_t ROOM_FOR_THE_LOG = 256 * 1024;

bool hasRoomForTheLog(const fs::path& file)
{
    struct statvfs disk {};
    return statvfs(file.parent_path().c_str(), &disk) != 0 ||
           std::uintmax_t{disk.f_bavail} * disk.f_frsize >= ROOM_FOR_THE_LOG;
}

bool holdsAnything(const std::string& file)
{
    std::error_code nothing;
    return fs::file_size(file, nothing) > 0 && !nothing;
}

/// Whether a journal holds a commit cut short, which SQLite then undoes: a journal kept for the next commit begins
/// with a zero.
bool holdsACommit(const std::string& journal)
{
    const int descriptor = open(journal.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return isThere(journal);
    char first = 0;
    const bool holds = read(descriptor, &first, 1) != 0 && first != 0;
    close(descriptor);
    return holds;
}

/// Whether the write-ahead log holds anything.
bool hasLog(const fs::path& file)
{
    return holdsAnything(file.string() + LOG);
}

enum class Found { NOTHING, EMPTY_FILE, FILE };

/// Throws std::runtime_error when the file is there but out of reach, which must not pass for a first run.
Found lookFor(const fs::path& file)
{
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return Found::NOTHING;
        throwError();
    }
    // Without blocking on a pipe, and through a link if it is one.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        throwError();
    fstat(descriptor, &status);
    close(descriptor);
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error("it is not a file");
    return status.st_size == 0 ? Found::EMPTY_FILE : Found::FILE;
}

/// SQLite would create the file readable by all, and through a link. It gives its side files this one's mode.
void createPrivately(const fs::path& file)
{
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, OWNER_ONLY_FILE);
    if (descriptor < 0)
        throw std::runtime_error(fmt::format("{} cannot be created: {}", file.string(), std::strerror(errno)));
    close(descriptor);
}

/// Makes the renames and the new files in the file's folder last.
void syncFolder(const fs::path& file)
{
    const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    fsync(folder);
    close(folder);
}

/// The other name that the file has among those kept aside, once a move aside has begun.
std::optional<std::string> alsoKeptAs(const fs::path& file)
{
    struct stat own {};
    if (lstat(file.c_str(), &own) != 0 || own.st_nlink < 2)
        return std::nullopt;
    const std::string keptAside = file.filename().string() + KEPT_ASIDE;
    std::error_code unlisted;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), unlisted)) {
        struct stat other {};
        if (entry.path().filename().string().starts_with(keptAside) && lstat(entry.path().c_str(), &other) == 0 &&
            other.st_dev == own.st_dev && other.st_ino == own.st_ino)
            return entry.path().string();
    }
    return std::nullopt;
}

SaveFileInUse inUse(const fs::path& folder)
{
    return SaveFileInUse("Another copy of the game is already using " + folder.string());
}

} // namespace

/// The file alone is opened as it stands, its log ignored.
enum class SqliteSaveFile::OpenMode { READ_WRITE, READ_ONLY, FILE_ALONE };

/// How the file reads whole: with its log, as SQLite reads it; alone, its log ignored; or only once a copy that may
/// write has undone a commit cut short in its journal.
enum class SqliteSaveFile::Readable { WITH_ITS_LOG, FILE_ALONE, ONCE_UNDONE };

class SqliteSaveFile::Database {
public:
    /// Writes nothing yet.
    Database(const fs::path& file, OpenMode mode)
    {
        const CHandle<char, g_free> escaped(g_uri_escape_string(file.c_str(), "/", false));
        const std::string uri =
            fmt::format("file:{}{}", escaped.get(), mode == OpenMode::FILE_ALONE ? "?immutable=1" : "");
        sqlite3* opened = nullptr;
        const int status =
            sqlite3_open_v2(uri.c_str(), &opened,
                            SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX |
                                (mode == OpenMode::READ_WRITE ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY),
                            nullptr);
        connection_.reset(opened);
        check(status);
        // The check and the read each go through every page, and the default cache holds only 2 MB: allow 16.
        execute("PRAGMA cache_size = -16384");
    }

    /// Throws DamagedFile, with the rows that still read, unless the file is whole and holds the game's table alone,
    /// or nothing yet.
    void verify()
    {
        if (const auto damage = damageFound())
            throwDamaged(*damage, rowsThatRead());
        std::set<std::pair<std::string, std::string>> schema;
        for (const Statement row = prepare("SELECT type, ifnull(sql, '') FROM sqlite_schema"); step(row);)
            schema.emplace(textAt(row.get(), 0), textAt(row.get(), 1));
        if (!schema.empty() && schema != SCHEMA)
            throwDamaged("it does not hold the game's table alone", rowsThatRead());
        holdsTheTable_ = !schema.empty();
    }

    /// Switches to the log where there is room for it.
    void prepareForWriting(const fs::path& file)
    {
        if (hasRoomForTheLog(file))
            useTheLog(file);
        else
            useTheJournal();
        execute(fmt::format("PRAGMA wal_autocheckpoint = {}", LOG_PAGES_BEFORE_FOLDING).c_str());
    }

    /// For a file written once and thrown away if that is cut short.
    void writeWithoutAJournal() { execute("PRAGMA journal_mode = OFF"); }

    /// Back to the log once there is room for it again.
    void useTheLogIfThereIsRoom(const fs::path& file)
    {
        if (!usesTheLog_ && hasRoomForTheLog(file))
            useTheLog(file);
    }

    /// The journal holds only the pages that a commit changes, where the log and its index need more room. Once
    /// committed it is kept at its size, its room the next commit's, until a commit finds no room on the disk.
    void useTheJournal()
    {
        if (std::exchange(usesTheLog_, false))
            logInfo("Saving with a journal until there is room for the log");
        execute(
            fmt::format("PRAGMA journal_mode = PERSIST; PRAGMA journal_size_limit = {}", JOURNAL_BYTES_KEPT).c_str());
    }

    /// On a full disk the room that the journal keeps goes back to the disk, and each commit's journal is emptied
    /// after it, until there is room for the log again: a commit whose pages need more than the journal kept may then
    /// still find room for the file to grow.
    void useAJournalThatGivesItsRoomBack()
    {
        if (std::exchange(usesTheLog_, false))
            logInfo("Saving with a journal until there is room for the log");
        // Out of its kept mode, SQLite deletes the journal at once.
        execute("PRAGMA journal_mode = DELETE; PRAGMA journal_mode = TRUNCATE");
    }

    /// A file without any table is a save whose first commit was cut short.
    SavedEntries readAll()
    {
        if (const Statement tables = prepare("SELECT count(*) FROM sqlite_schema");
            step(tables) && sqlite3_column_int(tables.get(), 0) == 0)
            return {};
        SavedEntries entries;
        if (const Statement count = prepare("SELECT count(*) FROM prefs"); step(count))
            entries.reserve(static_cast<std::size_t>(sqlite3_column_int(count.get(), 0)));
        for (const Statement row = prepare("SELECT key, value FROM prefs"); step(row);)
            if (auto value = valueAt(row.get(), 1))
                entries.emplace(textAt(row.get(), 0), std::move(*value));
        return entries;
    }

    /// The table is made with the first entries, so that no cut can leave a file without it that later reads fail on.
    void write(const std::vector<Change>& changes, Durability durability)
    {
        // The log's frames are synced when it is folded; a journal's commit is its own.
        syncEachCommit(!usesTheLog_ || durability == Durability::DURABLE);
        run(kept(begin_, "BEGIN IMMEDIATE"));
        if (!holdsTheTable_)
            execute(CREATE_TABLE);
        const Statement& put =
            kept(put_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
        const Statement& erase = kept(erase_, "DELETE FROM prefs WHERE key = ?1");
        for (const Change& change : changes) {
            const Statement& statement = change.value ? put : erase;
            check(bindValue(statement.get(), 1, change.key));
            if (change.value)
                std::visit([&](const auto& value) { check(bindValue(statement.get(), 2, value)); }, *change.value);
            run(statement);
        }
        run(kept(commit_, "COMMIT"));
        holdsTheTable_ = true;
    }

    /// After a failed write, which SQLite may have rolled back already.
    void rollBack()
    {
        for (const Statement* statement : {&begin_, &put_, &erase_, &commit_})
            if (*statement)
                sqlite3_reset(statement->get());
        if (!sqlite3_get_autocommit(connection_.get()))
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }

    /// Folds the whole log into the file and empties it, which gives its room back to the disk.
    void foldLog()
    {
        if (const int status =
                sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            status != SQLITE_OK)
            logInfo("Folding the save file's log: {}", sqlite3_errstr(status));
    }

private:
    void useTheLog(const fs::path& file)
    {
        execute(fmt::format("PRAGMA journal_mode = WAL; PRAGMA journal_size_limit = {}", LOG_BYTES_KEPT).c_str());
        usesTheLog_ = true;
        // Kept for the journal's next commit, which the log takes over. SQLite has undone any commit cut short in it
        // before the log could begin.
        if (const std::string journal = file.string() + JOURNAL; isThere(journal))
            unlink(journal.c_str());
    }

    void syncEachCommit(bool sync)
    {
        if (std::exchange(syncsEachCommit_, sync) != sync)
            execute(sync ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    }

    /// Closing would otherwise fold the log into the damaged file and delete it. Both are wanted for a repair.
    [[noreturn]] void throwDamaged(const std::string& reason, SavedEntries readable = {}) const
    {
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        throw DamagedFile(reason, std::move(readable));
    }

    std::optional<std::string> damageFound()
    {
        try {
            if (const Statement verdict = prepare("PRAGMA quick_check(1)");
                step(verdict) && textAt(verdict.get(), 0) != "ok") {
                // On one line of the log.
                std::string found = textAt(verdict.get(), 0);
                std::ranges::replace(found, '\n', ' ');
                return found;
            }
        } catch (const DamagedFile& damage) {
            return damage.what();
        }
        return std::nullopt;
    }

    /// Of a table named prefs, damaged or of the wrong shape, every row that still reads. A view or a virtual table
    /// of that name is another program's, and nothing of it is the game's.
    SavedEntries rowsThatRead()
    {
        SavedEntries entries;
        try {
            if (const Statement prefs = prepare("SELECT type = 'table' AND sql NOT LIKE 'CREATE VIRTUAL %' FROM "
                                                "sqlite_schema WHERE name = 'prefs' COLLATE NOCASE");
                !step(prefs) || sqlite3_column_int(prefs.get(), 0) == 0)
                return {};
            readRowsPastDamage(entries);
        } catch (const std::runtime_error& error) {
            logInfo("Reading what is left of the save file: {}", error.what());
        }
        return entries;
    }

    /// In the table's own order, without its index, which may be what is damaged. Where a page of the table cannot be
    /// read, the scan goes on from the first row after it that can.
    void readRowsPastDamage(SavedEntries& entries)
    {
        Statement rows;
        try {
            rows = prepare("SELECT rowid, key, value FROM prefs NOT INDEXED WHERE rowid >= ?1");
        } catch (const DamagedFile&) {
            throw;
        } catch (const std::runtime_error&) {
            // Without rowids, the table is read as far as it reads.
            for (const Statement row = prepare("SELECT NULL, key, value FROM prefs NOT INDEXED"); step(row);)
                takeRow(row, entries);
            return;
        }
        std::optional<sqlite3_int64> from = std::numeric_limits<sqlite3_int64>::min();
        // Rows before the first that reads are looked for no lower than 1, where the game's begin.
        sqlite3_int64 last = 0;
        for (bool first = true; from; first = false) {
            sqlite3_reset(rows.get());
            check(sqlite3_bind_int64(rows.get(), 1, *from));
            const sqlite3_int64 before = last;
            try {
                while (step(rows)) {
                    last = sqlite3_column_int64(rows.get(), 0);
                    takeRow(rows, entries);
                }
                return;
            } catch (const DamagedFile&) {
                // A scan that begins where a row was found reads it: one that does not is damage that moves.
                if (!first && last == before)
                    return;
                from = firstReadableAfter(rows, std::max<sqlite3_int64>(last, 0));
            }
        }
    }

    /// How a scan from the row `from` begins: with a row, at the end, or on a page that cannot be read.
    enum class Start { ROW, END, DAMAGE };
    Start startAt(const Statement& rows, sqlite3_int64 from)
    {
        sqlite3_reset(rows.get());
        sqlite3_bind_int64(rows.get(), 1, from);
        const int status = sqlite3_step(rows.get());
        if (status == SQLITE_ROW)
            return Start::ROW;
        if (status == SQLITE_DONE)
            return Start::END;
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB)
            return Start::DAMAGE;
        throw std::runtime_error(sqlite3_errmsg(connection_.get()));
    }

    /// The lowest rowid after `last` from which a scan begins on a page that reads, found by doubling the step past
    /// the damage and then halving it back; nothing when no row after the damage reads.
    std::optional<sqlite3_int64> firstReadableAfter(const Statement& rows, sqlite3_int64 last)
    {
        constexpr sqlite3_int64 HIGHEST = std::numeric_limits<sqlite3_int64>::max();
        if (last == HIGHEST)
            return std::nullopt;
        sqlite3_int64 damaged = 0;
        sqlite3_int64 past = 1;
        while (startAt(rows, last + past) == Start::DAMAGE) {
            if (past == HIGHEST - last)
                return std::nullopt;
            damaged = past;
            past = past > (HIGHEST - last) / 2 ? HIGHEST - last : past * 2;
        }
        while (past - damaged > 1) {
            const sqlite3_int64 middle = damaged + (past - damaged) / 2;
            (startAt(rows, last + middle) == Start::DAMAGE ? damaged : past) = middle;
        }
        if (startAt(rows, last + past) == Start::END)
            return std::nullopt;
        return last + past;
    }

    void takeRow(const Statement& row, SavedEntries& entries) const
    {
        if (auto value = valueAt(row.get(), 2))
            entries.emplace(textAt(row.get(), 1), std::move(*value));
    }

    int check(int status) const
    {
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE)
            return status;
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB)
            throwDamaged(sqlite3_errmsg(connection_.get()));
        if ((status & 0xff) == SQLITE_FULL)
            throw DiskFull(sqlite3_errmsg(connection_.get()));
        throw std::runtime_error(sqlite3_errmsg(connection_.get()));
    }

    void execute(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    bool step(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    void run(const Statement& statement)
    {
        step(statement);
        sqlite3_reset(statement.get());
    }

    /// Prepared at its first use and kept, ready to run again: a frame that saves would otherwise parse it anew.
    const Statement& kept(Statement& statement, const char* sql)
    {
        if (statement)
            sqlite3_reset(statement.get());
        else
            statement = prepare(sql);
        return statement;
    }

    CHandle<sqlite3, sqlite3_close_v2> connection_;
    // After the connection, so that they are finalized before it closes.
    Statement begin_;
    Statement put_;
    Statement erase_;
    Statement commit_;
    bool usesTheLog_ = false;
    bool holdsTheTable_ = false;
    std::optional<bool> syncsEachCommit_;
};

fs::path saveLockIn(const fs::path& folder)
{
    return fs::absolute(folder) / (std::string(SAVE_FILE) + LOCK);
}

SqliteSaveFile::SqliteSaveFile(const fs::path& folder)
    : file_(fs::absolute(folder) / SAVE_FILE), notPrivate_(makePrivateFolder(folder))
{
    unreadable_ = notPrivate_;
    if (notPrivate_)
        logWarning("The save file is not kept: {}", *notPrivate_);
    else if (const auto why = lock())
        logWarning("{}", *why);
}

SqliteSaveFile::~SqliteSaveFile()
{
    database_.reset();
    for (const int descriptor : {lock_, folderLock_})
        if (descriptor >= 0)
            close(descriptor);
}

// A file beside the save, so that the lock can be had wherever the save can be written.
std::optional<std::string> SqliteSaveFile::lock()
{
    if (lock_ >= 0)
        return std::nullopt;
    const std::string lockFile = saveLockIn(file_.parent_path()).string();
    const int descriptor = open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, OWNER_ONLY_FILE);
    if (descriptor < 0) {
        const std::string why = std::strerror(errno);
        return fmt::format("{} cannot be locked against a second copy of the game: {}{}", lockFile, why,
                           refusedLink(file_));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(descriptor);
        if (error == EWOULDBLOCK)
            throw inUse(file_.parent_path());
        return fmt::format("{} cannot be locked: {}", lockFile, std::strerror(error));
    }
    lock_ = descriptor;
    lockFolderAsEarlierBuildsDid();
    return std::nullopt;
}

// Earlier builds locked the folder itself. Where it can be opened, a copy of one of those is kept out too.
void SqliteSaveFile::lockFolderAsEarlierBuildsDid()
{
    const int descriptor = open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        folderLock_ = descriptor;
        return;
    }
    const int error = errno;
    close(descriptor);
    if (error == EWOULDBLOCK) {
        close(std::exchange(lock_, -1));
        throw inUse(file_.parent_path());
    }
}

SaveFile::Contents SqliteSaveFile::load()
{
    database_.reset();
    unreadable_ = notPrivate_;
    if (unreadable_)
        return {{}, std::nullopt, unreadable_};
    try {
        const auto movedTo = finishMovingAside();
        switch (lookFor(file_)) {
        case Found::NOTHING: return {{}, movedTo, unreadable_};
        case Found::FILE: {
            SavedEntries entries = read();
            return {std::move(entries), movedTo, unreadable_};
        }
        case Found::EMPTY_FILE:
            // SQLite would delete the log of an empty file, and with it all that is left.
            if (hasLog(file_))
                throw DamagedFile("it is empty, but its log is not");
            return {{}, movedTo, unreadable_};
        }
    } catch (const DamagedFile& damage) {
        logWarning("The save file is damaged: {}", damage.what());
        return repair(damage.entries);
    } catch (const std::runtime_error& error) {
        unreadable_ = fmt::format("{} cannot be read: {}", file_.string(), error.what());
    }
    return {{}, std::nullopt, unreadable_};
}

// What could be read is saved under another name before the damaged file is moved aside, so that a cut at any moment
// leaves either the damaged file in its place, to be read again, or a save with all that could be read of it.
SaveFile::Contents SqliteSaveFile::repair(SavedEntries entries)
{
    if (!entries.empty()) {
        try {
            saveRepaired(entries);
        } catch (const std::runtime_error& error) {
            unreadable_ = fmt::format("{} is damaged, and what could be read of it cannot be saved: {}", file_.string(),
                                      error.what());
            return {{}, std::nullopt, unreadable_};
        }
    }
    const auto movedTo = moveAside();
    return {movedTo ? std::move(entries) : SavedEntries(), movedTo, unreadable_};
}

// Written whole and synced under one name, then given another that says it is complete.
void SqliteSaveFile::saveRepaired(const SavedEntries& entries) const
{
    const std::string building = sideName(REPAIRING);
    unlink(building.c_str());
    createPrivately(building);
    std::vector<Change> changes;
    changes.reserve(entries.size());
    for (const auto& [key, value] : entries)
        changes.push_back({key, value});
    {
        Database repaired(building, OpenMode::READ_WRITE);
        repaired.verify();
        repaired.writeWithoutAJournal();
        repaired.write(changes, Durability::DURABLE);
    }
    if (rename(building.c_str(), sideName(REPAIRED).c_str()) != 0)
        throwError();
    syncFolder(file_);
}

void SqliteSaveFile::commit(const std::vector<Change>& changes, Durability durability)
{
    if (unreadable_)
        throw std::runtime_error(*unreadable_);
    if (const auto why = lock())
        throw std::runtime_error(*why);
    if (database_)
        database_->useTheLogIfThereIsRoom(file_);
    // After a failure, each try first makes room: on a full disk the log holds room that folding it in gives back, and
    // a journal needs less than the log.
    struct Retry {
        const char* told;
        void (Database::*first)();
    };
    static constexpr std::array RETRIES{Retry{"Saving once more", &Database::foldLog},
                                        Retry{"Saving with a journal", &Database::useAJournalThatGivesItsRoomBack}};
    for (std::size_t retry = 0;; ++retry) {
        try {
            if (database_ && retry > 0)
                ((*database_).*RETRIES[retry - 1].first)();
            write(changes, durability);
            return;
        } catch (const std::runtime_error& error) {
            if (retry == RETRIES.size()) {
                // The next try starts afresh.
                database_.reset();
                const std::string why = error.what() + refusedLink(file_);
                if (dynamic_cast<const DiskFull*>(&error))
                    throw DiskFull(why);
                throw std::runtime_error(why);
            }
            logInfo("{}, after: {}", RETRIES[retry].told, error.what());
        }
    }
}

void SqliteSaveFile::write(const std::vector<Change>& changes, Durability durability)
{
    if (!database_)
        database_ = openForWriting();
    try {
        database_->write(changes, durability);
    } catch (const std::runtime_error&) {
        database_->rollBack();
        throw;
    }
}

// A file that is damaged or not the game's is reported, and left as it is.
std::unique_ptr<SqliteSaveFile::Database> SqliteSaveFile::openForWriting() const
{
    if (lookFor(file_) == Found::NOTHING)
        createPrivately(file_);
    auto database = std::make_unique<Database>(file_, OpenMode::READ_WRITE);
    database->verify();
    database->prepareForWriting(file_);
    return database;
}

// Each file is looked at first as SQLite will read it, with its log, with nothing written and no side file made but
// the index of the log, and used only once it has passed. On a full or read-only disk SQLite cannot make its side
// files; what has been saved is read all the same.
SavedEntries SqliteSaveFile::read()
{
    const std::optional<Readable> reads = howItReads();
    if (!lock()) {
        try {
            auto database = std::make_unique<Database>(file_, OpenMode::READ_WRITE);
            database->verify();
            SavedEntries entries = database->readAll();
            database->prepareForWriting(file_);
            database_ = std::move(database);
            return entries;
        } catch (const DamagedFile&) {
            throw;
        } catch (const std::runtime_error& error) {
            logInfo("Opening the save file: {}{}", error.what(), refusedLink(file_));
        }
    }
    if (!reads || reads == Readable::ONCE_UNDONE) {
        unreadable_ = fmt::format("the latest changes to {} cannot be read{}", file_.string(), refusedLink(file_));
        return {};
    }
    return Database(file_, reads == Readable::WITH_ITS_LOG ? OpenMode::READ_ONLY : OpenMode::FILE_ALONE).readAll();
}

// Only where the file and its log cannot be read together does the file alone count: a fold cut short leaves the
// file alone half written, and a log cut short can spoil a file that is whole without it.
std::optional<SqliteSaveFile::Readable> SqliteSaveFile::howItReads() const
{
    std::vector<std::string> absent;
    for (const char* suffix : SIDE_FILES)
        if (!isThere(file_.string() + suffix))
            absent.push_back(file_.string() + suffix);
    try {
        return howItReadsAsItStands();
    } catch (const DamagedFile&) {
        // Reading made them: a damaged file is kept aside as it was.
        for (const std::string& made : absent)
            unlink(made.c_str());
        throw;
    }
}

std::optional<SqliteSaveFile::Readable> SqliteSaveFile::howItReadsAsItStands() const
{
    try {
        Database(file_, OpenMode::READ_ONLY).verify();
        return Readable::WITH_ITS_LOG;
    } catch (const DamagedFile& damage) {
        if (!hasLog(file_))
            throw;
        SavedEntries entries;
        try {
            Database alone(file_, OpenMode::FILE_ALONE);
            alone.verify();
            entries = alone.readAll();
        } catch (const std::runtime_error&) {
            throw damage;
        }
        throw DamagedFile(fmt::format("{} with its log, and reads without it", damage.what()), std::move(entries));
    } catch (const std::runtime_error& error) {
        logInfo("Reading the save file: {}{}", error.what(), refusedLink(file_));
    }
    // A commit cut short in the journal is undone, as SQLite reads the file, by a copy that may write.
    if (holdsACommit(file_.string() + JOURNAL))
        return Readable::ONCE_UNDONE;
    if (hasLog(file_))
        return std::nullopt;
    Database(file_, OpenMode::FILE_ALONE).verify();
    return Readable::FILE_ALONE;
}

// The file keeps its own name until it also has one among those kept aside, and its side files follow it there; only
// then does a repaired save take its place. A move cut short is finished by the next load, which finds the file under
// both names.
std::optional<std::string> SqliteSaveFile::moveAside()
{
    std::optional<std::string> target = alsoKeptAs(file_);
    bool linked = target.has_value();
    if (!target) {
        // Under a name that neither the file nor a side file has yet, so that nothing kept aside before is replaced.
        target = file_.string() + KEPT_ASIDE;
        for (int number = 2; anyOfThemIsThere(*target); ++number)
            target = fmt::format("{}{}-{}", file_.string(), KEPT_ASIDE, number);
        linked = link(file_.c_str(), target->c_str()) == 0;
        // Some file systems have no second names: there the file is renamed last.
        if (!linked && errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != ENOENT)
            return cannotMove();
        syncFolder(file_);
    }
    for (const char* suffix : SIDE_FILES)
        if (renameat2(AT_FDCWD, (file_.string() + suffix).c_str(), AT_FDCWD, (*target + suffix).c_str(),
                      RENAME_NOREPLACE) != 0 &&
            errno != ENOENT)
            return cannotMove();
    if (!linked && renameat2(AT_FDCWD, file_.c_str(), AT_FDCWD, target->c_str(), RENAME_NOREPLACE) != 0 &&
        errno != ENOENT)
        return cannotMove();
    // Until the folder is synced, a disk may keep a later rename without an earlier one: the damaged file's log must be
    // away for good, and the file under its name aside, before the repaired save takes its name.
    syncFolder(file_);
    if (const std::string repaired = sideName(REPAIRED); isThere(repaired)) {
        if (rename(repaired.c_str(), file_.c_str()) != 0)
            return cannotMove();
    } else if (linked && unlink(file_.c_str()) != 0) {
        return cannotMove();
    }
    syncFolder(file_);
    return isThere(*target) ? target : std::nullopt;
}

std::optional<std::string> SqliteSaveFile::cannotMove()
{
    unreadable_ = fmt::format("{} is damaged and cannot be moved: {}", file_.string(), std::strerror(errno));
    return std::nullopt;
}

// A repaired save waiting for the damaged file's place, or a file that has a name aside already, is what a move cut
// short leaves.
std::optional<std::string> SqliteSaveFile::finishMovingAside()
{
    unlink(sideName(REPAIRING).c_str());
    if (!isThere(sideName(REPAIRED)) && !alsoKeptAs(file_))
        return std::nullopt;
    logWarning("Finishing a move of the damaged save file");
    const auto movedTo = moveAside();
    if (unreadable_)
        throw std::runtime_error(*unreadable_);
    return movedTo;
}

std::string SqliteSaveFile::sideName(const char* suffix) const
{
    return file_.string() + suffix;
}

} // namespace bristlow
