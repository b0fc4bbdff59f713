/*
 * Flattens letter cells into strings in three layers, each built on the one before: one row, the
 * rows of one block, then several blocks.
 */
#include "rules/core/operators/word_util.h"

namespace bristlow::OperatorUtil {

std::string getWordsFromLetterInfo(const CellWord& letters)
{
    std::string word;
    for (const BoxCell& letter : letters)
        word += letter.text();
    return word;
}

std::vector<std::string> getWordsFromRowsOfWords(const std::vector<CellWord>& rowsOfWords)
{
    std::vector<std::string> words;
    // A row whose cells give no text adds no entry, so a word's index can differ from its row's.
    for (const CellWord& row : rowsOfWords)
        if (std::string word = getWordsFromLetterInfo(row); !word.empty())
            words.push_back(std::move(word));
    return words;
}

std::vector<std::string> getWordsFromArrayofRowsOfWords(const std::vector<std::vector<CellWord>>& blocks)
{
    std::vector<std::string> words;
    for (const auto& rows : blocks)
        for (std::string& word : getWordsFromRowsOfWords(rows))
            words.push_back(std::move(word));
    return words;
}

} // namespace bristlow::OperatorUtil
