// Fields of a record that can also serve as a rule's description of what to look for.
#pragma once

#include <optional>

namespace bristlow {

/// Unset in a description, it accepts any value.
template <class T>
using OrAny = std::optional<T>;

template <class T>
constexpr bool statusTest(const OrAny<T>& matchValue, const OrAny<T>& testValue)
{
    return !matchValue || matchValue == testValue;
}

} // namespace bristlow
