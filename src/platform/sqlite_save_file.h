// prefs.db: one SQLite table, readable by its owner only, and used by one copy of the game at a time.
// A file that is not the game's, or not whole, is checked before anything is written to it, and then kept aside as
// it was.
#pragma once

#include "engine/ports/save_file.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace bristlow {

/// Another copy of the game holds the folder.
struct SaveFileInUse : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Held locked by the copy of the game that uses the saved progress in this folder, for as long as it does.
std::filesystem::path saveLockIn(const std::filesystem::path& folder);

class SqliteSaveFile : public SaveFile {
public:
    /// Throws SaveFileInUse when another copy of the game is using the folder.
    explicit SqliteSaveFile(const std::filesystem::path& folder);
    SqliteSaveFile(const SqliteSaveFile&) = delete;
    SqliteSaveFile& operator=(const SqliteSaveFile&) = delete;
    ~SqliteSaveFile() override;

    Contents load() override;
    void commit(const std::vector<Change>& changes, Durability durability = Durability::ORDINARY) override;

private:
    enum class OpenMode;
    enum class Readable;
    class Database;

    /// Nothing once the folder is locked; else why it is not. Throws SaveFileInUse.
    std::optional<std::string> lock();
    void lockFolderAsEarlierBuildsDid();
    SavedEntries read();
    /// Nothing when its log is out of reach. Throws DamagedFile.
    std::optional<Readable> howItReads() const;
    std::optional<Readable> howItReadsAsItStands() const;
    void write(const std::vector<Change>& changes, Durability durability);
    std::unique_ptr<Database> openForWriting() const;
    Contents repair(SavedEntries entries);
    void saveRepaired(const SavedEntries& entries) const;
    /// Where the damaged file is now kept; nothing if it could not be moved, and then it is unreadable.
    std::optional<std::string> moveAside();
    std::optional<std::string> cannotMove();
    /// Where a move cut short has now put the damaged file. Throws std::runtime_error if it cannot be finished.
    std::optional<std::string> finishMovingAside();
    std::string sideName(const char* suffix) const;

    std::filesystem::path file_;
    int lock_ = -1;
    int folderLock_ = -1;
    /// Why the folder is not the player's alone, in which case nothing is read or written there.
    std::optional<std::string> notPrivate_;
    std::unique_ptr<Database> database_;
    /// Why the file could not be read. A fresh game's values must then not be written over it.
    std::optional<std::string> unreadable_;
};

} // namespace bristlow
