// The settings of this build, from assets/config.json: secrets, links and service identifiers.
#pragma once

#include <string>
#include <string_view>

namespace bristlow::BuildConfig {

/// A member's text; "leaderboards/story" reaches into a nested object. Empty when there is no such text.
/// The file is read once. Throws std::runtime_error when it is missing or is not JSON.
std::string text(std::string_view path);

} // namespace bristlow::BuildConfig
