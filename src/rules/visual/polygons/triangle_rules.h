// Count the triangles that point one way.
#pragma once

#include "grid/contents/shape_contents.h"
#include "rules/visual/picture_count_operator.h"
#include "rules/visual/picture_rules.h"

namespace bristlow {

// The codes serve as indexes into the table of flags and sentences, so a change in order or a new
// direction has to be made there as well.
enum class TRIANGLE_POINT_DIRECTION { UP, DOWN, LEFT, RIGHT };

/// The triangles that point in the parameter's direction.
class TrianglePointDirectionCountOperator : public PictureCountOperator<TriangleShapeGridBlockContentInfo> {
public:
    // Gives 1 or 0 for a triangle, and 0 when the parameter holds no number or one that is no
    // direction.
    int countOf(const TriangleShapeInfo& triangle, const Parameter& parameter) const override;
};

class TriangleCountRule : public PictureCountRule {
public:
    TriangleCountRule(int gridStyles, int resultStyles, std::string_view id, TRIANGLE_POINT_DIRECTION counted);

private:
    RuleSentence sentence() const override;
    Parameters parameters() const override { return {numberParameter(counted_)}; }
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

    // Chooses the sentence, the judge's parameter and the direction that gets the main share of
    // the grid.
    TRIANGLE_POINT_DIRECTION counted_;
};

} // namespace bristlow
