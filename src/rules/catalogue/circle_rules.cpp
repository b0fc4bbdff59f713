/*
 * Lists the catalogue's circle rules, tying each entry name and identifier to a function that
 * makes a new rule. Where one class serves several entries, familyMember stores the form, size or
 * comparison that sets the entry apart; the other lines use CATALOGUE_RULE, apart from one
 * tutorial line written out in full. No rule is constructed while the list is made: that happens
 * when a caller runs an entry's build with its options. ruleCatalogue takes the list once and
 * appends it after the box rules, keeping its order, which lookups by identifier depend on.
 */
#include "rules/catalogue/catalogue_lines.h"
#include "rules/visual/circles/circle_fill_rules.h"
#include "rules/visual/circles/circle_form_rules.h"
#include "rules/visual/circles/circle_order_rules.h"
#include "rules/visual/circles/circle_rule_ids.h"
#include "rules/visual/circles/circle_size_rules.h"
#include "rules/visual/circles/ring_rules.h"

namespace bristlow {
namespace {

// This entry is written out because its rule is constructed without arguments, while familyMember
// and CATALOGUE_RULE both pass on the kind and the two style counts. It has the same identifier as
// FilledCircleTypeCountMatchOperatorCombination, yet the two don't compete in a lookup by
// identifier: the last field sets fixedSize, and findRulesById leaves out entries that have one.
// The tutorial is reached through findRuleByClassName with its full name. Without the size it
// would join the variants of that identifier.
CatalogueEntry tutorialLine()
{
    using Rule = Tutorial_3x3_FilledCircleTypeCountMatchOperatorCombination;
    // The options parameter has no name because nothing reads it: a caller's kind, gridStyles and
    // resultStyles change nothing here. Each call makes a separate rule, so two grids built from
    // this entry don't share one. The lambda yields a shared_ptr to Rule, which std::function
    // converts to RulePtr, so the class must stay convertible to what RulePtr holds. The name is a
    // plain string and doesn't follow a renamed class, whereas the size is read from the class
    // itself and can't drift from it.
    return {"Tutorial_3x3_FilledCircleTypeCountMatchOperatorCombination",
            FILLED_CIRCLE_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID,
            [](const RuleOptions&) { return std::make_shared<Rule>(); }, Rule::SIZE};
}

} // namespace

// Identifiers may repeat in this list, and then the order of the lines matters.
// SMALL_SIZE_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID stands on four lines, with
// BORDERED_ONLY, ANY, FILLED_ONLY and DASHED_BORDERED in turn, so findRuleById returns the
// BORDERED_ONLY entry; moving the ANY line ahead of it would change that answer. Names must not
// repeat, because findRuleByClassName stops at the first match and a second entry would be out of
// its reach. The two using enum lines compile only while the enumerations have no enumerator name
// in common.
CatalogueLines circleRules()
{
    using enum SHAPE_FORM_TYPE;
    using enum CircleSize;
    // Arguments after the identifier reach the constructor in the order written here, behind the
    // kind, the two style counts and the identifier. CircleSizeCountRule and
    // CircleSizeAndFormCountRule take the same pairs, such as SMALL with FILLED_ONLY, so the class
    // and the identifier tell those lines apart, not the arguments. In the outer and inner
    // families, BORDERED_ONLY followed by DASHED_BORDERED is a different entry from the reverse,
    // so the pair has to agree with the order in the entry's name. Operator objects are copied
    // into the closure, and each build passes on that stored copy.
    return {
        familyMember<CircleFormCountRule>("FilledCircleTypeCountMatchOperatorCombination",
                                          FILLED_CIRCLE_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID, FILLED_ONLY),
        familyMember<CircleFormCountRule>("BorderedCircleTypeCountMatchOperatorCombination",
                                          BORDERED_CIRCLE_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID, BORDERED_ONLY),
        familyMember<CircleFormCountRule>("DashedCircleTypeCountMatchOperatorCombination",
                                          DASHED_CIRCLE_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID, DASHED_BORDERED),
        tutorialLine(),

        familyMember<CircleSizeCountRule>("SmallSizeCircleTypeInfoCountMatchBorderedCirclesOnlyOperatorCombination",
                                          SMALL_SIZE_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, SMALL,
                                          BORDERED_ONLY),
        familyMember<CircleSizeCountRule>("SmallSizeCircleTypeInfoCountMatchOperatorCombination",
                                          SMALL_SIZE_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, SMALL,
                                          ANY),
        familyMember<CircleSizeCountRule>("SmallSizeCircleTypeInfoCountMatchFilledCirclesOnlyOperatorCombination",
                                          SMALL_SIZE_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, SMALL,
                                          FILLED_ONLY),
        familyMember<CircleSizeCountRule>("SmallSizeCircleTypeInfoCountMatchDashedCirclesOnlyOperatorCombination",
                                          SMALL_SIZE_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, SMALL,
                                          DASHED_BORDERED),
        familyMember<CircleSizeCountRule>("BigSizeCircleTypeInfoCountMatchBorderedCirclesOnlyOperatorCombination",
                                          BIG_SIZE_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, BIG,
                                          BORDERED_ONLY),
        familyMember<CircleSizeCountRule>("BigSizeCircleTypeInfoCountMatchOperatorCombination",
                                          BIG_SIZE_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, BIG,
                                          ANY),
        familyMember<CircleSizeCountRule>("BigSizeCircleTypeInfoCountMatchFilledCirclesOnlyOperatorCombination",
                                          BIG_SIZE_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, BIG,
                                          FILLED_ONLY),
        familyMember<CircleSizeCountRule>("BigSizeCircleTypeInfoCountMatchDashedCirclesOnlyOperatorCombination",
                                          BIG_SIZE_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, BIG,
                                          DASHED_BORDERED),
        familyMember<CircleSizeAndFormCountRule>(
            "SmallSizeAndFilledCircleTypeInfoCountMatchOperatorCombination",
            SMALL_SIZE_AND_SPECIFIC_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, SMALL, FILLED_ONLY),
        familyMember<CircleSizeAndFormCountRule>(
            "SmallSizeAndBorderedCircleTypeInfoCountMatchOperatorCombination",
            SMALL_SIZE_AND_SPECIFIC_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, SMALL, BORDERED_ONLY),
        familyMember<CircleSizeAndFormCountRule>(
            "SmallSizeAndDashedCircleTypeInfoCountMatchOperatorCombination",
            SMALL_SIZE_AND_SPECIFIC_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, SMALL, DASHED_BORDERED),
        familyMember<CircleSizeAndFormCountRule>(
            "BigSizeAndFilledCircleTypeInfoCountMatchOperatorCombination",
            BIG_SIZE_AND_SPECIFIC_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, BIG, FILLED_ONLY),
        familyMember<CircleSizeAndFormCountRule>(
            "BigSizeAndBorderedCircleTypeInfoCountMatchOperatorCombination",
            BIG_SIZE_AND_SPECIFIC_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, BIG, BORDERED_ONLY),
        familyMember<CircleSizeAndFormCountRule>(
            "BigSizeAndDashedCircleTypeInfoCountMatchOperatorCombination",
            BIG_SIZE_AND_SPECIFIC_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, BIG, DASHED_BORDERED),

        CATALOGUE_RULE(ConcentricCirclesCountMatchOperatorCombination,
                       CONCENTRIC_CIRCLES_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        familyMember<OuterInnerCircleInfoTypeCountMatchOperatorCombination>(
            "Bordered_Dashed_OuterInnerCircleInfoTypeCountMatchOperatorCombination",
            OUTER_INNER_CIRCLE_INFO_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID, BORDERED_ONLY, DASHED_BORDERED),
        familyMember<OuterInnerCircleInfoTypeCountMatchOperatorCombination>(
            "Dashed_Bordered_OuterInnerCircleInfoTypeCountMatchOperatorCombination",
            OUTER_INNER_CIRCLE_INFO_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID, DASHED_BORDERED, BORDERED_ONLY),
        familyMember<OuterInnerCircleInfoTypeCountMatchOperatorCombination>(
            "Bordered_Bordered_OuterInnerCircleInfoTypeCountMatchOperatorCombination",
            OUTER_INNER_CIRCLE_INFO_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID, BORDERED_ONLY, BORDERED_ONLY),
        familyMember<OuterInnerCircleInfoTypeCountMatchOperatorCombination>(
            "Dashed_Dashed_OuterInnerCircleInfoTypeCountMatchOperatorCombination",
            OUTER_INNER_CIRCLE_INFO_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID, DASHED_BORDERED, DASHED_BORDERED),
        familyMember<DifficultOuterInnerCircleInfoTypeCountMatchOperatorCombination>(
            "Difficult_Bordered_Dashed_OuterInnerCircleInfoTypeCountMatchOperatorCombination",
            DIFFICULT_OUTER_INNER_CIRCLE_INFO_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID, BORDERED_ONLY, DASHED_BORDERED),
        familyMember<DifficultOuterInnerCircleInfoTypeCountMatchOperatorCombination>(
            "Difficult_Dashed_Bordered_OuterInnerCircleInfoTypeCountMatchOperatorCombination",
            DIFFICULT_OUTER_INNER_CIRCLE_INFO_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID, DASHED_BORDERED, BORDERED_ONLY),
        familyMember<DifficultOuterInnerCircleInfoTypeCountMatchOperatorCombination>(
            "Difficult_Bordered_Bordered_OuterInnerCircleInfoTypeCountMatchOperatorCombination",
            DIFFICULT_OUTER_INNER_CIRCLE_INFO_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID, BORDERED_ONLY, BORDERED_ONLY),
        familyMember<DifficultOuterInnerCircleInfoTypeCountMatchOperatorCombination>(
            "Difficult_Dashed_Dashed_OuterInnerCircleInfoTypeCountMatchOperatorCombination",
            DIFFICULT_OUTER_INNER_CIRCLE_INFO_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID, DASHED_BORDERED,
            DASHED_BORDERED),

        familyMember<CircleFillCountRule>("CircleFillSizeEqualCountMatchOperatorCombination",
                                          CIRCLE_FILL_SIZE_EQUAL_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                          CircleFillSizeEqualToOperator{}),
        familyMember<CircleFillCountRule>("CircleFillSizeGreaterThanMatchOperatorCombination",
                                          CIRCLE_FILL_SIZE_GREATER_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                          CircleFillSizeGreaterThanOperator{}),
        familyMember<CircleFillCountRule>("CircleFillSizeLessThanMatchOperatorCombination",
                                          CIRCLE_FILL_SIZE_LESS_THAN_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                          CircleFillSizeLessThanOperator{}),

        CATALOGUE_RULE(CirclesFillSizeAscDescOrderMatchOperatorCombination,
                       CIRCLE_FILL_SIZE_ASC_DESC_ORDER_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(CirclesSizeAscDescOrderMatchOperatorCombination,
                       CIRCLE_SIZE_ASC_DESC_ORDER_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(DifferentTypeCirclesSizeAscDescOrderMatchOperatorCombination,
                       DIFFERENT_TYPE_CIRCLE_SIZE_ASC_DESC_ORDER_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(ConcentricCirclesCountAscDescOrderMatchOperatorCombination,
                       CONCENTRIC_CIRCLES_COUNT_ASC_DESC_ORDER_MATCH_OPERATOR_COMBINATION_ID),
    };
}

} // namespace bristlow
