/*
 * Builds three counting recipes on one supply of words: palindromes, and look-alikes made from
 * them. The two that count words deal the pools out through fromTwoPools and share an operator,
 * told apart by the status they pass it. The third counts blocks and picks from its pools with
 * repeats.
 */
#include "rules/text/words/palindrome_rules.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "rules/sentences/alphabet_sentences.h"
#include "rules/text/operators/word_operators.h"
#include "rules/text/text_rule_ids.h"
#include "rules/text/word_fillers.h"

namespace bristlow {
namespace {

using enum PALINDROME_STATUS;

/// The look-alikes are made from the grid's own palindromes.
WordPools drawPalindromes(int palindromes, int lookAlikes)
{
    // The palindromes must be drawn first, since the look-alikes are built on them; with none
    // drawn, the look-alikes start from palindromes of their own.
    const WordList models = Words::getPalindromeWords(palindromes);
    return {models, Words::getNonPalindromeConfusingWords(lookAlikes, models)};
}

BlockFiller fillMostlyWithPalindromes(int blockCount)
{
    constexpr int PALINDROME_PERCENTAGE = 60;
    const int share = drawCountedShare(blockCount);
    // The pools are drawn once for the grid, but each block picks from a whole pool and uses
    // nothing up. With a share of 5 in 9 blocks, a grid can therefore show more or fewer than 5
    // palindromes.
    return [pools = drawPalindromes(share, blockCount - share)] {
        return inCapitals(
            Random::pick(Util::getProbabilityBoolValue(PALINDROME_PERCENTAGE) ? pools.first : pools.second));
    };
}

} // namespace

CountRecipe palindromeCount()
{
    return {.traits = smallGridTraits(PALINDROME_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL),
            .sentence = getPalindromeCountMatchRowColumnTextCondition(),
            .filler = fromTwoPools({.drawPools = drawPalindromes}),
            .counter = {chainOf(PalindromeCountOperator{}), {numberParameter(IS_A_PALINDROME)}}};
}

CountRecipe nonPalindromeCount()
{
    return {.traits = smallGridTraits(NON_PALINDROME_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL),
            .sentence = getNonPalindromeCountMatchRowColumnTextCondition(),
            // The look-alikes get the good half, but the palindromes are still the first pool.
            .filler = fromTwoPools({.drawPools = drawPalindromes, .share = ShareOf::SECOND_POOL}),
            .counter = {chainOf(PalindromeCountOperator{}), {numberParameter(NOT_A_PALINDROME)}}};
}

CountRecipe blocksWithPalindromeCount()
{
    return {.traits = smallGridTraits(BLOCKS_WITH_PALINDROME_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                      PerceivedDifficulty::NORMAL),
            .sentence = getBlocksWithPalindromeCountMatchRowColumnTextCondition(),
            .filler = fillMostlyWithPalindromes,
            .counter = {chainOf(BlocksWithPalindromeCountOperator{}), {numberParameter(IS_A_PALINDROME)}}};
}

} // namespace bristlow
