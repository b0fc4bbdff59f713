#include "rules/visual/random_shapes.h"

#include "engine/core/random.h"

#include <array>

namespace bristlow {
namespace {

using enum SHAPE_FORM_TYPE;

SHAPE_FORM_TYPE selectShapeFormType()
{
    return Random::pick(std::array{BORDERED_ONLY, FILLED_ONLY});
}

} // namespace

PolygonShapeInfo filledOrBorderedPolygon(int numEdges)
{
    return selectShapeFormType() == FILLED_ONLY ? PolygonShapeInfo::getFilledPolygonShapeTemplate(numEdges)
                                                : PolygonShapeInfo::getBorderedPolygonShapeTemplate(numEdges);
}

RectangleShapeInfo filledOrBorderedSquare()
{
    return selectShapeFormType() == FILLED_ONLY ? RectangleShapeInfo::getFilledRectangleTemplate()
                                                : RectangleShapeInfo::getBorderedWithoutFillRectangleTemplate();
}

} // namespace bristlow
