/*
 * Fills blocks with short words that each stand left, centre or right, and counts those with one
 * drawn alignment. The cells carry the alignment, and the counter matches them against a
 * description cell.
 */
#include "rules/text/words/word_alignment_rule.h"

#include "engine/core/random.h"
#include "rules/sentences/alphabet_sentences.h"
#include "rules/text/operators/box_count_operators.h"
#include "rules/text/text_rule_ids.h"
#include "rules/text/word_fillers.h"

namespace bristlow {
namespace {

constexpr std::array ALIGNMENTS{ALIGNMENT_STATUS::LEFT, ALIGNMENT_STATUS::CENTER, ALIGNMENT_STATUS::RIGHT};
/// In a grid of more blocks there is no room for a second word.
constexpr int MOST_ROOMY_BLOCKS = 9;

ContentPtr drawAlignedWords(int mostWords)
{
    // The upper bound is left out, hence the plus one: a mostWords of 2 gives one word or two.
    const int count = Random::range(1, mostWords + 1);
    std::vector<CellWord> words =
        Words::convertStringsIntoGridBlockCreationInfos(Words::getTwoOrThreeLetterWords(count));
    for (CellWord& word : words) {
        // Drawn for each word, so two words in a block may differ, but the cells of one word must
        // share it.
        const ALIGNMENT_STATUS alignment = Random::pick(ALIGNMENTS);
        for (BoxCell& cell : word)
            cell.alignmentStatus = alignment;
    }
    return wordsContent(std::move(words));
}

BlockFiller fillWithAlignedWords(int blockCount)
{
    return std::bind_front(drawAlignedWords, blockCount > MOST_ROOMY_BLOCKS ? 1 : 2);
}

} // namespace

CountRecipe wordAlignmentCount()
{
    // Drawn once, because the sentence and the counter must name the same alignment.
    const ALIGNMENT_STATUS matchAlignmentStatus = Random::pick(ALIGNMENTS);
    BoxCell description = anyLetter();
    description.alignmentStatus = matchAlignmentStatus;
    return {.traits = {WORD_ALIGNMENT_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL},
            .sentence = getWordAlignmentCountMatchRowColumnTextCondition(matchAlignmentStatus),
            .filler = fillWithAlignedWords,
            .counter = {chainOf(WordBasedNumberLetterBoxCountOperator{}), {matchParameter(description)}}};
}

} // namespace bristlow
