// The operators that look at whole words. Unless it says otherwise, each takes a `numberParameter`.
#pragma once

#include "rules/text/operators/text_parameters.h"

namespace bristlow {

enum class PALINDROME_STATUS { IS_A_PALINDROME, NOT_A_PALINDROME, NO_WORD };
enum class WORDS_ORDER {
    ALPHABETICAL_ORDER,
    REVERSE_ALPHABETICAL_ORDER,
    MIXED_ORDER,
    NO_WORDS,
    SINGLE_WORD,
    ALL_EQUAL
};

/// The words of a PALINDROME_STATUS.
class PalindromeCountOperator : public MappingOperator<WordsContent> {
public:
    /// Ignores case.
    static PALINDROME_STATUS getPalindromeStatusForString(std::string_view text);
    int resultOfBlock(const Value& words, const Parameter& parameter) const override;
};

/// The blocks of a PALINDROME_STATUS: one palindrome is enough to make a block one.
class BlocksWithPalindromeCountOperator : public MappingOperator<WordsContent> {
public:
    int resultOfBlock(const Value& words, const Parameter& parameter) const override;
};

/// The words that are listed in a TextBasedNumberLetterBoxOperatorComboAdditionInfo.
class WordsMatchCountOperator : public MappingOperator<WordsContent> {
public:
    int resultOfBlock(const Value& words, const Parameter& parameter) const override;
};

/// The blocks that hold a word of a length.
class BlocksWithNLettersCountOperator : public MappingOperator<WordsContent> {
public:
    int resultOfBlock(const Value& words, const Parameter& parameter) const override;
};

/// The blocks whose letters are in a WORDS_ORDER.
class BlocksWithOrderedLettersInWordCountOperator : public MappingOperator<WordsContent> {
public:
    int resultOfBlock(const Value& words, const Parameter& parameter) const override;
};

/// The WORDS_ORDER of a colour's words. It takes no parameter.
class WordsOrderOperator : public GroupOperator<WordsContent> {
public:
    /// Ignores case. Order is strict: a repeated word breaks it.
    static WORDS_ORDER getOrderOfStrings(const std::vector<std::string>& words);
    int resultOfGroup(const Values& blocks, const Parameter&) const override;
};

} // namespace bristlow
