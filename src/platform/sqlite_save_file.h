// prefs.db: one SQLite table, readable by its owner only, and used by one copy of the game at a time.
#pragma once

#include "engine/ports/save_file.h"

#include <filesystem>
#include <memory>

namespace bristlow {

class SqliteSaveFile : public SaveFile {
public:
    /// Throws std::runtime_error when another copy of the game is using the folder.
    explicit SqliteSaveFile(const std::filesystem::path& folder);
    SqliteSaveFile(const SqliteSaveFile&) = delete;
    SqliteSaveFile& operator=(const SqliteSaveFile&) = delete;
    ~SqliteSaveFile() override;

    Contents load() override;
    void commit(const std::vector<Change>& changes) override;

private:
    class Database;

    SavedEntries read();
    std::optional<std::string> moveAside();

    std::filesystem::path file_;
    int folderLock_ = -1;
    std::unique_ptr<Database> database_;
    /// Why the file could not be read. A fresh game's values must then not be written over it.
    std::optional<std::string> unreadable_;
};

} // namespace bristlow
