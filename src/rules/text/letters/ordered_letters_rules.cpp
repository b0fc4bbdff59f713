/*
 * Writes the recipes of two rules about the order of letters inside a block. Both use the same
 * filler, which sorts most strings one way or the other, so the blocks that count for one rule are
 * decoys for the other. The order to look for reaches the operator only as a parameter.
 */
#include "rules/text/letters/ordered_letters_rules.h"

#include "engine/core/random.h"
#include "rules/sentences/alphabet_sentences.h"
#include "rules/text/operators/word_operators.h"
#include "rules/text/text_rule_ids.h"
#include "rules/text/vocabulary/glyphs.h"
#include "rules/text/word_fillers.h"

#include <algorithm>

namespace bristlow {
namespace {

// Bands of a draw from 0 to 100. Above them the letters stay as they fell, which may be in order too.
constexpr int ALPHABETICAL_UP_TO = 40;
// A running top, not a share: of the 101 possible draws, 0 to 40 sort upwards, 41 to 80 downwards,
// and 81 to 100 leave the letters alone.
constexpr int REVERSED_UP_TO = 80;

// Draws two or three letters, as the upper end of the range is exclusive. From "QCM", a band of 30
// makes "CMQ", 60 makes "QMC" and 90 keeps "QCM". Two different letters are in one order or the
// other even when left unsorted.
ContentPtr drawLetters()
{
    const int band = Random::range(0, 101);
    std::string letters = Words::getUniqueLetters(Random::range(2, 4), Glyphs::ALL_UPPERCASE);
    if (band <= ALPHABETICAL_UP_TO)
        std::ranges::sort(letters);
    else if (band <= REVERSED_UP_TO)
        std::ranges::sort(letters, std::greater{});
    return inCapitals(letters);
}

CountRecipe countBlocksIn(WORDS_ORDER order, std::string_view id, const RuleSentence& sentence)
{
    return {.traits = smallGridTraits(id, PerceivedDifficulty::HARD),
            .sentence = sentence,
            .filler = blockByBlock(drawLetters),
            .counter = {chainOf(BlocksWithOrderedLettersInWordCountOperator{}), {numberParameter(order)}}};
}

} // namespace

CountRecipe blocksWithAlphabeticalOrderLettersInWordCount()
{
    return countBlocksIn(WORDS_ORDER::ALPHABETICAL_ORDER,
                         BLOCKS_WITH_ALPHABETICAL_ORDER_LETTERS_IN_WORD_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                         getBlocksWithOrderedLettersInWordCountMatchRowColumnTextCondition());
}

CountRecipe blocksWithRevAlphaOrderLettersInWordCount()
{
    return countBlocksIn(WORDS_ORDER::REVERSE_ALPHABETICAL_ORDER,
                         BLOCKS_WITH_REV_ALPHA_ORDER_LETTERS_IN_WORD_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                         getBlocksWithRevAlphaOrderedLettersInWordCountMatchRowColumnTextCondition());
}

} // namespace bristlow
