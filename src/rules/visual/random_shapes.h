// Shapes that are filled or only bordered, with the same chance.
#pragma once

#include "grid/model/shape_info.h"

namespace bristlow {

PolygonShapeInfo filledOrBorderedPolygon(int numEdges);
RectangleShapeInfo filledOrBorderedSquare();

} // namespace bristlow
