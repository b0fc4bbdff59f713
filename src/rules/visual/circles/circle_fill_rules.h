// Count the pies that are filled to exactly, more than or less than a percentage.
#pragma once

#include "rules/visual/circle_operators.h"
#include "rules/visual/comparison.h"
#include "rules/visual/picture_rules.h"

namespace bristlow {

/// The circles that cover fewer, more or just as many degrees as the number parameter.
using CircleFillComparisonOperator = ComparisonCountOperator<CirclesContent, fillAngleOf>;
using CircleFillSizeLessThanOperator = Comparing<CircleFillComparisonOperator, NUMBER_STATUS::LESS_THAN>;
using CircleFillSizeGreaterThanOperator = Comparing<CircleFillComparisonOperator, NUMBER_STATUS::GREATER_THAN>;
using CircleFillSizeEqualToOperator = Comparing<CircleFillComparisonOperator, NUMBER_STATUS::EQUAL_TO>;

class CircleFillCountRule : public PictureCountRule {
public:
    CircleFillCountRule(int gridStyles, int resultStyles, std::string_view id,
                        const CircleFillComparisonOperator& counter);

private:
    RuleSentence sentence() const override;
    Parameters parameters() const override;
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

    /// Unless it is to be equal, far enough from the percentage to tell at a glance.
    int drawFillAngle(NUMBER_STATUS relation) const;
    /// A pie that the equal rule does not count.
    static NUMBER_STATUS drawMoreOrLess();
    /// Drawn when it is first needed, whether by the grid, the judge or the sentence.
    int percentageSizeForComparison() const;

    NUMBER_STATUS counted_;
    mutable std::optional<int> percentageSizeForComparison_;
};

} // namespace bristlow
