/*
 * Gathers the rules about words into one list of catalogue lines: palindromes, singular and plural
 * words, letter counts, alignment, and reverse alphabetical order. Each entry pairs a rule class
 * from the headers under text/words with its id from text_rule_ids.h. The function keeps no state
 * and builds the list anew on each call.
 */
#include "rules/catalogue/catalogue_lines.h"
#include "rules/text/text_rule_ids.h"
#include "rules/text/words/palindrome_rules.h"
#include "rules/text/words/singular_plural_rules.h"
#include "rules/text/words/word_alignment_rule.h"
#include "rules/text/words/word_length_rules.h"
#include "rules/text/words/word_order_rules.h"

namespace bristlow {

CatalogueLines wordRules()
{
    // A new word rule needs its header included above and an entry here. The id is the class name
    // in capitals with _ID at the end, so compare the two when copying an entry:
    // PalindromeCountMatch... must not end up beside NON_PALINDROME_COUNT_MATCH...
    return {
        CATALOGUE_RULE(PalindromeCountMatchOperatorCombination, PALINDROME_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(NonPalindromeCountMatchOperatorCombination, NON_PALINDROME_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(BlocksWithPalindromeCountMatchOperatorCombination,
                       BLOCKS_WITH_PALINDROME_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(SingularWordCountMatchOperatorCombination, SINGULAR_WORD_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(PluralWordCountMatchOperatorCombination, PLURAL_WORD_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(TotalLettersCountMatchOperatorCombination, TOTAL_LETTERS_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(BlocksWithNLetterWordsCountMatchOperatorCombination,
                       BLOCKS_WITH_N_LETTER_WORDS_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(WordAlignmentCountMatchOperatorCombination, WORD_ALIGNMENT_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(AlphaReverseOrderWordMatchOperatorCombination,
                       ALPHA_REVERSE_ORDER_WORD_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(LastLetterAlphaReverseOrderMatchOperatorCombination,
                       LAST_LETTER_ALPHA_REVERSE_ORDER_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(LettersInWordCountOrderMatchOperatorCombination,
                       LETTERS_IN_WORD_COUNT_ORDER_MATCH_OPERATOR_COMBINATION_ID),
    };
}

} // namespace bristlow
