// Builds the rule that a chooser has settled on. Every world shares it.
#pragma once

#include "rules/catalogue/rule_catalogue.h"

namespace bristlow {

/// Both flags together leave the kind to chance.
RuleKind getOperatorCombinationRowColumnType(bool isRowOnly, bool isColumnOnly);

/// Any of the rule's variants, but always the first until the player has been judged on it.
/// Null for an unknown identifier.
RulePtr instantiateOperatorCombinationUsingId(std::string_view id, const RuleOptions& options);

/// The arithmetic rule. From the switch level on, plus and minus sometimes change sides.
RulePtr getStandardOperatorCombination(int levelNum, int maxColorStyles, int maxResultColorStyles,
                                       int levelNumForOperatorSwitch);

/// Adjusts a grid's own generator, if it has one, to its rule.
void fixNumberGeneratorBasedOnOperatorCombination(int currentLevelNum, const OperatorCombination& combination,
                                                  const NumberGeneratorPtr& numberGenerator);

} // namespace bristlow
