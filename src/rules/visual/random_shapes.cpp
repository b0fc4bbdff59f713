/*
 * Tosses a coin between a filled and a bordered form and builds polygons or squares from the
 * matching template.
 */
#include "rules/visual/random_shapes.h"

#include "engine/core/random.h"

#include <array>

namespace bristlow {

using enum SHAPE_FORM_TYPE;

SHAPE_FORM_TYPE selectShapeFormType()
{
    return Random::pick(std::array{BORDERED_ONLY, FILLED_ONLY});
}

// Makes no random draw, so callers that already hold a form get a shape of exactly that form.
PolygonShapeInfo polygonOfForm(int numEdges, SHAPE_FORM_TYPE form)
{
    return form == FILLED_ONLY ? PolygonShapeInfo::getFilledPolygonShapeTemplate(numEdges)
                               : PolygonShapeInfo::getBorderedPolygonShapeTemplate(numEdges);
}

RectangleShapeInfo squareOfForm(SHAPE_FORM_TYPE form)
{
    return form == FILLED_ONLY ? RectangleShapeInfo::getFilledRectangleTemplate()
                               : RectangleShapeInfo::getBorderedWithoutFillRectangleTemplate();
}

PolygonShapeInfo filledOrBorderedPolygon(int numEdges)
{
    // Tosses anew on each call, so repeated calls with the same number of edges can differ.
    return polygonOfForm(numEdges, selectShapeFormType());
}

} // namespace bristlow
