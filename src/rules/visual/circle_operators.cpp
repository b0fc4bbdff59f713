/*
 * Builds descriptions of circles, wraps them as parameters, and counts the shapes in a block that
 * fit them. A rule narrows `anyCircle`, passes it through `circleParameter`, and the matching
 * counter casts the parameter back to read the description. A parameter of another type makes the
 * two description counters return 0 instead of failing.
 */
#include "rules/visual/circle_operators.h"

namespace bristlow {

CircularShapeInfo anyCircle()
{
    CircularShapeInfo match;
    // Emptied fields leave the size and both angles open, so a rule sets just the ones it wants
    // compared.
    match.percentageSize.reset();
    match.startAngle.reset();
    match.endAngle.reset();
    return match;
}

ParameterPtr circleParameter(CircularShapeInfo match)
{
    return std::make_shared<CircularShapeInfoOperatorComboAdditionInfo>(std::move(match));
}

ParameterPtr outerInnerParameter(PatternShape outer, PatternShape inner)
{
    return std::make_shared<OuterInnerCircularShapeInfoOperatorComboAdditionInfo>(std::move(outer), std::move(inner));
}

bool fitsDescription(const CircularShapeInfo& shape, const CircularShapeInfo& match)
{
    return shape.isPolygon && match.isPolygon ? PolygonShapeInfo::isPolygonShapeInfoEqual(shape, match)
                                              : CircularShapeInfo::isCircularShapeInfoEqual(shape, match);
}

int fillAngleOf(const CircularShapeInfo& shape)
{
    // A missing angle is taken as 0, and the absolute value makes 180 to 0 measure the same 180
    // degrees as 0 to 180.
    return std::abs(shape.endAngle.value_or(0) - shape.startAngle.value_or(0));
}

ConcentricCircularShapeInfo alone(CircularShapeInfo shape)
{
    return {{std::move(shape)}};
}

ContentPtr circlesContent(ConcentricCircularShapeInfo nest)
{
    return std::make_shared<CirclesContent>(std::vector{std::move(nest)});
}

int CircleTypeCountOperator::countOf(const CircularShapeInfo& circle, const Parameter& parameter) const
{
    return numberIn(parameter) == codeOf(circle.shapeForm);
}

int CircleSizeMatchCountOperator::countOf(const CircularShapeInfo& circle, const Parameter& parameter) const
{
    return circle.percentageSize && circle.percentageSize == numberIn(parameter);
}

int CircleTypeInfoMatchCountOperator::countOf(const CircularShapeInfo& circle, const Parameter& parameter) const
{
    const auto* match = dynamic_cast<const CircularShapeInfoOperatorComboAdditionInfo*>(&parameter);
    return match && fitsDescription(circle, match->matchInfoValue);
}

int OuterInnerCircleTypeInfoMatchCountOperator::resultOfBlock(const Value& nests, const Parameter& parameter) const
{
    const auto* pattern = dynamic_cast<const OuterInnerCircularShapeInfoOperatorComboAdditionInfo*>(&parameter);
    if (!pattern)
        return 0;
    // A description that holds another kind of shape than a circle fits no ring.
    const auto fits = [](const CircularShapeInfo& ring, const PatternShape& description) {
        const auto* match = std::get_if<CircularShapeInfo>(&description);
        return match && CircularShapeInfo::isCircularShapeInfoEqual(ring, *match);
    };
    int count = 0;
    for (const ConcentricCircularShapeInfo& nest : nests) {
        // Starts afresh for each nest, so an outer ring in one nest never opens the next. Rings
        // are taken in stored order, and the one that opens the nest is not itself tested as an
        // inner ring: outer, inner, inner adds 2, while inner, outer adds 0.
        bool isInsideOuter = false;
        for (const CircularShapeInfo& ring : nest.concentricCirclesShapeInfo) {
            if (isInsideOuter)
                count += fits(ring, pattern->innerMatchInfoValue);
            else
                isInsideOuter = fits(ring, pattern->outerMatchInfoValue);
        }
    }
    return count;
}

} // namespace bristlow
