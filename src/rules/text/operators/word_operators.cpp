/*
 * Judges whole words by palindrome status, by length, against a list, or by alphabetical order.
 * Depending on the operator, the result is a number of words, a 0 or 1 for the block, or the code
 * of a WORDS_ORDER. Most of them turn a block into plain strings and compare a status code with
 * the number in the parameter.
 */
#include "rules/text/operators/word_operators.h"

#include "rules/core/operators/word_util.h"

#include <algorithm>
#include <cctype>

namespace bristlow {
namespace {

using OperatorUtil::getWordsFromRowsOfWords;

std::string lowered(std::string_view text)
{
    std::string result(text);
    // The cast matters: std::tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& character : result)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return result;
}

template <class Test>
int countWords(const std::vector<CellWord>& words, Test passes)
{
    return static_cast<int>(std::ranges::count_if(getWordsFromRowsOfWords(words), passes));
}

} // namespace

PALINDROME_STATUS PalindromeCountOperator::getPalindromeStatusForString(std::string_view text)
{
    using enum PALINDROME_STATUS;
    if (text.empty())
        return NO_WORD;
    const std::string word = lowered(text);
    return std::equal(word.begin(), word.end(), word.rbegin()) ? IS_A_PALINDROME : NOT_A_PALINDROME;
}

// The parameter picks the status to count. For "mom", "cat" and "Eve", IS_A_PALINDROME gives 2 and
// NOT_A_PALINDROME gives 1.
int PalindromeCountOperator::resultOfBlock(const Value& words, const Parameter& parameter) const
{
    return countWords(words, [&](const std::string& word) {
        return numberIn(parameter) == codeOf(getPalindromeStatusForString(word));
    });
}

int BlocksWithPalindromeCountOperator::resultOfBlock(const Value& words, const Parameter& parameter) const
{
    using enum PALINDROME_STATUS;
    const auto texts = getWordsFromRowsOfWords(words);
    const bool hasOne =
        std::ranges::count(texts, IS_A_PALINDROME, PalindromeCountOperator::getPalindromeStatusForString) > 0;
    // Gives 1 or 0 for the block. A block without words gives 0 whichever status is asked for, and
    // NO_WORD never matches here.
    return !texts.empty() && numberIn(parameter) == codeOf(hasOne ? IS_A_PALINDROME : NOT_A_PALINDROME);
}

// Compares exactly, with case. A listed word counts each time it appears in the block, so "cat",
// "cat", "dog" against a list with "cat" gives 2.
int WordsMatchCountOperator::resultOfBlock(const Value& words, const Parameter& parameter) const
{
    const auto* listed = dynamic_cast<const TextBasedNumberLetterBoxOperatorComboAdditionInfo*>(&parameter);
    if (!listed)
        return 0;
    const auto matches = getWordsFromRowsOfWords(listed->matchInfoValue);
    return countWords(words,
                      [&](const std::string& word) { return std::ranges::find(matches, word) != matches.end(); });
}

int BlocksWithNLettersCountOperator::resultOfBlock(const Value& words, const Parameter& parameter) const
{
    return countWords(words, [&](const std::string& word) { return numberIn(parameter) == std::ssize(word); }) > 0;
}

// Runs all letters of the block together, across the borders between words. "ace" and "go" give a,
// c, e, g, o, which is alphabetical; "bee" is MIXED_ORDER because its last step is between equal
// letters.
int BlocksWithOrderedLettersInWordCountOperator::resultOfBlock(const Value& words, const Parameter& parameter) const
{
    std::vector<std::string> letters;
    for (const std::string& word : getWordsFromRowsOfWords(words))
        for (const char letter : word)
            letters.emplace_back(1, letter);
    return numberIn(parameter) == codeOf(WordsOrderOperator::getOrderOfStrings(letters));
}

WORDS_ORDER WordsOrderOperator::getOrderOfStrings(const std::vector<std::string>& words)
{
    using enum WORDS_ORDER;
    if (words.size() < 2)
        return words.empty() ? NO_WORDS : SINGLE_WORD;

    const auto stepTo = [&](std::size_t index) {
        const int comparison = lowered(words[index - 1]).compare(lowered(words[index]));
        if (comparison == 0)
            return ALL_EQUAL;
        return comparison < 0 ? ALPHABETICAL_ORDER : REVERSE_ALPHABETICAL_ORDER;
    };
    // The first pair sets the order and each later pair must repeat it. "ab", "ab", "cd" starts as
    // ALL_EQUAL and then rises, so it is MIXED_ORDER.
    const WORDS_ORDER order = stepTo(1);
    for (std::size_t index = 2; index < words.size(); ++index)
        if (stepTo(index) != order)
            return MIXED_ORDER;
    return order;
}

// Returns the code of the order, not a count. The words of all blocks in the group form one
// sequence, so the step from one block to the next is tested too.
int WordsOrderOperator::resultOfGroup(const Values& blocks, const Parameter&) const
{
    return codeOf(getOrderOfStrings(OperatorUtil::getWordsFromArrayofRowsOfWords(blocks)));
}

} // namespace bristlow
