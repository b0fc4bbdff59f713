// Numbers as the save file spells them, whatever the player's locale.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace bristlow {

/// Without the white space around it.
std::string_view trimmed(std::string_view text);

/// At most seven significant digits: "0.25", "12.5", "1E+10".
std::string floatText(float value);

/// Takes white space around the number and a leading sign. Nothing for any other text, or when out of range.
template <class Number>
std::optional<Number> parseNumber(std::string_view text)
{
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end)
        return std::nullopt;
    return value;
}

} // namespace bristlow
