// Count the small, or the big, circles of a line: all of them, or those of one form.
#pragma once

#include "grid/model/shape_info.h"
#include "rules/visual/budgeted_fill.h"
#include "rules/visual/picture_rules.h"

namespace bristlow {

/// In percent of the block.
enum class CircleSize { SMALL = 50, BIG = 100 };

class CircleTypeInfoMatchCountMatchOperatorCombination : public PictureCountRule {
public:
    CircleTypeInfoMatchCountMatchOperatorCombination(int gridStyles, int resultStyles, std::string_view id,
                                                     CircleSize size, SHAPE_FORM_TYPE form);

protected:
    virtual Budget<SHAPE_FORM_TYPE> getDifferentCounts(int totalCount) const = 0;
    virtual Budget<CircleSize> getDifferentSizeCounts(int totalCount) const = 0;

    CircleSize countedSize() const { return size_; }
    SHAPE_FORM_TYPE countedForm() const { return form_; }

private:
    RuleSentence sentence() const final;
    Parameters parameters() const final;
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) final;

    CircleSize size_;
    SHAPE_FORM_TYPE form_;
};

/// Only the size counts. The circles all have the form `shown`, or are mixed if that is ANY.
class CircleSizeCountRule : public CircleTypeInfoMatchCountMatchOperatorCombination {
public:
    CircleSizeCountRule(int gridStyles, int resultStyles, std::string_view id, CircleSize size, SHAPE_FORM_TYPE shown);

private:
    Budget<SHAPE_FORM_TYPE> getDifferentCounts(int totalCount) const override;
    Budget<CircleSize> getDifferentSizeCounts(int totalCount) const override;

    SHAPE_FORM_TYPE shown_;
};

class CircleSizeAndFormCountRule : public CircleTypeInfoMatchCountMatchOperatorCombination {
public:
    using CircleTypeInfoMatchCountMatchOperatorCombination::CircleTypeInfoMatchCountMatchOperatorCombination;

private:
    Budget<SHAPE_FORM_TYPE> getDifferentCounts(int totalCount) const override;
    Budget<CircleSize> getDifferentSizeCounts(int totalCount) const override;
};

} // namespace bristlow
