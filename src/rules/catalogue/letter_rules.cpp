/*
 * Lists the catalogue's letter rules, where each class serves a single line and is constructed
 * from the kind and the two style counts alone. Every line can therefore go through
 * CATALOGUE_RULE, which joins the class name, the identifier and buildRule for that class.
 * ruleCatalogue places the result between the number rules and the word rules.
 */
#include "rules/catalogue/catalogue_lines.h"
#include "rules/text/letters/letter_case_rules.h"
#include "rules/text/letters/ordered_letters_rules.h"
#include "rules/text/letters/punctuation_rule.h"
#include "rules/text/letters/specific_letter_rules.h"
#include "rules/text/letters/vowel_rules.h"
#include "rules/text/text_rule_ids.h"

namespace bristlow {

// No identifier constant is repeated here, so within this list each one has a single variant. A
// rule that needs a further constructor argument can't use the macro, as buildRule has no way to
// pass it; such a rule needs familyMember or an entry of its own.
CatalogueLines letterRules()
{
    // The macro turns the class name into the entry's name, so renaming a class also changes the
    // string findRuleByClassName has to be given. With gridStyles 2 and resultStyles 1, the build
    // of the first line calls makeRule for VowelCountMatchOperatorCombination with the kind, 2 and
    // 1.
    return {
        CATALOGUE_RULE(VowelCountMatchOperatorCombination, VOWEL_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(ConsonantCountMatchOperatorCombination, CONSONANT_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(FirstLetterVowelCountMatchOperatorCombination,
                       FIRST_LETTER_VOWEL_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(FirstLetterConsonantCountMatchOperatorCombination,
                       FIRST_LETTER_CONSONANT_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(LastLetterVowelCountMatchOperatorCombination,
                       LAST_LETTER_VOWEL_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(LastLetterConsonantCountMatchOperatorCombination,
                       LAST_LETTER_CONSONANT_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(UpperCaseLetterCountMatchOperatorCombination,
                       UPPERCASE_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(LowerCaseLetterCountMatchOperatorCombination,
                       LOWER_CASE_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(SpecificLetterCountMatchOperatorCombination,
                       SPECIFIC_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(NonSpecificLetterCountMatchOperatorCombination,
                       NON_SPECIFIC_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(FirstLetterSpecificLetterCountMatchOperatorCombination,
                       FIRST_LETTER_SPECIFIC_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(FirstLetterNonSpecificLetterCountMatchOperatorCombination,
                       FIRST_LETTER_NON_SPECIFIC_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(LastLetterSpecificLetterCountMatchOperatorCombination,
                       LAST_LETTER_SPECIFIC_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(LastLetterNonSpecificLetterCountMatchOperatorCombination,
                       LAST_LETTER_NON_SPECIFIC_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(PunctuationCountMatchOperatorCombination, PUNCTUATION_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(BlocksWithAlphabeticalOrderLettersInWordCountMatchOperatorCombination,
                       BLOCKS_WITH_ALPHABETICAL_ORDER_LETTERS_IN_WORD_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(BlocksWithRevAlphaOrderLettersInWordCountMatchOperatorCombination,
                       BLOCKS_WITH_REV_ALPHA_ORDER_LETTERS_IN_WORD_COUNT_MATCH_OPERATOR_COMBINATION_ID),
    };
}

} // namespace bristlow
