// What the two older rule choosers have in common.
#pragma once

#include "rules/catalogue/rule_catalogue.h"

namespace bristlow::legacy {

/// A place in the list, which must not be empty. What has never been picked is twice as likely.
int drawFavouringUnpicked(const std::vector<int>& timesPicked);

/// What a "less than" or "greater than" rule compares with: small at first, and in the end of either sign.
int drawNumberToCompare(int levelNum);

/// The catalogue's rule, except that a comparison takes this number. Null for an unknown identifier.
RulePtr buildRuleComparingWith(int numberToCompare, std::string_view id, const RuleOptions& options);

} // namespace bristlow::legacy
