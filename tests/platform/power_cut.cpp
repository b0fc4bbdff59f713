#include "platform/power_cut.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

/// The calls that change a folder's names, as the C library makes them: those of the code under test come here first.
template <class Function>
Function* usual(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// A file's name in the folder, by the file it names.
using Names = std::map<std::string, Inode>;
/// What one call did to the folder's names: each name it set to a file, or removed.
using NameChange = std::map<std::string, std::optional<Inode>>;

/// The folder as the disk has it: its names as last synced, and the changes since.
struct Folder {
    std::string path;
    Inode itself;
    Names synced;
    Names now;
    std::vector<NameChange> unsynced;
    /// Each file that had a name there, kept open so that it can be given back any of its names.
    std::map<Inode, int> files;
};
std::optional<Folder> folder;
/// Where the child tells how many changes to the folder were not synced at the cut.
int folderReport = -1;

Names namesNow()
{
    Names names;
    DIR* listing = opendir(folder->path.c_str());
    if (!listing)
        _exit(3);
    while (const dirent* entry = readdir(listing)) {
        struct stat status {};
        if (fstatat(dirfd(listing), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
            continue;
        const Inode inode{status.st_dev, status.st_ino};
        names[entry->d_name] = inode;
        if (!folder->files.contains(inode))
            folder->files[inode] = openat(dirfd(listing), entry->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    }
    closedir(listing);
    return names;
}

/// Takes note of what has changed in the folder since it was last looked at, as one change.
void lookAtTheFolder()
{
    Names names = namesNow();
    NameChange change;
    for (const auto& [name, inode] : folder->now)
        if (const auto found = names.find(name); found == names.end() || found->second != inode)
            change[name] = found == names.end() ? std::nullopt : std::optional(found->second);
    for (const auto& [name, inode] : names)
        if (!folder->now.contains(name))
            change[name] = inode;
    if (change.empty())
        return;
    folder->unsynced.push_back(std::move(change));
    folder->now = std::move(names);
}

void copyFile(int from, const std::string& to)
{
    struct stat status {};
    const int into = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (into < 0 || fstat(from, &status) != 0 || fchmod(into, status.st_mode & 07777) != 0)
        _exit(3);
    std::array<char, 64 * 1024> buffer{};
    for (off_t offset = 0;;) {
        const ssize_t read = pread(from, buffer.data(), buffer.size(), offset);
        if (read < 0 || (read > 0 && ::write(into, buffer.data(), static_cast<std::size_t>(read)) != read))
            _exit(3);
        if (read == 0)
            break;
        offset += read;
    }
    ::close(into);
}

/// The folder's names as synced, with those of the later changes that the disk kept; each file as the disk has it.
void putBackTheFolder()
{
    Names names = folder->synced;
    for (std::size_t change = 0; change < folder->unsynced.size(); ++change) {
        if (!(*cut.folderChangesKept >> change & 1))
            continue;
        for (const auto& [name, inode] : folder->unsynced[change]) {
            if (inode)
                names[name] = *inode;
            else
                names.erase(name);
        }
    }
    static auto* const unlinkUsually = usual<int(const char*)>("unlink");
    static auto* const linkUsually = usual<int(const char*, const char*)>("link");
    for (const auto& [name, inode] : folder->now)
        if (unlinkUsually((folder->path + "/" + name).c_str()) != 0)
            _exit(3);
    std::map<Inode, std::string> madeAs;
    for (const auto& [name, inode] : names) {
        const std::string path = folder->path + "/" + name;
        if (const auto made = madeAs.find(inode); made != madeAs.end()) {
            if (linkUsually(made->second.c_str(), path.c_str()) != 0)
                _exit(3);
            continue;
        }
        copyFile(folder->files.at(inode), path);
        madeAs[inode] = path;
    }
}

[[noreturn]] void endHere()
{
    if (cut.ending == Cut::Ending::POWER_CUT) {
        takeBackWhatWasNotSynced();
        if (folder) {
            lookAtTheFolder();
            const int unsynced = static_cast<int>(folder->unsynced.size());
            if (::write(folderReport, &unsynced, sizeof unsynced) != sizeof unsynced)
                _exit(3);
            if (cut.folderChangesKept)
                putBackTheFolder();
        }
    }
    raise(SIGKILL);
    _exit(3);
}

void countStep(const sqlite3_file* handle, bool isWrite)
{
    if (cut.ending == Cut::Ending::LOCK_REFUSED || !(trackedOf(handle).kind & cut.counted) ||
        (!isWrite && cut.ending == Cut::Ending::KILL))
        return;
    if (++steps >= cut.at)
        endHere();
}

/// A change to the folder's names, or its sync, as a step of its own.
template <class Call>
int changingTheFolder(const Call& call)
{
    if (!folder)
        return call();
    lookAtTheFolder();
    if (cut.ending != Cut::Ending::LOCK_REFUSED && ++steps >= cut.at)
        endHere();
    const int result = call();
    const int error = errno;
    lookAtTheFolder();
    errno = error;
    return result;
}

bool isTheFolder(int descriptor)
{
    struct stat status {};
    return folder && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode) &&
           Inode{status.st_dev, status.st_ino} == folder->itself;
}

int syncing(int descriptor, int (*sync)(int))
{
    if (!isTheFolder(descriptor))
        return sync(descriptor);
    const int result = changingTheFolder([&] { return sync(descriptor); });
    if (result == 0) {
        folder->synced = folder->now;
        folder->unsynced.clear();
    }
    return result;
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
    const sqlite3_io_methods* usualMethods = handle->pMethods;
    if (auto [methods, isNew] = hooked.try_emplace(usualMethods, *usualMethods); isNew) {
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
    handles[handle] = {entry->first, usualMethods};
    handle->pMethods = &hooked.at(usualMethods);
    if (folder)
        lookAtTheFolder();
    return status;
}

void install(const Cut& at)
{
    static sqlite3_vfs vfs = *sqlite3_vfs_find("unix");
    cut = at;
    if (!cut.folder.empty()) {
        folder.emplace();
        folder->path = cut.folder.string();
        struct stat status {};
        if (stat(folder->path.c_str(), &status) != 0)
            _exit(3);
        folder->itself = {status.st_dev, status.st_ino};
        folder->now = folder->synced = namesNow();
    }
    vfs.zName = "ends-at-a-cut";
    vfs.xOpen = open;
    sqlite3_vfs_register(&vfs, 1);
}

} // namespace

CutRun runUntil(const Cut& planned, const std::function<void(const std::function<void(int)>& report)>& work)
{
    int reports[2];
    int unsynced[2];
    if (pipe(reports) != 0 || pipe(unsynced) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        ::close(reports[0]);
        ::close(unsynced[0]);
        folderReport = unsynced[1];
        install(planned);
        work([&](int number) {
            if (::write(reports[1], &number, sizeof number) != sizeof number)
                _exit(3);
        });
        _exit(0);
    }
    ::close(reports[1]);
    ::close(unsynced[1]);
    CutRun run;
    for (int number = 0; read(reports[0], &number, sizeof number) == sizeof number;)
        run.reports.push_back(number);
    if (read(unsynced[0], &run.unsyncedFolderChanges, sizeof run.unsyncedFolderChanges) <= 0)
        run.unsyncedFolderChanges = 0;
    ::close(reports[0]);
    ::close(unsynced[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.cut = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!run.cut && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
        ADD_FAILURE() << "the run ended otherwise than at its cut: " << status;
    return run;
}

} // namespace bristlow

// In place of the C library's, for all of the test program: they only watch, and only in a process that runs to a cut.
extern "C" {

int rename(const char* from, const char* to)
{
    static auto* const call = bristlow::usual<int(const char*, const char*)>("rename");
    return bristlow::changingTheFolder([&] { return call(from, to); });
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    static auto* const call = bristlow::usual<int(int, const char*, int, const char*, unsigned)>("renameat2");
    return bristlow::changingTheFolder([&] { return call(fromFolder, from, toFolder, to, flags); });
}

int link(const char* from, const char* to)
{
    static auto* const call = bristlow::usual<int(const char*, const char*)>("link");
    return bristlow::changingTheFolder([&] { return call(from, to); });
}

int unlink(const char* path)
{
    static auto* const call = bristlow::usual<int(const char*)>("unlink");
    return bristlow::changingTheFolder([&] { return call(path); });
}

int fsync(int descriptor)
{
    static auto* const call = bristlow::usual<int(int)>("fsync");
    return bristlow::syncing(descriptor, call);
}

int fdatasync(int descriptor)
{
    static auto* const call = bristlow::usual<int(int)>("fdatasync");
    return bristlow::syncing(descriptor, call);
}
}
