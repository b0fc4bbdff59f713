// A history of finished games, decoded once and kept beside the saved texts it came from: it is read again only
// once they change, and a game's end adds to the texts' ends instead of packing the whole history again.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

namespace bristlow {

/// The text saved in the clear under the key, or an empty one.
const std::string& savedText(const char* key);
/// A copy of it to keep, with room for the games of many sessions: a game's end then moves none of it.
std::string keptText(const char* key);
/// Saves the texts in the clear, under the keys in the same order, and asks for them to last.
void saveTexts(std::span<const char* const> keys, std::span<const std::string> texts);

template <std::size_t COUNT, class Entries>
struct KeptHistory {
    std::array<std::string, COUNT> texts;
    Entries entries{};
    /// The texts are exactly what saving the entries writes, so that one more entry may go on at their ends.
    bool asSaved = false;
};

/// What the keys hold now: the history kept, or, once its texts have changed, the one that `read` gives.
template <std::size_t COUNT, class Entries, class Read>
KeptHistory<COUNT, Entries>& currentHistory(std::optional<KeptHistory<COUNT, Entries>>& kept,
                                            const std::array<const char*, COUNT>& keys, Read read)
{
    const auto isSaved = [](const std::string& text, const char* key) { return text == savedText(key); };
    if (!kept || !std::ranges::equal(kept->texts, keys, isSaved))
        kept = read();
    return *kept;
}

} // namespace bristlow
