// The rules about times of day.
#pragma once

#include "rules/visual/picture_rules.h"
#include "rules/visual/time/clock_operators.h"
#include "rules/visual/time/random_times.h"

namespace bristlow {

/// Count the times before, or after, midday.
class HalfOfDayRule : public PictureCountRule {
public:
    HalfOfDayRule(int gridStyles, int resultStyles, std::string_view id, TIME_AM_PM counted);

private:
    RuleSentence sentence() const override;
    Parameters parameters() const override { return {numberParameter(counted_)}; }
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

    TIME_AM_PM counted_;
};

/// Count the times that a clock can show, or those that it cannot, such as 07:65.
class TimeValidityRule : public PictureCountRule {
public:
    TimeValidityRule(int gridStyles, int resultStyles, std::string_view id, TIME_VALIDATION_STATUS counted);

private:
    RuleSentence sentence() const override;
    Parameters parameters() const override { return {numberParameter(counted_)}; }
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

    TIME_VALIDATION_STATUS counted_;
};

/// Count the times before, after or at the one in the sentence.
class TimeComparisonRule : public PictureCountRule {
public:
    TimeComparisonRule(int gridStyles, int resultStyles, std::string_view id,
                       const TimeComparisonCountOperator& counter);

private:
    RuleSentence sentence() const override;
    Parameters parameters() const override { return {numberParameter(minutesToCompare())}; }
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

    /// Drawn when first needed, and kept for the rule's life.
    int minutesToCompare() const;

    NUMBER_STATUS counted_;
    mutable std::optional<int> minutesToCompare_;
};

/// Find times in chronological order. A grid shows them all as text, or all on dials.
class AscDescTimeMatchOperatorCombination : public PlantedOrderRule {
public:
    AscDescTimeMatchOperatorCombination(int gridStyles, int resultStyles);

private:
    RuleSentence sentence() const override;
    void drawGridLook() override;
    Ladder drawLadder(int length) const override;

    CLOCK_STYLE clocksStyle_ = CLOCK_STYLE::TEXT_ONLY;
};

} // namespace bristlow
