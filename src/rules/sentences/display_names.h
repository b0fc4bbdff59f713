// The nicknames that some number rules go by.
#pragma once

#include <string_view>

namespace bristlow {

// A view of a literal needs no allocation and no start-up code, and inline gives every file that
// includes the header the same single object. The text is fixed English and, unlike a
// RuleSentence, carries no translation key.
inline constexpr std::string_view DIGIT_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME = "Count 'em All!";
inline constexpr std::string_view EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME =
    "The Case of Disappearing Numbers!";
inline constexpr std::string_view FIRST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME = "The First Digit!";
inline constexpr std::string_view FIRST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME =
    "The Missing First Digit!";
inline constexpr std::string_view GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME =
    "Great(er) and Mighty!";
inline constexpr std::string_view LAST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME =
    "What's the Last Digit?";
// Goes with getLastDigitNotExistsCountMatchRowColumnTextCondition, whose wording counts the
// numbers that do not end in the given digit.
inline constexpr std::string_view LAST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME =
    "The Missing Last Digit!";
inline constexpr std::string_view LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME = "Less is More!";
inline constexpr std::string_view MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME =
    "Multiples of a number flock together!";
inline constexpr std::string_view NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME =
    "That's a Negative!";
inline constexpr std::string_view NON_EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME =
    "Count the ones with Numbers!";
// The counterpart of the nickname for multiples; the sentence that goes with it begins with "No
// Multiples".
inline constexpr std::string_view NON_MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME =
    "None from the same family!";
inline constexpr std::string_view NUMBER_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME = "Find that Number!";
// One nickname serves both parities, just as the sentence stops at "Numbers are all" and names
// neither odd nor even.
inline constexpr std::string_view ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME = "Even the Odds!";
inline constexpr std::string_view POSITIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME =
    "Always Be Positive!";

} // namespace bristlow
