#include "foundation/settings/build_config.h"

#include "engine/core/assets.h"

#include <nlohmann/json.hpp>

namespace bristlow::BuildConfig {
namespace {

nlohmann::json load()
{
    // The parser's own message is not passed on: it may quote a secret.
    auto config = nlohmann::json::parse(readAsset("config.json").value_or(""), nullptr, false);
    if (!config.is_object())
        throw std::runtime_error(assetPath("config.json").string() + " is missing, or is not a JSON object");
    return config;
}

} // namespace

std::string text(std::string_view path)
{
    static const nlohmann::json config = load();
    const nlohmann::json::json_pointer member("/" + std::string(path));
    return config.contains(member) && config.at(member).is_string() ? config.at(member).get<std::string>() : "";
}

} // namespace bristlow::BuildConfig
