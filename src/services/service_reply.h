// Reads the JSON that services answer with, trusting none of it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace bristlow {

/// Anything but a JSON object is logged, and reads as an empty one. The text is not logged: it may hold a token.
nlohmann::json parseReply(const std::string& text, const char* sender);
/// Null when there is no such member.
const nlohmann::json& memberOf(const nlohmann::json& object, const char* name);
/// Empty unless the member is a text.
std::string textOf(const nlohmann::json& object, const char* name);

} // namespace bristlow
