// Ends a process at a chosen write to its SQLite files, as a kill would, or as a power cut would: then every write
// that no sync has made durable yet is taken back first, file by file, or all but the latest, and so are the names
// made, changed or removed in the folder since it was last synced, all or some of them. Or refuses one lock, as while
// another program reads the file.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace bristlow {

struct Cut {
    /// A refused lock counts only the requests to write the file itself, and the process goes on.
    enum class Ending { KILL, POWER_CUT, LOCK_REFUSED };
    /// Counted from 1: the process ends before this step. A power cut counts syncs and truncations as well as writes,
    /// since a cut just before a sync and just after it leave different disks.
    int at = 1;
    Ending ending = Ending::POWER_CUT;
    /// The files whose steps count, as SQLITE_OPEN_MAIN_DB, SQLITE_OPEN_WAL and SQLITE_OPEN_MAIN_JOURNAL.
    int counted = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL;
    /// The files whose unsynced writes reached the disk all the same: a disk may write one file's before another's.
    int keptWhole = 0;
    /// The files of which only the latest unsynced write reached the disk, without the earlier ones or a truncation
    /// before it: a disk need not write a file's blocks in the order they were written.
    int keptLatestAlone = 0;
    /// The folder whose names last only once it is synced. Its renames, links and unlinks count as steps too.
    std::filesystem::path folder;
    /// Of the changes to the folder's names since its last sync, those that reached the disk all the same, oldest
    /// first from bit 0. All of them without it, as after a kill.
    std::optional<unsigned> folderChangesKept;
};

/// What a run reported before it ended, and whether it ended at the cut or ran to its end.
struct CutRun {
    bool cut = false;
    std::vector<int> reports;
    /// How many changes to the folder's names were not synced yet at the cut.
    int unsyncedFolderChanges = 0;
};

/// Runs `work` in a process of its own, which reports what it has done through the function it is given.
CutRun runUntil(const Cut& cut, const std::function<void(const std::function<void(int)>& report)>& work);

} // namespace bristlow
