// Contents that hold one integer, shown as a number or as the word it stands for.
#pragma once

#include "engine/core/handle.h"
#include "grid/model/grid_block_info.h"

#include <limits>
#include <string>

namespace bristlow {

class NumericTextContentGridBlock;

/// The number of a blank block.
inline constexpr int EMPTY_BLOCK_NUMBER = std::numeric_limits<int>::min();

class NumericIntGridBlockContentInfo : public BaseGridBlockContentInfo {
public:
    explicit NumericIntGridBlockContentInfo(int number) : gridContentNumber(number) {}

    int gridContentNumber;
    /// The text of the latest drawing.
    Handle<NumericTextContentGridBlock> textContentGridBlock;

    /// Any member of the family with the same number.
    bool Equals(const BaseGridBlockContentInfo& other) const override;
    void addGridBlockContentUIElements(Node& parentContentContainer, const GridStyle& gridStyle) override;
    /// Rich text.
    virtual std::string getTextBasedOnNumericContent() const;

protected:
    /// Where the text stands in the block's content area, unless it must leave room for a colour-blind symbol.
    virtual Anchors textAnchors() const;
};

/// A target in the rule display.
class NumericIntResultGridBlockContentInfo : public NumericIntGridBlockContentInfo {
public:
    using NumericIntGridBlockContentInfo::NumericIntGridBlockContentInfo;

protected:
    Anchors textAnchors() const override;
};

/// 0 is ascending, 1 descending.
class AscDescResultGridBlockContentInfo : public NumericIntResultGridBlockContentInfo {
public:
    using NumericIntResultGridBlockContentInfo::NumericIntResultGridBlockContentInfo;
    std::string getTextBasedOnNumericContent() const override;
};

/// 1 is odd, 4 even.
class OddEvenResultGridBlockContentInfo : public NumericIntResultGridBlockContentInfo {
public:
    using NumericIntResultGridBlockContentInfo::NumericIntResultGridBlockContentInfo;
    std::string getTextBasedOnNumericContent() const override;
};

/// 0 is alphabetical, 1 reverse alphabetical.
class AlphaReverseOrderResultGridBlockContentInfo : public NumericIntResultGridBlockContentInfo {
public:
    using NumericIntResultGridBlockContentInfo::NumericIntResultGridBlockContentInfo;
    std::string getTextBasedOnNumericContent() const override;

protected:
    Anchors textAnchors() const override;
};

/// 1 is Monday.
class DayTextGridBlockContentInfo : public NumericIntGridBlockContentInfo {
public:
    using NumericIntGridBlockContentInfo::NumericIntGridBlockContentInfo;
    std::string getTextBasedOnNumericContent() const override;
};

/// 1 is January.
class MonthTextGridBlockContentInfo : public NumericIntGridBlockContentInfo {
public:
    using NumericIntGridBlockContentInfo::NumericIntGridBlockContentInfo;
    std::string getTextBasedOnNumericContent() const override;
};

inline ContentPtr numberContent(int number)
{
    return std::make_shared<NumericIntGridBlockContentInfo>(number);
}

/// EMPTY_BLOCK_NUMBER for a blank block, and for one that holds no number.
inline int numberOf(const GridBlockInfo& block)
{
    const auto* content = block.contentAs<NumericIntGridBlockContentInfo>();
    return content ? content->gridContentNumber : EMPTY_BLOCK_NUMBER;
}

} // namespace bristlow
