/*
 * Trims text without copying it, and formats floats.
 */
#include "foundation/util/number_text.h"

#include <fmt/core.h>

namespace bristlow {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return text.substr(0, 0);
    // The result is a view into the caller's text: " 12 " has first 1 and last 2, so length 2.
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) + 1 - first);
}

std::string floatText(float value)
{
    return fmt::format("{:.7G}", value);
}

} // namespace bristlow
