// Where the game keeps its files, by the XDG conventions.
#pragma once

#include <filesystem>

namespace bristlow {

/// For the save file: $XDG_DATA_HOME/bristlow.
std::filesystem::path dataFolder();
/// For logs: $XDG_STATE_HOME/bristlow.
std::filesystem::path stateFolder();
/// For what can be made again: $XDG_CACHE_HOME/bristlow.
std::filesystem::path cacheFolder();

} // namespace bristlow
