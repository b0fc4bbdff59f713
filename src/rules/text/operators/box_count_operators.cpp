/*
 * Counts, for each style in use, the cells or the whole words that agree with one description.
 * getOperatorResult splits the blocks by style and hands each group to the virtual getMatchCount,
 * so the word-based operator changes only what is counted, not the grouping or the lookup of the
 * parameter.
 */
#include "rules/text/operators/box_count_operators.h"

#include <algorithm>

namespace bristlow {
namespace {

int countMatching(const std::vector<BoxCell>& cells, const BoxCell& description)
{
    return static_cast<int>(std::ranges::count_if(cells, [&](const BoxCell& cell) {
        return BoxCell::isNumberLetterBoxGridCreationInfoEqual(cell, description);
    }));
}

} // namespace

Results NumberLetterBoxCountOperator::getOperatorResult(const Blocks& blocks, const Parameters& parameters,
                                                        const GridBlockMatrix&) const
{
    // Null when the parameter is of another kind; each style then still gets an entry, with a
    // count of 0.
    const BoxCell* description = cellIn(OperatorUtil::getCurrentOperatorAdditonalInfo(parameters, chainedIndex()));
    Results results;
    for (const GridStyle& style : OperatorUtil::getGridStylesUsed(blocks)) {
        const Blocks group = OperatorUtil::getGridBlockInfoObjectsForStyle(blocks, style);
        results.emplace_back(style, description ? getMatchCount(group, *description) : 0);
    }
    return results;
}

int NumberLetterBoxCountOperator::getMatchCount(const Blocks& blocks, const BoxCell& description) const
{
    int count = 0;
    for (const auto& cells : OperatorUtil::extractValues<NumberLetterBoxGridBlockContentInfo>(blocks))
        count += countMatching(cells, description);
    for (const auto& words : OperatorUtil::extractValues<WordsContent>(blocks))
        for (const CellWord& word : words)
            count += countMatching(word, description);
    return count;
}

// Compares the number of agreeing cells with the word's length. If vowels are described, "ai" has
// 2 of 2 and counts, while "at" has 1 of 2 and does not. The test for an empty word is needed
// because 0 of 0 would pass as a full match.
int WordBasedNumberLetterBoxCountOperator::getMatchCount(const Blocks& blocks, const BoxCell& description) const
{
    int count = 0;
    for (const auto& words : OperatorUtil::extractValues<WordsContent>(blocks))
        for (const CellWord& word : words)
            if (!word.empty() && countMatching(word, description) == std::ssize(word))
                ++count;
    return count;
}

} // namespace bristlow
