// Count the squares with rounded, or with sharp, corners; or count those corners themselves.
#pragma once

#include "grid/contents/shape_contents.h"
#include "rules/visual/picture_count_operator.h"
#include "rules/visual/picture_rules.h"

namespace bristlow {

enum class ROUNDED_RECT_CORNER_TYPE { ROUNDED, SHARP };

/// The squares of the parameter's type. One rounded corner makes a square rounded.
class RoundedRectCornerTypeShapeCountOperator : public PictureCountOperator<RectangularShapeGridBlockContentInfo> {
public:
    int countOf(const RectangleShapeInfo& square, const Parameter& parameter) const override;
};

/// The corners of the parameter's type.
class RoundedRectCornerTypeCountOperator : public PictureCountOperator<RectangularShapeGridBlockContentInfo> {
public:
    int countOf(const RectangleShapeInfo& square, const Parameter& parameter) const override;
};

class CornerCountRule : public PictureCountRule {
public:
    enum class Unit { SQUARES, CORNERS };

    CornerCountRule(int gridStyles, int resultStyles, std::string_view id, ROUNDED_RECT_CORNER_TYPE counted, Unit unit);

private:
    RuleSentence sentence() const override;
    Parameters parameters() const override { return {numberParameter(counted_)}; }
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

    ROUNDED_RECT_CORNER_TYPE counted_;
    Unit unit_;
};

} // namespace bristlow
