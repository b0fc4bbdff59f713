#include "platform/power_cut.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace bristlow {
namespace {

constexpr int KINDS = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL;

struct Inode {
    dev_t device = 0;
    ino_t number = 0;
    auto operator<=>(const Inode&) const = default;
};

/// A file as the disk has it: its synced size, and what each later write replaced of it.
struct Tracked {
    int kind = 0;
    /// Our own, which still reaches the file once SQLite has closed or the game has renamed it.
    int descriptor = -1;
    off_t syncedSize = 0;
    std::vector<std::pair<off_t, std::string>> replaced;
    /// Where the latest unsynced write went, unless a truncation came after it.
    std::optional<std::pair<off_t, std::size_t>> latest;
    int handles = 0;
};

// The process is forked for one run, so plain globals serve.
Cut cut;
int steps = 0;
std::map<const sqlite3_io_methods*, sqlite3_io_methods> hooked;
std::map<Inode, Tracked> files;
struct Handle {
    Inode inode;
    const sqlite3_io_methods* usual = nullptr;
};
std::map<const sqlite3_file*, Handle> handles;

Tracked& trackedOf(const sqlite3_file* handle)
{
    return files.at(handles.at(handle).inode);
}

const sqlite3_io_methods& usualOf(const sqlite3_file* handle)
{
    return *handles.at(handle).usual;
}

off_t sizeOf(int descriptor)
{
    struct stat status {};
    fstat(descriptor, &status);
    return status.st_size;
}

void takeBack(const Tracked& file)
{
    for (auto replaced = file.replaced.rbegin(); replaced != file.replaced.rend(); ++replaced)
        if (pwrite(file.descriptor, replaced->second.data(), replaced->second.size(), replaced->first) < 0)
            _exit(3);
    if (ftruncate(file.descriptor, file.syncedSize) != 0)
        _exit(3);
}

/// The file as synced, and then its latest write alone.
void takeBackAllButTheLatest(const Tracked& file)
{
    std::string latest;
    if (file.latest) {
        latest.resize(file.latest->second);
        if (pread(file.descriptor, latest.data(), latest.size(), file.latest->first) < 0)
            _exit(3);
    }
    takeBack(file);
    if (file.latest && pwrite(file.descriptor, latest.data(), latest.size(), file.latest->first) < 0)
        _exit(3);
}

void takeBackWhatWasNotSynced()
{
    for (const auto& [inode, file] : files)
        if (file.kind & cut.keptLatestAlone)
            takeBackAllButTheLatest(file);
        else if (!(file.kind & cut.keptWhole))
            takeBack(file);
}

void countStep(const sqlite3_file* handle, bool isWrite)
{
    if (cut.ending == Cut::Ending::LOCK_REFUSED || !(trackedOf(handle).kind & cut.counted) ||
        (!isWrite && cut.ending == Cut::Ending::KILL))
        return;
    if (++steps < cut.at)
        return;
    if (cut.ending == Cut::Ending::POWER_CUT)
        takeBackWhatWasNotSynced();
    raise(SIGKILL);
}

/// Of the synced file, what bytes from `offset` to `end` hold now.
void keepWhatIsReplaced(Tracked& file, off_t offset, off_t end)
{
    end = std::min(end, file.syncedSize);
    if (offset >= end)
        return;
    std::string old(static_cast<std::size_t>(end - offset), '\0');
    if (pread(file.descriptor, old.data(), old.size(), offset) < 0)
        _exit(3);
    file.replaced.emplace_back(offset, std::move(old));
}

int write(sqlite3_file* handle, const void* data, int bytes, sqlite3_int64 offset)
{
    countStep(handle, true);
    Tracked& file = trackedOf(handle);
    keepWhatIsReplaced(file, offset, offset + bytes);
    file.latest.emplace(offset, bytes);
    return usualOf(handle).xWrite(handle, data, bytes, offset);
}

int lock(sqlite3_file* handle, int level)
{
    if (cut.ending == Cut::Ending::LOCK_REFUSED && level == SQLITE_LOCK_EXCLUSIVE &&
        (trackedOf(handle).kind & cut.counted) && ++steps == cut.at)
        return SQLITE_BUSY;
    return usualOf(handle).xLock(handle, level);
}

int truncate(sqlite3_file* handle, sqlite3_int64 size)
{
    countStep(handle, false);
    Tracked& file = trackedOf(handle);
    keepWhatIsReplaced(file, size, file.syncedSize);
    file.latest.reset();
    return usualOf(handle).xTruncate(handle, size);
}

int sync(sqlite3_file* handle, int flags)
{
    countStep(handle, false);
    const int status = usualOf(handle).xSync(handle, flags);
    if (status == SQLITE_OK) {
        Tracked& file = trackedOf(handle);
        file.replaced.clear();
        file.latest.reset();
        file.syncedSize = sizeOf(file.descriptor);
    }
    return status;
}

int close(sqlite3_file* handle)
{
    const auto [inode, usual] = handles.at(handle);
    handles.erase(handle);
    const int status = usual->xClose(handle);
    // Kept while the disk may still lose some of it.
    if (Tracked& file = files.at(inode);
        --file.handles == 0 && file.replaced.empty() && sizeOf(file.descriptor) == file.syncedSize) {
        ::close(file.descriptor);
        files.erase(inode);
    }
    return status;
}

int open(sqlite3_vfs*, const char* name, sqlite3_file* handle, int flags, int* outFlags)
{
    sqlite3_vfs* unix = sqlite3_vfs_find("unix");
    const int status = unix->xOpen(unix, name, handle, flags, outFlags);
    if (status != SQLITE_OK || !handle->pMethods || !name || !(flags & KINDS))
        return status;
    // SQLite gives the main file and its side files methods of different kinds.
    const sqlite3_io_methods* usual = handle->pMethods;
    if (auto [methods, isNew] = hooked.try_emplace(usual, *usual); isNew) {
        methods->second.xWrite = write;
        methods->second.xTruncate = truncate;
        methods->second.xSync = sync;
        methods->second.xClose = close;
        methods->second.xLock = lock;
    }
    int descriptor = ::open(name, O_RDWR | O_CLOEXEC);
    if (descriptor < 0)
        descriptor = ::open(name, O_RDONLY | O_CLOEXEC);
    struct stat status_ {};
    if (descriptor < 0 || fstat(descriptor, &status_) != 0)
        _exit(3);
    const auto [entry, isNew] = files.try_emplace(Inode{status_.st_dev, status_.st_ino});
    if (isNew)
        entry->second = {flags & KINDS, descriptor, status_.st_size, {}, {}, 0};
    else
        ::close(descriptor);
    ++entry->second.handles;
    handles[handle] = {entry->first, usual};
    handle->pMethods = &hooked.at(usual);
    return status;
}

void install(const Cut& at)
{
    static sqlite3_vfs vfs = *sqlite3_vfs_find("unix");
    cut = at;
    vfs.zName = "ends-at-a-cut";
    vfs.xOpen = open;
    sqlite3_vfs_register(&vfs, 1);
}

} // namespace

CutRun runUntil(const Cut& cut, const std::function<void(const std::function<void(int)>& report)>& work)
{
    int reports[2];
    if (pipe(reports) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        ::close(reports[0]);
        install(cut);
        work([&](int number) {
            if (::write(reports[1], &number, sizeof number) != sizeof number)
                _exit(3);
        });
        _exit(0);
    }
    ::close(reports[1]);
    CutRun run;
    for (int number = 0; read(reports[0], &number, sizeof number) == sizeof number;)
        run.reports.push_back(number);
    ::close(reports[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.cut = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!run.cut && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        ADD_FAILURE() << "the run ended otherwise than at its cut: " << status;
    return run;
}

} // namespace bristlow
