#include "platform/sqlite_save_file.h"

#include "engine/core/log.h"
#include "platform/c_handle.h"

#include <fcntl.h>
#include <glib.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <utility>

namespace bristlow {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OWNER_ONLY_FILE = 0600;
constexpr int OWNER_ONLY_FOLDER = 0700;

struct DamagedFile : std::runtime_error {
    using runtime_error::runtime_error;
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

/// Whether the write-ahead log holds anything.
bool hasLog(const fs::path& file)
{
    std::error_code noLog;
    return fs::file_size(file.string() + "-wal", noLog) > 0 && !noLog;
}

/// SQLite would create the file readable by all. It gives its side files the same mode as this one.
void createPrivately(const fs::path& file)
{
    g_mkdir_with_parents(file.parent_path().c_str(), OWNER_ONLY_FOLDER);
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OWNER_ONLY_FILE);
    if (descriptor < 0)
        throw std::runtime_error(std::strerror(errno));
    close(descriptor);
}

} // namespace

class SqliteSaveFile::Database {
public:
    enum class Access { READ_WRITE, READ_ONLY, FILE_ALONE };

    Database(const fs::path& file, Access access)
    {
        const CHandle<char, g_free> escaped(g_uri_escape_string(file.c_str(), "/", false));
        const std::string uri =
            fmt::format("file:{}{}", escaped.get(), access == Access::FILE_ALONE ? "?immutable=1" : "");
        const bool writes = access == Access::READ_WRITE;
        if (writes)
            createPrivately(file);
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(
            uri.c_str(), &opened,
            SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | (writes ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY), nullptr);
        connection_.reset(opened);
        check(status);
        if (writes)
            execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    }

    SavedEntries readAll()
    {
        // The check and the read each go through every page, and the default cache holds only 2 MB: allow 16.
        execute("PRAGMA cache_size = -16384");
        if (const Statement verdict = prepare("PRAGMA quick_check(1)");
            step(verdict) && textAt(verdict.get(), 0) != "ok")
            throwDamaged(textAt(verdict.get(), 0));
        SavedEntries entries;
        if (const Statement count = prepare("SELECT count(*) FROM prefs"); step(count))
            entries.reserve(static_cast<std::size_t>(sqlite3_column_int(count.get(), 0)));
        for (const Statement row = prepare("SELECT key, value FROM prefs"); step(row);)
            if (auto value = valueAt(row.get(), 1))
                entries.emplace(textAt(row.get(), 0), std::move(*value));
        return entries;
    }

    void write(const std::vector<Change>& changes)
    {
        const Statement put =
            prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
        const Statement erase = prepare("DELETE FROM prefs WHERE key = ?1");
        execute("BEGIN IMMEDIATE");
        for (const Change& change : changes) {
            const Statement& statement = change.value ? put : erase;
            check(bindValue(statement.get(), 1, change.key));
            if (change.value)
                std::visit([&](const auto& value) { check(bindValue(statement.get(), 2, value)); }, *change.value);
            step(statement);
            sqlite3_reset(statement.get());
        }
        execute("COMMIT");
    }

private:
    /// Closing would otherwise fold the log into the damaged file and delete it. Both are wanted for a repair.
    [[noreturn]] void throwDamaged(const std::string& reason) const
    {
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        throw DamagedFile(reason);
    }

    int check(int status) const
    {
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE)
            return status;
        // A plain error from these fixed statements means that the table is not ours.
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR)
            throwDamaged(sqlite3_errmsg(connection_.get()));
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

    CHandle<sqlite3, sqlite3_close_v2> connection_;
};

// The lock is on the folder itself, so that it works on a read-only disk too.
SqliteSaveFile::SqliteSaveFile(const fs::path& folder) : file_(fs::absolute(folder) / "prefs.db")
{
    g_mkdir_with_parents(folder.c_str(), OWNER_ONLY_FOLDER);
    folderLock_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderLock_ >= 0 && flock(folderLock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folderLock_);
        throw std::runtime_error("Another copy of the game is already using " + folder.string());
    }
}

SqliteSaveFile::~SqliteSaveFile()
{
    database_.reset();
    if (folderLock_ >= 0)
        close(folderLock_);
}

SaveFile::Contents SqliteSaveFile::load()
{
    database_.reset();
    unreadable_.reset();
    try {
        // These throw when the file is merely out of reach, which must not pass for a first run.
        if (!fs::exists(file_))
            return {};
        if (!fs::is_empty(file_))
            return {read()};
        // SQLite would delete the log of an empty file, and with it all that is left.
        if (hasLog(file_))
            throw DamagedFile("it is empty, but its log is not");
        return {};
    } catch (const DamagedFile& damage) {
        logWarning("The save file is damaged: {}", damage.what());
        return {{}, moveAside()};
    } catch (const std::runtime_error& error) {
        unreadable_ = fmt::format("{} cannot be read: {}", file_.string(), error.what());
        return {};
    }
}

void SqliteSaveFile::commit(const std::vector<Change>& changes)
{
    if (unreadable_)
        throw std::runtime_error(*unreadable_);
    // Kept only on success. Closing rolls back, and the next try starts afresh.
    auto database = database_ ? std::move(database_) : std::make_unique<Database>(file_, Database::Access::READ_WRITE);
    database->write(changes);
    database_ = std::move(database);
}

// On a full or read-only disk SQLite cannot make its side files; what has been saved is read all the same.
SavedEntries SqliteSaveFile::read()
{
    for (const auto access : {Database::Access::READ_WRITE, Database::Access::READ_ONLY}) {
        try {
            auto database = std::make_unique<Database>(file_, access);
            SavedEntries entries = database->readAll();
            if (access == Database::Access::READ_WRITE)
                database_ = std::move(database);
            return entries;
        } catch (const DamagedFile&) {
            throw;
        } catch (const std::runtime_error& error) {
            logInfo("Opening the save file: {}", error.what());
        }
    }
    if (hasLog(file_))
        unreadable_ = "the latest changes to " + file_.string() + " cannot be read";
    return Database(file_, Database::Access::FILE_ALONE).readAll();
}

std::optional<std::string> SqliteSaveFile::moveAside()
{
    std::error_code error;
    std::string target = file_.string() + ".damaged";
    for (int number = 2; fs::exists(target, error); ++number)
        target = fmt::format("{}.damaged-{}", file_.string(), number);

    fs::rename(file_, target, error);
    if (error) {
        unreadable_ = fmt::format("{} is damaged and cannot be moved: {}", file_.string(), error.message());
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-shm"})
        fs::rename(file_.string() + suffix, target + suffix, error);
    return target;
}

} // namespace bristlow
