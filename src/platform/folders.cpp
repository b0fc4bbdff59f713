#include "platform/folders.h"

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace bristlow {
namespace {

namespace fs = std::filesystem;

/// Only a full path counts: a relative one would make the save depend on the folder the game was started from.
std::optional<fs::path> absoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !fs::path(value).is_absolute())
        return std::nullopt;
    return fs::path(value);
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
    // Nowhere better: the player's own folder in the shared one, the same whatever the working folder. The game's
    // files are made there only once it is the player's and no one else's.
    return fs::temp_directory_path() / fmt::format("bristlow-{}", getuid());
}

fs::path xdgFolder(const char* variable, const fs::path& underHome)
{
    return absoluteFromEnvironment(variable).value_or(homeFolder() / underHome);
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

} // namespace bristlow
