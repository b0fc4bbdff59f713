#include "rules/text/operators/letter_operators.h"

#include "rules/core/operators/word_util.h"

namespace bristlow {
namespace {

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
    int count = 0;
    for (const CellWord& word : words) {
        for (const BoxCell& cell : word) {
            const ExistStatus status =
                cell.text() == letter->text() ? ExistStatus::THE_LETTER : ExistStatus::ALL_OTHERS;
            if (!cell.text().empty() && numberIn(parameter) == codeOf(status))
                ++count;
        }
    }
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
