// The circles that the circle rules fill their grids with.
#pragma once

#include "rules/visual/budgeted_fill.h"
#include "rules/visual/circle_operators.h"

namespace bristlow {

/// Filled, bordered or dashed; throws std::bad_optional_access for any other form.
CircularShapeInfo circleOf(SHAPE_FORM_TYPE form, int percentageSize = 100);
/// A filled circle that covers only so many degrees.
CircularShapeInfo pieOf(int fillAngle);
/// Bordered rings, each of a different one of the sizes.
ConcentricCircularShapeInfo drawRings(int count, std::vector<int> sizes);

/// `share` of the circles get the favoured form. Of the other two, the more solid one is rare.
Budget<SHAPE_FORM_TYPE> drawFormBudget(SHAPE_FORM_TYPE favoured, int share, int totalCount);

} // namespace bristlow
