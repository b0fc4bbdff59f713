// Count the pies that are filled to exactly, more than or less than a percentage.
#pragma once

#include "rules/visual/picture_rules.h"

namespace bristlow {

class CircleFillCountRule : public PictureCountRule {
public:
    CircleFillCountRule(int gridStyles, int resultStyles, std::string_view id, NUMBER_STATUS counted);

private:
    RuleSentence sentence() const override;
    Parameters parameters() const override;
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

    /// Unless it is to be equal, far enough from the percentage to tell at a glance.
    int drawFillAngle(NUMBER_STATUS relation) const;

    NUMBER_STATUS counted_;
    int percentageSizeForComparison_;
};

} // namespace bristlow
