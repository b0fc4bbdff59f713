/*
 * Lists the catalogue's number rules, which ruleCatalogue puts ahead of all other groups. Three
 * kinds of line meet here. CATALOGUE_RULE serves the classes constructed from the kind and the two
 * style counts, buildComparisonRule adds a randomly drawn number for two comparison classes, and
 * tutorialRule wraps classes that are constructed without arguments and belong to one grid size.
 * Each line ends up as the same kind of entry, so callers run build in the same way whichever
 * helper wrote it.
 */
#include "engine/core/random.h"
#include "rules/catalogue/catalogue_lines.h"
#include "rules/core/numbers/comparison_count_rules.h"
#include "rules/core/numbers/digit_comparison_count_rules.h"
#include "rules/core/numbers/digit_count_rules.h"
#include "rules/core/numbers/digit_exists_count_rules.h"
#include "rules/core/numbers/empty_block_count_rules.h"
#include "rules/core/numbers/even_odd_count_rules.h"
#include "rules/core/numbers/first_digit_parity_count_rules.h"
#include "rules/core/numbers/multiples_rules.h"
#include "rules/core/numbers/number_match_rule.h"
#include "rules/core/numbers/number_order_rules.h"
#include "rules/core/numbers/odd_even_pattern_rule.h"
#include "rules/core/numbers/result_property_rules.h"
#include "rules/core/numbers/result_rule.h"
#include "rules/core/numbers/sign_count_rules.h"
#include "rules/core/numbers/tutorial_rules.h"
#include "rules/core/numbers/whole_grid_extreme_rules.h"

