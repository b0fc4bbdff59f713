// The fifteen rules with which the older generator breaks up the arithmetic.
#pragma once

#include <span>
#include <string_view>

namespace bristlow::legacy {

struct ChangeUpRule {
    std::string_view id;
    /// Counted from the first level that has such grids.
    int levelsUntilDiscovery;
};

/// In the order in which they are introduced.
std::span<const ChangeUpRule> changeUpRules();

} // namespace bristlow::legacy
