// Files and folders of the player's alone: made readable by nobody else, and never reached through a link that
// another user put in their place.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bristlow {

/// Makes the folder, and any of its parents that are missing, readable by the player alone. Nothing once it is the
/// player's own and out of other users' reach; else why it is not. A link of the player's own to such a folder
/// stands for it.
std::optional<std::string> makePrivateFolder(const std::filesystem::path& folder);

/// Nothing when the folder is already the player's alone, as `makePrivateFolder` leaves it; else why it is not.
/// Makes and changes nothing.
std::optional<std::string> whyNotPrivate(const std::filesystem::path& folder);

/// Nothing when the folder is the player's own and no other user can change it, what is in it, or the path to it,
/// though others may read it; else why it is not. Makes and changes nothing.
std::optional<std::string> whyNotOwn(const std::filesystem::path& folder);

/// Nothing when no other user can replace what the player puts in this folder, nor the folder itself; else why not.
std::optional<std::string> whoElseMayChange(const std::filesystem::path& folder);

/// Opens a file of the player's own, never through a link and never waiting on a FIFO or device in its place: made
/// readable by the player alone when O_CREAT makes it, and narrowed so when it was made wider. -1 with errno set when
/// it cannot be had.
int openPrivately(const std::filesystem::path& file, int flags);

} // namespace bristlow