namespace bristlow {
namespace {

/// Compares with 8, 9 or 10.
template <class Rule>
RulePtr buildComparisonRule(const RuleOptions& options)
{
    // The number is drawn each time a rule is built, not when the catalogue is made, so one entry
    // can give a rule that compares with 8 and, on the next call, one that compares with 10. The
    // upper bound is left out of the draw: to allow 11 as well, the second argument would have to
    // be 12. The number goes between the kind and the style counts, which is why buildRule can't
    // serve these classes.
    return makeRule<Rule>(options.kind, Random::range(8, 11), options.gridStyles, options.resultStyles);
}

// Makes the entry of a tutorial's rule. The caller gives the size by hand, so it has to agree with
// the grid the class is meant for. Setting it also fills fixedSize, which keeps the entry out of
// findRulesById and findRuleById whatever identifier the class reports.
template <class Rule>
CatalogueEntry tutorialRule(std::string className, int size)
{
    // A temporary rule is constructed just to read its identifier, so the default constructor of
    // each tutorial class runs once while the catalogue is being made, in addition to once for
    // each build. The entry keeps only a string_view, so the identifier's text must outlive that
    // temporary. The lambda states RulePtr as its return type, and the unique_ptr is converted to
    // it on return.
    return {std::move(className), Rule().traits().id,
            [](const RuleOptions&) -> RulePtr { return std::make_unique<Rule>(); }, size};
}

} // namespace

// Runs inside the first call of ruleCatalogue, so the tutorial classes must be constructible at
// that moment, without relying on the catalogue themselves: asking for it while it is still being
// made would enter the same static initialisation again.
CatalogueLines numberRules()
{
    // The two comparison lines spell out their entries because the macro would choose buildRule.
    // They leave out the last field, so fixedSize stays empty and both can be found by identifier.
    // The tutorial lines pass 3, 3, 4, 3 and 3 as sizes, and their names are typed strings that
    // must be kept in step with the classes by hand.
    return {
        CATALOGUE_RULE(ResultMatchOperatorCombination, RESULT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(OddEvenResultMatchOperatorCombination, ODD_EVEN_RESULT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(FirstDigitResultOddEvenMatchOperatorCombination,
                       FIRST_DIGIT_RESULT_ODD_EVEN_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(FirstDigitResultMatchOperatorCombination, FIRST_DIGIT_RESULT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(LastDigitResultMatchOperatorCombination, LAST_DIGIT_RESULT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(EvenCountMatchOperatorCombination, EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(OddCountMatchOperatorCombination, ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(EmptyBlocksCountMatchOperatorCombination, EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(NonEmptyBlocksCountMatchOperatorCombination,
                       NON_EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(PositiveNumberBlocksCountMatchOperatorCombination,
                       POSITIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(NegativeNumberBlocksCountMatchOperatorCombination,
                       NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        {"LessThanNumberCountMatchOperatorCombination", LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID,
         buildComparisonRule<LessThanNumberCountMatchOperatorCombination>},
        {"GreaterThanNumberCountMatchOperatorCombination", GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID,
         buildComparisonRule<GreaterThanNumberCountMatchOperatorCombination>},
        CATALOGUE_RULE(SpecificDigitCountMatchOperatorCombination, DIGIT_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(TotalDigitsCountMatchOperatorCombination, TOTAL_DIGITS_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(DigitsCountOfNumberCountMatchOperatorCombination,
                       DIGITS_COUNT_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(FirstDigitEvenCountMatchOperatorCombination,
                       FIRST_DIGIT_EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(FirstDigitOddCountMatchOperatorCombination, FIRST_DIGIT_ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(FirstDigitExistsCountMatchOperatorCombination,
                       FIRST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(FirstDigitNotExistsCountMatchOperatorCombination,
                       FIRST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(LastDigitExistsCountMatchOperatorCombination,
                       LAST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(LastDigitNotExistsCountMatchOperatorCombination,
                       LAST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(FirstDigitGreaterThanNumberCountMatchOperatorCombination,
                       FIRST_DIGIT_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(FirstDigitLessThanNumberCountMatchOperatorCombination,
                       FIRST_DIGIT_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(LastDigitGreaterThanNumberCountMatchOperatorCombination,
                       LAST_DIGIT_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(LastDigitLessThanNumberCountMatchOperatorCombination,
                       LAST_DIGIT_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(OddEvenNumbersMatchOperatorCombination, ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(MultiplesNumberMatchOperatorCombination, MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(NonMultiplesNumberMatchOperatorCombination, NON_MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(NumberMatchOperatorCombination, NUMBER_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(AscDescNumbersMatchOperatorCombination, ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(FirstDigitAscDescNumbersMatchOperatorCombination,
                       FIRST_DIGIT_ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(LastDigitAscDescNumbersMatchOperatorCombination,
                       LAST_DIGIT_ASC_DESC_NUMBERS_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(MinNumberMatchWholeGridOperatorCombination, MIN_NUMBER_MATCH_WHOLE_GRID_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(MaxNumberMatchWholeGridOperatorCombination, MAX_NUMBER_MATCH_WHOLE_GRID_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(MinMaxNumberMatchWholeGridOperatorCombination,
                       MIN_MAX_NUMBER_MATCH_WHOLE_GRID_OPERATOR_COMBINATION_ID),
        tutorialRule<Tutorial_3x3_ResultMatchOperatorCombination>("Tutorial_3x3_ResultMatchOperatorCombination", 3),
        tutorialRule<Tutorial_3x3_Sample_ResultMatchOperatorCombination>(
            "Tutorial_3x3_Sample_ResultMatchOperatorCombination", 3),
        tutorialRule<Tutorial_4x4_ResultMatchOperatorCombination>("Tutorial_4x4_ResultMatchOperatorCombination", 4),
        tutorialRule<Tutorial_3x3_EmptyBlocksCountMatchOperatorCombination>(
            "Tutorial_3x3_EmptyBlocksCountMatchOperatorCombination", 3),
        tutorialRule<Tutorial_3x3_EmptyBlocksCountMatchOperatorCombination_II>(
            "Tutorial_3x3_EmptyBlocksCountMatchOperatorCombination_II", 3),
    };
}

} // namespace bristlow
