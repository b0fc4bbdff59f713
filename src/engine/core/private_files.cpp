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

/// Another user who may write into a folder could put something else in place of what the game keeps there. A
/// shared folder such as /tmp lets each user replace only their own.
std::optional<std::string> whoElseMayChange(const fs::path& folder)
{
    struct stat link {};
    struct stat status {};
    if (lstat(folder.c_str(), &link) != 0 || stat(folder.c_str(), &status) != 0)
        return fmt::format("{} cannot be looked at: {}", folder.string(), std::strerror(errno));
    if (!isTrusted(link.st_uid) || !isTrusted(status.st_uid))
        return fmt::format("{} belongs to another user", folder.string());
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) && !(status.st_mode & S_ISVTX))
        return fmt::format("other users may change {}", folder.string());
    return std::nullopt;
}

} // namespace

std::optional<std::string> makePrivateFolder(const fs::path& folder)
{
    const fs::path full = fs::absolute(folder).lexically_normal();
    fs::path made;
    for (const fs::path& part : full) {
        made /= part;
        if (mkdir(made.c_str(), OWNER_ONLY_FOLDER) != 0 && errno != EEXIST)
            return fmt::format("{} cannot be made: {}", made.string(), std::strerror(errno));
    }
    for (fs::path above = full.parent_path(); !above.empty(); above = above.parent_path()) {
        if (const auto why = whoElseMayChange(above))
            return why;
        if (above == above.root_path())
            break;
    }
    struct stat status {};
    if (lstat(full.c_str(), &status) != 0)
        return fmt::format("{} cannot be looked at: {}", full.string(), std::strerror(errno));
    if (!S_ISDIR(status.st_mode))
        return fmt::format("{} is not a folder", full.string());
    if (status.st_uid != geteuid())
        return fmt::format("{} belongs to another user", full.string());
    // Earlier builds made it readable by all.
    if ((status.st_mode & OTHERS_RIGHTS) && chmod(full.c_str(), OWNER_ONLY_FOLDER) != 0)
        return fmt::format("{} cannot be made private: {}", full.string(), std::strerror(errno));
    return std::nullopt;
}

int openPrivately(const fs::path& file, int flags)
{
    const int descriptor = open(file.c_str(), flags | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, OWNER_ONLY_FILE);
    if (descriptor < 0)
        return -1;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid() ||
        ((status.st_mode & OTHERS_RIGHTS) && fchmod(descriptor, OWNER_ONLY_FILE) != 0)) {
        close(descriptor);
        errno = EPERM;
        return -1;
    }
    return descriptor;
}

} // namespace bristlow
