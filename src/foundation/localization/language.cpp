/*
 * Prepares text for display: a language's name gets its font tag, and Hindi vowel signs are
 * reordered.
 */
#include "foundation/localization/language.h"

#include "foundation/text/text_util.h"

#include <algorithm>

namespace bristlow {

std::string Language::displayName() const
{
    return defaultFont.empty() ? std::string(name) : TextUtil::getTextWithFontTag(name, defaultFont);
}

std::string changeHindiGlyph(std::string_view text)
{
    constexpr std::string_view VOWEL_SIGN_I = "\u093F";
    const auto continuesACharacter = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };

    std::string reordered(text);
    // Starts at 1, since a sign at the very beginning has no character to move past.
    for (std::size_t sign = reordered.find(VOWEL_SIGN_I, 1); sign != std::string::npos;
         sign = reordered.find(VOWEL_SIGN_I, sign + VOWEL_SIGN_I.size())) {
        std::size_t before = sign - 1;
        // Steps back over UTF-8 continuation bytes to the character's first byte: with a
        // three-byte consonant at 0, the sign is at 3 and `before` goes from 2 to 0.
        while (before > 0 && continuesACharacter(reordered[before]))
            --before;
        if (reordered[before] != ' ')
            std::rotate(&reordered[before], &reordered[sign], &reordered[sign] + VOWEL_SIGN_I.size());
    }
    return reordered;
}

} // namespace bristlow
