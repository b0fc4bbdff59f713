// Every rule of the game. Worlds, tests and the workbench all find and build rules here.
#pragma once

#include "rules/core/operator_combination.h"

#include <functional>

namespace bristlow {

struct RuleOptions {
    RuleKind kind = RuleKind::ROW_OR_COLUMN;
    // A rule that fixes its colours ignores these.
    int gridStyles = 1;
    int resultStyles = 1;
};

struct CatalogueEntry {
    std::string className;
    std::string_view id;
    /// A new rule for one grid.
    std::function<RulePtr(const RuleOptions&)> build;
    /// Set for a tutorial's rule, which has one grid of this size and one kind, and is never found by identifier.
    std::optional<int> fixedSize;
};

const std::vector<CatalogueEntry>& ruleCatalogue();

/// Null for an unknown name.
const CatalogueEntry* findRuleByClassName(std::string_view className);
/// The variants that share an identifier, in the catalogue's order: the one to meet first comes first.
std::vector<const CatalogueEntry*> findRulesById(std::string_view id);
/// The first of those; null for an unknown identifier.
const CatalogueEntry* findRuleById(std::string_view id);

} // namespace bristlow
