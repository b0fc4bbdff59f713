// For the rules that count pictures with less than, more than or exactly so much of something.
#pragma once

#include "rules/visual/budgeted_fill.h"
#include "rules/visual/picture_count_operator.h"

namespace bristlow {

constexpr NUMBER_STATUS relationOf(int value, int reference)
{
    if (value == reference)
        return NUMBER_STATUS::EQUAL_TO;
    return value < reference ? NUMBER_STATUS::LESS_THAN : NUMBER_STATUS::GREATER_THAN;
}

/// `share` of the items get the counted relation. Only a rule that counts equal items has any.
Budget<NUMBER_STATUS> drawComparisonBudget(NUMBER_STATUS counted, int share, int totalCount);

/// Counts the pictures whose `measureOf(picture)` has this relation to the number parameter.
/// A measure may be optional: a picture without one never counts.
template <class Content, auto measureOf>
class ComparisonCountOperator : public PictureCountOperator<Content> {
public:
    using Picture = typename PictureCountOperator<Content>::Picture;

    explicit ComparisonCountOperator(NUMBER_STATUS counted) : counted_(counted) {}

    NUMBER_STATUS counted() const { return counted_; }

    int countOf(const Picture& picture, const Parameter& parameter) const override
    {
        const std::optional<int> measure = std::invoke(measureOf, picture);
        const std::optional<int> reference = numberIn(parameter);
        return measure && reference && relationOf(*measure, *reference) == counted_;
    }

private:
    NUMBER_STATUS counted_;
};

/// One of such a counter's three forms.
template <class Counter, NUMBER_STATUS COUNTED>
struct Comparing : Counter {
    Comparing() : Counter(COUNTED) {}
};

} // namespace bristlow
