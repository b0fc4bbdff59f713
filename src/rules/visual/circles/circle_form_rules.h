// Count the filled, the solid-bordered or the dashed circles of a line.
#pragma once

#include "grid/model/shape_info.h"
#include "rules/visual/picture_rules.h"

namespace bristlow {

class CircleFormCountRule : public PictureCountRule {
public:
    CircleFormCountRule(int gridStyles, int resultStyles, std::string_view id, SHAPE_FORM_TYPE counted);

private:
    RuleSentence sentence() const override;
    Parameters parameters() const override { return {numberParameter(counted_)}; }
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

    SHAPE_FORM_TYPE counted_;
};

/// Always the same grid in two colours, where only the first column is right. Throws std::logic_error for another size.
class Tutorial_3x3_FilledCircleTypeCountMatchOperatorCombination : public CircleFormCountRule {
public:
    static constexpr int SIZE = 3;

    Tutorial_3x3_FilledCircleTypeCountMatchOperatorCombination();

private:
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override;
};

} // namespace bristlow
