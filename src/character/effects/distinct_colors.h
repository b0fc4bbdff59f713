// Random colours for the effects.
#pragma once

#include "engine/core/color.h"
#include "engine/core/random.h"

#include <vector>

namespace bristlow {

/// No two alike.
inline std::vector<Color> drawDistinctColors(std::vector<Color> candidates, int count)
{
    std::vector<Color> drawn;
    while (std::ssize(drawn) < count && !candidates.empty())
        std::erase(candidates, drawn.emplace_back(Random::pick(candidates)));
    return drawn;
}

} // namespace bristlow
