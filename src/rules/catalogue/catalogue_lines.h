// What the catalogue's files of lines are written with; there is one file for each group of rules.
#pragma once

#include "rules/catalogue/rule_catalogue.h"

namespace bristlow {

using CatalogueLines = std::vector<CatalogueEntry>;

CatalogueLines numberRules();
CatalogueLines letterRules();
CatalogueLines wordRules();
CatalogueLines boxRules();
CatalogueLines circleRules();
CatalogueLines polygonRules();
CatalogueLines timeRules();
CatalogueLines animatedRules();

template <class Rule>
RulePtr buildRule(const RuleOptions& options)
{
    return makeRule<Rule>(options.kind, options.gridStyles, options.resultStyles);
}

/// The line of a rule that is constructed from the two style counts. Any other writes its own entry with `makeRule`.
#define CATALOGUE_RULE(Rule, id) (CatalogueEntry{#Rule, id, buildRule<Rule>})

} // namespace bristlow
