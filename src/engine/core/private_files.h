// Files and folders of the player's alone: made readable by nobody else, and never reached through a link that
// another user put in their place.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bristlow {

/// Makes the folder, and any of its parents that are missing, readable by the player alone. Nothing once it is the
/// player's own and out of other users' reach; else why it is not.
std::optional<std::string> makePrivateFolder(const std::filesystem::path& folder);

/// Opens a file of the player's own, never through a link: made readable by the player alone when O_CREAT makes
/// it, and narrowed so when it was made wider. -1 with errno set when it cannot be had.
int openPrivately(const std::filesystem::path& file, int flags);

} // namespace bristlow
