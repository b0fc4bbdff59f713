/*
 * Reads and writes the saved texts that histories are built from. The lookup hands out a
 * reference, so comparing a kept text with the saved one copies nothing.
 */
#include "stats/history/kept_history.h"

#include "engine/storage/preferences.h"
#include "foundation/storage/z_player_prefs.h"

#include <variant>

namespace bristlow {

const std::string& savedText(const char* key)
{
    static const std::string NONE;
    const auto& entries = preferences().entries();
    const auto entry = entries.find(key);
    // An entry that holds something other than text counts as missing and gives the shared empty
    // string.
    const auto* text = entry == entries.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? *text : NONE;
}

std::string keptText(const char* key)
{
    constexpr std::size_t ROOM_SHARE = 16;
    const std::string& text = savedText(key);
    std::string kept;
    // A text of 1600 characters gets room for 1700. Assigning into the reserved string keeps that
    // room, which constructing a copy would not ask for.
    kept.reserve(text.size() + text.size() / ROOM_SHARE);
    kept = text;
    return kept;
}

void saveTexts(std::span<const char* const> keys, std::span<const std::string> texts)
{
    // There must be at least as many texts as keys, as the loop counts the keys only. Saving waits
    // until each text is set, so one call covers them together.
    for (std::size_t i = 0; i < keys.size(); ++i)
        preferences().setString(keys[i], texts[i]);
    ZPlayerPrefs::Save();
}

} // namespace bristlow
