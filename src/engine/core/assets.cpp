/*
 * Locates the asset folder from the running program's own path and reads files from it whole, as
 * binary.
 */
#include "engine/core/assets.h"

#include <fstream>
#include <sstream>

namespace bristlow {
namespace {

std::filesystem::path findAssetFolder()
{
    std::error_code ignored;
    const auto folder = programFolder();
    const auto beside = folder / "assets";
    // For a program in /usr/bin without an assets folder beside it, this gives
    // /usr/share/bristlow.
    return std::filesystem::is_directory(beside, ignored) ? beside : folder.parent_path() / "share/bristlow";
}

} // namespace

std::filesystem::path programFolder()
{
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::filesystem::path assetPath(std::string_view relativePath)
{
    // Initialised on the first call, so the folder is searched for once.
    static const std::filesystem::path FOLDER = findAssetFolder();
    return FOLDER / relativePath;
}

std::optional<std::string> readAsset(std::string_view relativePath)
{
    const std::ifstream file(assetPath(relativePath), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

} // namespace bristlow
