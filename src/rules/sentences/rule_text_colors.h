// A theme's two text colours are picked to go with its blocks. Here they are shaded until they read on its ground too.
#pragma once

#include "grid/model/grid_style_info.h"

namespace bristlow {

struct RuleTextColors {
    Color normal;
    Color highlight;
};

/// Both stand out from the rule display's ground, and from each other.
RuleTextColors readableRuleTextColors(const GridStyleInfo& theme);

} // namespace bristlow
