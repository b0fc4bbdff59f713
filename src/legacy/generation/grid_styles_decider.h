// An older way to colour a level, which the game no longer uses: more colours join as the levels go by.
#pragma once

#include "grid/model/grid_style_info.h"

namespace bristlow::legacy::GridStylesDecider {

/// One style, one pair and one triple, each holding the one before.
GridStyleInfo getGridStyleInfo(int currentLevelNum);

inline GridStyleInfo getGridStylesAvailable(int currentLevelNum)
{
    return getGridStyleInfo(currentLevelNum);
}

} // namespace bristlow::legacy::GridStylesDecider
