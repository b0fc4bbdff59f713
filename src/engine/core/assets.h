// The files under assets/, found beside the program or where it was installed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bristlow {

/// The folder the running program lies in.
std::filesystem::path programFolder();
std::filesystem::path assetPath(std::string_view relativePath);
/// The whole file, or nothing when it cannot be read.
std::optional<std::string> readAsset(std::string_view relativePath);

} // namespace bristlow
