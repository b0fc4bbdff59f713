/*
 * Counts letters in a block's words, or cuts the words down to one letter for the next operator in
 * a chain. The counting operators add up over plain strings, while the rewriting ones keep the
 * cells themselves, with their attributes, and return words again.
 */
#include "rules/text/operators/letter_operators.h"

#include "rules/core/operators/word_util.h"

namespace bristlow {
namespace {

// Empty words are dropped, as front() and back() need at least one cell. "cat" and "dog" become
// "c" and "d", or "t" and "g".
std::vector<CellWord> keepOneLetter(const std::vector<CellWord>& words, const BoxCell& (*letterOf)(const CellWord&))
{
    std::vector<CellWord> letters;
    for (const CellWord& word : words)
        if (!word.empty())
            letters.push_back({letterOf(word)});
    return letters;
}

const BoxCell& getFirstLetter(const CellWord& word)
{
    return word.front();
}

const BoxCell& getLastLetter(const CellWord& word)
{
    return word.back();
}

/// Occurrences do not overlap.
int findOccurancesOfStringWithinString(std::string_view source, std::string_view sought)
{
    // An empty string is found at once and would move the search on by 0, so the loop would never
    // end.
    if (sought.empty())
        return 0;
    int count = 0;
    for (std::size_t at = source.find(sought); at != source.npos; at = source.find(sought, at + sought.size()))
        ++count;
    return count;
}

// The subtraction holds for a `letter` of one character, which is what letterParameter makes. In
// "letter", "e" occurs 2 times, so ALL_OTHERS gives 6 - 2 = 4.
int getLetterCountForSpecificLetter(const std::string& word, const std::string& letter, ExistStatus counted)
{
    const int occurrences = findOccurancesOfStringWithinString(word, letter);
    switch (counted) {
    case ExistStatus::THE_LETTER: return occurrences;
    case ExistStatus::ALL_OTHERS: return static_cast<int>(word.size()) - occurrences;
    }
    return 0;
}

} // namespace

int AllLettersCountOperator::resultOfBlock(const Value& words, const Parameter&) const
{
    int count = 0;
    for (const std::string& word : OperatorUtil::getWordsFromRowsOfWords(words))
        count += static_cast<int>(word.size());
    return count;
}

int SpecificLetterCountOperator::resultOfBlock(const Value& words, const Parameter& parameter) const
{
    const BoxCell* letter = cellIn(parameter);
    if (!letter)
        return 0;
    // Read only after cellIn has succeeded: that record derives from the numeric parameter and so
    // carries the number too.
    const auto counted = static_cast<ExistStatus>(numberIn(parameter).value());
    int count = 0;
    for (const std::string& word : OperatorUtil::getWordsFromRowsOfWords(words))
        count += getLetterCountForSpecificLetter(word, letter->text(), counted);
    return count;
}

FirstLetterOperator::Value FirstLetterOperator::rewrite(const Value& words, const Parameter&) const
{
    return keepOneLetter(words, getFirstLetter);
}

LastLetterOperator::Value LastLetterOperator::rewrite(const Value& words, const Parameter&) const
{
    return keepOneLetter(words, getLastLetter);
}

} // namespace bristlow
