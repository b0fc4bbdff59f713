/*
 * Parses service replies so that callers can look up members without exceptions or null checks.
 */
#include "services/service_reply.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace bristlow {

using nlohmann::json;

json parseReply(const std::string& text, const char* sender)
{
    json reply = json::parse(text, nullptr, false);
    if (reply.is_object())
        return reply;
    logWarning("Cannot read a reply of {} ({} bytes)", sender, text.size());
    return json::object();
}

const json& memberOf(const json& object, const char* name)
{
    // Static because callers keep a reference to it. Calling find on a non-object gives end, so
    // lookups chained through a missing member land here too.
    static const json NOTHING;
    const auto member = object.find(name);
    return member == object.end() ? NOTHING : *member;
}

std::string textOf(const json& object, const char* name)
{
    const json& member = memberOf(object, name);
    return member.is_string() ? member.get<std::string>() : std::string();
}

} // namespace bristlow
