// Shapes that are filled or only bordered, with the same chance.
#pragma once

#include "grid/model/shape_info.h"

namespace bristlow {

/// Bordered or filled, as an even coin falls.
SHAPE_FORM_TYPE selectShapeFormType();
/// Filled for `FILLED_ONLY`, bordered for any other form.
PolygonShapeInfo polygonOfForm(int numEdges, SHAPE_FORM_TYPE form);
RectangleShapeInfo squareOfForm(SHAPE_FORM_TYPE form);

PolygonShapeInfo filledOrBorderedPolygon(int numEdges);

} // namespace bristlow
