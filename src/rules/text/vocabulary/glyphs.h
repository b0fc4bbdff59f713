// The characters that cells are drawn from.
#pragma once

#include <string_view>

namespace bristlow::Glyphs {

inline constexpr std::string_view ALL_NUMBERS = "1234567890";
inline constexpr std::string_view ALL_UPPERCASE = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view ALL_LOWERCASE = "abcdefghijklmnopqrstuvwxyz";

// Q and Y are in neither kind of list, so no draw for a vowel or a consonant gives them.
inline constexpr std::string_view VOWELS_UPPERCASE = "AEIOU";
inline constexpr std::string_view VOWELS_LOWERCASE = "aeiou";
inline constexpr std::string_view CONSONANTS_UPPERCASE = "BCDFGHJKLMNPRSTVWXZ";
inline constexpr std::string_view CONSONANTS_LOWERCASE = "bcdfghjklmnprstvwxz";

// Only these are ever turned over: each then looks wrong.
inline constexpr std::string_view INVERTED_ALLOWED_UPPERCASE = "AFGJLRSTUVYNZ";
inline constexpr std::string_view INVERTED_ALLOWED_LOWERCASE = "afhijkstuvyz";
inline constexpr std::string_view INVERTED_ALLOWED_NUMBERS = "12457";
inline constexpr std::string_view MIRRORED_ALLOWED_UPPERCASE = "ZSRPNLKJGFEDCB";
inline constexpr std::string_view MIRRORED_ALLOWED_LOWERCASE = "ysrkhgfeazc";
inline constexpr std::string_view MIRRORED_ALLOWED_NUMBERS = "75432";
/// Turned over both ways, these would look right again.
inline constexpr std::string_view INVERTED_MIRRORED_EXCLUSION_LIST = "NZS";

constexpr bool contains(std::string_view glyphs, char glyph)
{
    return glyphs.find(glyph) != std::string_view::npos;
}

} // namespace bristlow::Glyphs
