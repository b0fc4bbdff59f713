/*
 * Makes the circles, pies and nests of rings for the circle rules, and splits a number of circles
 * among the three forms. Pies and rings both start from `circleOf`, which sets the size on a
 * template of the form.
 */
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
        // Removing the size keeps two rings from sharing it. Asking for more rings than there are
        // sizes gives one ring per size, in the order drawn.
        sizes.erase(size);
    }
    return nest;
}

Budget<SHAPE_FORM_TYPE> drawFormBudget(SHAPE_FORM_TYPE favoured, int share, int totalCount)
{
    const int rare = drawShare(totalCount, 0, 30);
    // With 9 circles and a share of 3, rare is 0 or 1 and rest is 6 or 5, so the three always add
    // up to 9.
    const int rest = totalCount - share - rare;
    // Offered filled, solid, dashed, whichever is favoured; the rare one is filled unless filled is favoured.
    switch (favoured) {
    case BORDERED_ONLY: return {{FILLED_ONLY, rare}, {BORDERED_ONLY, share}, {DASHED_BORDERED, rest}};
    case DASHED_BORDERED: return {{FILLED_ONLY, rare}, {BORDERED_ONLY, rest}, {DASHED_BORDERED, share}};
    default: return {{FILLED_ONLY, share}, {BORDERED_ONLY, rare}, {DASHED_BORDERED, rest}};
    }
}

} // namespace bristlow
