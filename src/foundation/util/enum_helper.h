// Names and lists of an enumeration's members, for save keys and for walking them. Name them once, at namespace scope:
//     enum class Suit { HEARTS = 10, SPADES = 20 };
//     BRISTLOW_ENUM_MEMBERS(Suit, HEARTS, SPADES);
#pragma once

#include "foundation/util/number_text.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#define BRISTLOW_ENUM_MEMBERS(Type, ...)                                                                               \
    [[maybe_unused]] constexpr auto enumMembers(Type)                                                                  \
    {                                                                                                                  \
        using enum Type;                                                                                               \
        return ::bristlow::EnumHelper::pairUp(std::array{__VA_ARGS__}, #__VA_ARGS__);                                  \
    }                                                                                                                  \
    static_assert(std::is_enum_v<Type>, "T must be an Enumeration type.")

namespace bristlow::EnumHelper {

template <class T>
struct Member {
    T value{};
    std::string_view name;
};

/// Gives each value its name from the comma-separated list, and sorts by value.
template <class T, std::size_t COUNT>
constexpr auto pairUp(const std::array<T, COUNT>& values, std::string_view names)
{
    std::array<Member<T>, COUNT> members;
    std::size_t end = 0;
    for (std::size_t i = 0; i < COUNT; ++i) {
        const std::size_t start = names.find_first_not_of(", ", end);
        end = names.find_first_of(", ", start);
        members[i] = {values[i], names.substr(start, end - start)};
    }
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
    return members;
}

template <class T>
inline constexpr auto MEMBERS = enumMembers(T{});

/// In ascending order of their numbers.
template <class T>
inline constexpr auto VALUES = [] {
    std::array<T, MEMBERS<T>.size()> values{};
    std::transform(MEMBERS<T>.begin(), MEMBERS<T>.end(), values.begin(), [](const auto& each) { return each.value; });
    return values;
}();

/// Empty when no member has this value.
template <class T>
constexpr std::string_view nameOf(T value)
{
    for (const auto& member : MEMBERS<T>)
        if (member.value == value)
            return member.name;
    return {};
}

template <class T>
std::vector<T> getAllEnumValues()
{
    return {VALUES<T>.begin(), VALUES<T>.end()};
}

template <class T>
std::string getEnumNameAsString(T value)
{
    return std::string(nameOf(value));
}

/// Reads a number, a member's exact name, or several names joined by commas, whose bits are combined.
template <class T>
T GetEnumValue(std::string_view text, T fallback)
{
    if (const auto number = parseNumber<int>(text))
        return static_cast<T>(*number);

    int bits = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string_view name = trimmed(text.substr(start, end - start));
        const auto member =
            std::find_if(MEMBERS<T>.begin(), MEMBERS<T>.end(), [&](const auto& each) { return each.name == name; });
        if (member == MEMBERS<T>.end())
            return fallback;
        bits |= static_cast<int>(member->value);
        start = end + 1;
    }
    return static_cast<T>(bits);
}

} // namespace bristlow::EnumHelper

namespace bristlow {
using EnumHelper::nameOf;
} // namespace bristlow
