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

/// The line of one member of a family that a single class serves. That class is constructed from the two style
/// counts, the identifier, and the arguments that set this member apart.
template <class Family, class... Arguments>
CatalogueEntry familyMember(std::string className, std::string_view id, Arguments... arguments)
{
    return {std::move(className), id, [=](const RuleOptions& options) {
                return makeRule<Family>(options.kind, options.gridStyles, options.resultStyles, id, arguments...);
            }};
}

} // namespace bristlow
