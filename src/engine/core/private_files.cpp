#include "engine/core/private_files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bristlow {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OWNER_ONLY_FOLDER = 0700;
constexpr mode_t OWNER_ONLY_FILE = 0600;
constexpr mode_t OTHERS_RIGHTS = 077;

bool isTrusted(uid_t owner)
{
    return owner == geteuid() || owner == 0;
}

std::string cannotLookAt(const fs::path& path)
{
    return fmt::format("{} cannot be looked at: {}", path.string(), std::strerror(errno));
}

/// Absolute, and spelt with no trailing separator, so that its parent is the folder it is in.
fs::path fullPath(const fs::path& folder)
{
    fs::path full = fs::absolute(folder).lexically_normal();
    if (!full.has_filename() && full != full.root_path())
        full = full.parent_path();
    return full;
}

/// A shared folder such as /tmp lets each user replace only their own. A folder its group may write is taken as the
/// player's choice: where each user has a group of their own, that is the usual way.
std::optional<std::string> whoElseMayChangeThis(const fs::path& folder)
{
    struct stat link {};
    struct stat status {};
    if (lstat(folder.c_str(), &link) != 0 || stat(folder.c_str(), &status) != 0)
        return cannotLookAt(folder);
    if (!isTrusted(link.st_uid) || !isTrusted(status.st_uid))
        return fmt::format("{} belongs to another user", folder.string());
    if ((status.st_mode & S_IWOTH) && !(status.st_mode & S_ISVTX))
        return fmt::format("other users may change {}", folder.string());
    return std::nullopt;
}

std::optional<std::string> whoElseMayChangeAbove(const fs::path& full)
{
    for (fs::path above = full.parent_path();; above = above.parent_path()) {
        if (auto why = whoElseMayChangeThis(above))
            return why;
        if (above == above.root_path())
            return std::nullopt;
    }
}

/// Where the game keeps its files: the folder, or where a link of the player's own leads.
struct OwnFolder {
    fs::path path;
    mode_t mode = 0;
    std::optional<std::string> refusal;
};

OwnFolder theirsOrRefused(const fs::path& folder, const struct stat& status)
{
    if (!S_ISDIR(status.st_mode))
        return {.refusal = fmt::format("{} is not a folder", folder.string())};
    if (status.st_uid != geteuid())
        return {.refusal = fmt::format("{} belongs to another user", folder.string())};
    return {folder, status.st_mode};
}

/// A link is followed only where the player made it, to a folder of theirs on a path that no other user can change.
OwnFolder ownFolder(const fs::path& full)
{
    struct stat status {};
    if (lstat(full.c_str(), &status) != 0)
        return {.refusal = cannotLookAt(full)};
    if (!S_ISLNK(status.st_mode))
        return theirsOrRefused(full, status);
    if (status.st_uid != geteuid())
        return {.refusal = fmt::format("{} is a link that belongs to another user", full.string())};
    std::error_code error;
    const fs::path target = fs::canonical(full, error);
    if (error)
        return {.refusal = fmt::format("{} is a link that leads nowhere: {}", full.string(), error.message())};
    if (auto why = whoElseMayChangeAbove(target))
        return {.refusal = std::move(why)};
    if (lstat(target.c_str(), &status) != 0)
        return {.refusal = cannotLookAt(target)};
    OwnFolder own = theirsOrRefused(target, status);
    // Its group may write, as above; others may have put anything in it already.
    if (!own.refusal && (status.st_mode & S_IWOTH))
        return {.refusal = fmt::format("other users may change {}", target.string())};
    return own;
}

/// The folder as `makePrivateFolder` would take it, on a path no other user can change, without making or changing it.
OwnFolder ownFolderAsItIs(const fs::path& folder)
{
    const fs::path full = fullPath(folder);
    if (auto why = whoElseMayChangeAbove(full))
        return {.refusal = std::move(why)};
    return ownFolder(full);
}

} // namespace

std::optional<std::string> whoElseMayChange(const fs::path& folder)
{
    const fs::path full = fullPath(folder);
    if (auto why = whoElseMayChangeThis(full))
        return why;
    return whoElseMayChangeAbove(full);
}

std::optional<std::string> makePrivateFolder(const fs::path& folder)
{
    const fs::path full = fullPath(folder);
    fs::path made = full.root_path();
    for (const fs::path& part : full.relative_path()) {
        // Nothing is made where another user could have put something of theirs in its place.
        if (auto why = whoElseMayChangeThis(made))
            return why;
        made /= part;
        if (mkdir(made.c_str(), OWNER_ONLY_FOLDER) != 0 && errno != EEXIST)
            return fmt::format("{} cannot be made: {}", made.string(), std::strerror(errno));
    }
    const OwnFolder own = ownFolder(full);
    if (own.refusal)
        return own.refusal;
    // Earlier builds made it readable by all.
    if ((own.mode & OTHERS_RIGHTS) && chmod(own.path.c_str(), OWNER_ONLY_FOLDER) != 0)
        return fmt::format("{} cannot be made private: {}", own.path.string(), std::strerror(errno));
    return std::nullopt;
}

std::optional<std::string> whyNotPrivate(const fs::path& folder)
{
    const OwnFolder own = ownFolderAsItIs(folder);
    if (own.refusal)
        return own.refusal;
    if (own.mode & OTHERS_RIGHTS)
        return fmt::format("other users may open {}", own.path.string());
    return std::nullopt;
}

std::optional<std::string> whyNotOwn(const fs::path& folder)
{
    const OwnFolder own = ownFolderAsItIs(folder);
    if (own.refusal)
        return own.refusal;
    if (own.mode & S_IWOTH)
        return fmt::format("other users may change {}", own.path.string());
    return std::nullopt;
}

int openPrivately(const fs::path& file, int flags)
{
    // Without O_NONBLOCK a FIFO put in the file's place would hold the open until someone opened its other end.
    const int descriptor = open(file.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, OWNER_ONLY_FILE);
    if (descriptor < 0)
        return -1;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid() ||
        ((status.st_mode & OTHERS_RIGHTS) && fchmod(descriptor, OWNER_ONLY_FILE) != 0) ||
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(descriptor);
        errno = EPERM;
        return -1;
    }
    return descriptor;
}

} // namespace bristlow
