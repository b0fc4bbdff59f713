#include "platform/folders.h"

#include "engine/core/private_files.h"

#include <fmt/core.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace bristlow {
namespace {

namespace fs = std::filesystem;

/// Where another user took the usual name first, "-1" and on are tried.
constexpr int OTHER_NAMES = 16;

/// Only a full path counts: a relative one would make the save depend on the folder the game was started from.
std::optional<fs::path> absoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !fs::path(value).is_absolute())
        return std::nullopt;
    return fs::path(value);
}

/// The shared temporary folders that exist, $TMPDIR's before the usual one.
std::vector<fs::path> temporaryFolders()
{
    std::vector<fs::path> folders;
    for (const auto& folder : {absoluteFromEnvironment("TMPDIR"), std::optional<fs::path>("/tmp")}) {
        struct stat status {};
        if (folder && stat(folder->c_str(), &status) == 0 && S_ISDIR(status.st_mode) && !whoElseMayChange(*folder))
            folders.push_back(*folder);
    }
    return folders;
}

/// The player's own folder in a shared one, made here so that the same is found at every call. Where none can be
/// had, the usual one: making the save's folder in it then says why.
fs::path temporaryHome()
{
    const uid_t user = getuid();
    std::vector<fs::path> names;
    for (const fs::path& shared : temporaryFolders())
        for (int other = 0; other <= OTHER_NAMES; ++other)
            names.push_back(
                shared / (other == 0 ? fmt::format("bristlow-{}", user) : fmt::format("bristlow-{}-{}", user, other)));
    // One made before keeps the progress it holds, though an earlier name has come free since.
    for (const bool onlyMadeBefore : {true, false})
        for (const fs::path& own : names) {
            struct stat status {};
            if ((!onlyMadeBefore || lstat(own.c_str(), &status) == 0) && !makePrivateFolder(own))
                return own;
        }
    return fs::path("/tmp") / fmt::format("bristlow-{}", user);
}

fs::path homeFolder()
{
    if (auto home = absoluteFromEnvironment("HOME"))
        return *home;
    std::vector<char> buffer(static_cast<std::size_t>(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), 16384L)));
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        fs::path(found->pw_dir).is_absolute())
        return found->pw_dir;
    // Nowhere better: the player's own folder in the shared one, the same whatever the working folder.
    return temporaryHome();
}

fs::path xdgFolder(const char* variable, const fs::path& underHome)
{
    if (auto folder = absoluteFromEnvironment(variable))
        return *folder;
    return homeFolder() / underHome;
}

} // namespace

std::filesystem::path dataFolder()
{
    return xdgFolder("XDG_DATA_HOME", ".local/share") / "bristlow";
}

std::filesystem::path stateFolder()
{
    return xdgFolder("XDG_STATE_HOME", ".local/state") / "bristlow";
}

std::filesystem::path cacheFolder()
{
    return xdgFolder("XDG_CACHE_HOME", ".cache") / "bristlow";
}

} // namespace bristlow
