// The colour themes that the worlds wear. Each offers one set of styles for every colour count.
#pragma once

#include "grid/model/grid_style_info.h"

namespace bristlow::WorldGridStylesUtil {

GridStyleInfo getGridStyleInfoForTriad(GridStyleId singleStyleId, std::array<GridStyleId, 2> twoStyleIds,
                                       std::array<GridStyleId, 3> threeStyleIds);

GridStyleInfo getGridStyleInfo_Option1();
GridStyleInfo getGridStyleInfo_Option2();
// Kept by design: nothing in the game calls it.
GridStyleInfo getGridStyleInfo_Option3();
// Kept by design: nothing in the game calls it.
GridStyleInfo getGridStyleInfo_Option4();
GridStyleInfo getGridStyleInfo_Option5();
GridStyleInfo getGridStyleInfo_Option6();
GridStyleInfo getGridStyleInfo_Option7();
GridStyleInfo getGridStyleInfo_Option8();
GridStyleInfo getGridStyleInfo_Option9();
GridStyleInfo getGridStyleInfo_Option10_StandardColors();
GridStyleInfo getGridStyleInfo_Option11_StandardColors();
GridStyleInfo getGridStyleInfo_Option12_StandardColors();
// Kept by design: nothing in the game calls it.
GridStyleInfo getGridStyleInfo_Option13_StandardColors();

} // namespace bristlow::WorldGridStylesUtil
