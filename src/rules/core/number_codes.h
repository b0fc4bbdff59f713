// What operators say about numbers. A result block holds one of these codes as its number.
#pragma once

#include <type_traits>

namespace bristlow {

enum class NUMBER_TYPE {
    ODD = 1,
    EVEN = 4,
    MIXED_ODD_EVEN = 10,
    POSITIVE = 20,
    NEGATIVE = 25,
    MIXED_POSITIVE_NEGATIVE = 30,
};
// Codes are unique only within their own enum: 10 is also MIXED_ODD_EVEN, and 1 is both ODD and
// ALL_MULTIPLES. A bare code can be read only by someone who knows which operator made it.
enum class BLOCK_NUMBER_TYPE { EMPTY = 0, NOT_EMPTY = 5, MIXED_EMPTY_NON_EMPTY = 10 };
enum class NUMBER_STATUS { LESS_THAN = 100000, GREATER_THAN = 200000, EQUAL_TO = 300000, STATUS_UNKNOWN = 400000 };
enum class NUMBER_MULTIPLE { NO_MULTIPLES = -1, ALL_MULTIPLES = 1, MIXED = 5 };
// Codes here follow from position, starting at 0, so inserting or moving a name changes the codes
// after it.
enum class NUMBERS_ORDER { ASCENDING, DESCENDING, MIXED_ORDER, NO_NUMBERS, SINGLE_NUMBER, ALL_EQUAL };
enum class MIN_MAX_STATUS { MIN_ONLY, MAX_ONLY, MIN_MAX_BOTH, NONE, SINGLE_NUMBER };

template <class Code>
requires std::is_enum_v<Code>
constexpr int codeOf(Code code)
{
    return static_cast<int>(code);
}

constexpr NUMBER_TYPE parityOf(int number)
{
    // Comparing with 0 also suits negative numbers: -3 % 2 is -1, which still counts as odd.
    return number % 2 == 0 ? NUMBER_TYPE::EVEN : NUMBER_TYPE::ODD;
}

} // namespace bristlow
