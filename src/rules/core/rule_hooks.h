// The little that rules ask of the layers above them. `installHooks` fills it in; each hook may be left empty.
#pragma once

#include "engine/tween/tween.h"

#include <functional>
#include <optional>

namespace bristlow {

struct RuleHooks {
    /// The level of the game in progress, if there is one.
    static inline std::function<std::optional<int>()> levelNum;
    /// Makes room beside the grid for a rule's operator signs, or takes it back.
    static inline std::function<Tween(bool showsSymbols, float seconds)> resizeOperatorBands;
};

/// Level 1 where no game runs, as in the tutorial.
inline int currentLevelNum()
{
    return (RuleHooks::levelNum ? RuleHooks::levelNum() : std::nullopt).value_or(1);
}

} // namespace bristlow
