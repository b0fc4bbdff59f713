/*
 * Makes two recipes whose blocks each draw one word as they are filled. One counts letters, the
 * other counts blocks whose word has a drawn length, and neither plans a total beforehand.
 */
#include "rules/text/words/word_length_rules.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "rules/sentences/alphabet_sentences.h"
#include "rules/text/operators/letter_operators.h"
#include "rules/text/operators/word_operators.h"
#include "rules/text/text_rule_ids.h"
#include "rules/text/word_fillers.h"

namespace bristlow {
namespace {

int drawLength()
{
    // Gives 2 to 5, as the upper bound is left out.
    return Random::range(2, 6);
}

std::string drawWordOfLength(int length)
{
    constexpr int REAL_WORD_PERCENTAGE = 70;
    // The lists serve lengths 2 and 3 only, so longer words are made up without a toss; a short
    // one is made up when the toss fails.
    if (length > 3 || !Util::getProbabilityBoolValue(REAL_WORD_PERCENTAGE))
        return Words::createWordWithLetterCount(length);
    return (length == 2 ? Words::getTwoLetterWords(1) : Words::getThreeLetterWords(1)).front();
}

/// A block asks for its number of words, which can only be one.
ContentPtr drawShortWord()
{
    const int wordCount = Random::range(1, 2);
    return inCapitals(Words::getTwoOrThreeLetterWords(wordCount).front());
}

} // namespace

CountRecipe totalLettersCount()
{
    return {.traits = smallGridTraits(TOTAL_LETTERS_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD),
            .sentence = getTotalLettersCountMatchRowColumnTextCondition(),
            .filler = blockByBlock(drawShortWord),
            .counter = {chainOf(AllLettersCountOperator{})}};
}

CountRecipe blocksWithNLetterWordsCount()
{
    // One draw serves the sentence, the blocks and the counter, which must agree on it.
    const int lettersInWordMatchCount = drawLength();
    const auto drawBlock = [=] {
        // The second draw can hit the wanted length too: 1/2 plus 1/2 times 1/4 makes about 5
        // blocks in 8.
        return inCapitals(drawWordOfLength(Random::range(0, 2) == 0 ? lettersInWordMatchCount : drawLength()));
    };
    return {.traits = {BLOCKS_WITH_N_LETTER_WORDS_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL},
            .sentence = getBlocksWithNLetterWordsCountMatchRowColumnTextCondition(lettersInWordMatchCount),
            .filler = blockByBlock(drawBlock),
            .counter = {chainOf(BlocksWithNLettersCountOperator{}), {numberParameter(lettersInWordMatchCount)}}};
}

} // namespace bristlow
