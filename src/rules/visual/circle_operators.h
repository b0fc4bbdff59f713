// The counters of circles and regular polygons, and the descriptions of what they look for.
#pragma once

#include "grid/contents/shape_contents.h"
#include "rules/visual/picture_count_operator.h"

namespace bristlow {

using CirclesContent = CircularShapeGridBlockContentInfo;

struct CircularShapeInfoOperatorComboAdditionInfo : Parameter {
    explicit CircularShapeInfoOperatorComboAdditionInfo(CircularShapeInfo match) : matchInfoValue(std::move(match)) {}

    CircularShapeInfo matchInfoValue;
};

struct OuterInnerCircularShapeInfoOperatorComboAdditionInfo : Parameter {
    OuterInnerCircularShapeInfoOperatorComboAdditionInfo(PatternShape outer, PatternShape inner)
        : outerMatchInfoValue(std::move(outer)), innerMatchInfoValue(std::move(inner))
    {
    }

    PatternShape outerMatchInfoValue;
    PatternShape innerMatchInfoValue;
};

/// A description that every circle and polygon fits, for a rule to narrow down.
CircularShapeInfo anyCircle();
ParameterPtr circleParameter(CircularShapeInfo match);
ParameterPtr outerInnerParameter(PatternShape outer, PatternShape inner);

/// Edges matter only between two polygons.
bool fitsDescription(const CircularShapeInfo& shape, const CircularShapeInfo& match);
/// How many degrees of a full turn are drawn.
int fillAngleOf(const CircularShapeInfo& shape);

/// An item of one shape.
ConcentricCircularShapeInfo alone(CircularShapeInfo shape);
/// A block of one item.
ContentPtr circlesContent(ConcentricCircularShapeInfo nest);

/// The circles whose SHAPE_FORM_TYPE is the number parameter.
class CircleTypeCountOperator : public PictureCountOperator<CirclesContent> {
public:
    int countOf(const CircularShapeInfo& circle, const Parameter& parameter) const override;
};

/// The circles whose size is the number parameter.
class CircleSizeMatchCountOperator : public PictureCountOperator<CirclesContent> {
public:
    int countOf(const CircularShapeInfo& circle, const Parameter& parameter) const override;
};

/// The shapes that fit a `circleParameter`.
class CircleTypeInfoMatchCountOperator : public PictureCountOperator<CirclesContent> {
public:
    int countOf(const CircularShapeInfo& circle, const Parameter& parameter) const override;
};

/// With an `outerInnerParameter`: in each nest, the inner rings that lie anywhere inside the first outer ring.
class OuterInnerCircleTypeInfoMatchCountOperator : public MappingOperator<CirclesContent> {
public:
    int resultOfBlock(const Value& nests, const Parameter& parameter) const override;
};

} // namespace bristlow
