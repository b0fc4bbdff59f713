#include "rules/visual/circles/circle_making.h"

namespace bristlow {

using enum SHAPE_FORM_TYPE;

CircularShapeInfo circleOf(SHAPE_FORM_TYPE form, int percentageSize)
{
    CircularShapeInfo circle = CircularShapeInfo::getCircularShapeInfoTemplateForShapeForm(form).value();
    circle.percentageSize = percentageSize;
    return circle;
}

CircularShapeInfo pieOf(int fillAngle)
{
    CircularShapeInfo pie = circleOf(FILLED_ONLY);
    pie.endAngle = fillAngle;
    return pie;
}

ConcentricCircularShapeInfo drawRings(int count, std::vector<int> sizes)
{
    ConcentricCircularShapeInfo nest;
    for (int ring = 0; ring < count && !sizes.empty(); ++ring) {
        const auto size = sizes.begin() + Random::range(0, static_cast<int>(sizes.size()));
        nest.concentricCirclesShapeInfo.push_back(circleOf(BORDERED_ONLY, *size));
        sizes.erase(size);
    }
    return nest;
}

Budget<SHAPE_FORM_TYPE> drawFormBudget(SHAPE_FORM_TYPE favoured, int share, int totalCount)
{
    const int rare = drawShare(totalCount, 0, 30);
    return {{favoured, share},
            {favoured == FILLED_ONLY ? BORDERED_ONLY : FILLED_ONLY, rare},
            {favoured == DASHED_BORDERED ? BORDERED_ONLY : DASHED_BORDERED, totalCount - share - rare}};
}

} // namespace bristlow
