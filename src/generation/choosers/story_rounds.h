// The script of the story: the rule of each of its hundred grids.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace bristlow {

struct ZestrunRoundDetails {
    /// Whose colours the grid wears.
    std::string worldId;
    /// Empty for the arithmetic rule.
    std::string_view operatorCombinationId;
};

std::span<const ZestrunRoundDetails> roundDetails100();

} // namespace bristlow
