#include "rules/catalogue/catalogue_lines.h"
#include "rules/core/numbers/even_odd_count_rules.h"

namespace bristlow {

CatalogueLines numberRules()
{
    return {
        CATALOGUE_RULE(EvenCountMatchOperatorCombination, EVEN_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(OddCountMatchOperatorCombination, ODD_COUNT_MATCH_OPERATOR_COMBINATION_ID),
    };
}

} // namespace bristlow
