// Count the outlines that are closed, or those that have a gap.
#pragma once

#include "rules/visual/circle_operators.h"
#include "rules/visual/picture_rules.h"

namespace bristlow {

enum class POLYGON_CLOSURE_STATUS { CLOSED, OPEN };

/// The polygons of the parameter's status. Circles never count.
class PolygonClosedUnclosedCountOperator : public PictureCountOperator<CirclesContent> {
public:
    int countOf(const CircularShapeInfo& shape, const Parameter& parameter) const override;
};

class OutlineCountRule : public PictureCountRule {
public:
    OutlineCountRule(int gridStyles, int resultStyles, std::string_view id, POLYGON_CLOSURE_STATUS counted);

private:
    RuleSentence sentence() const override;
    Parameters parameters() const override { return {numberParameter(counted_)}; }
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

    POLYGON_CLOSURE_STATUS counted_;
};

} // namespace bristlow
