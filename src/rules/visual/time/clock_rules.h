// The rules about dials that run or stand still.
#pragma once

#include "rules/visual/picture_rules.h"
#include "rules/visual/time/clock_operators.h"

namespace bristlow {

/// Count the clocks that are running, running one way, or stopped.
class MovingClocksRule : public PictureCountRule {
public:
    MovingClocksRule(int gridStyles, int resultStyles, std::string_view id, CLOCK_ANIMATION_STATUS counted);

private:
    RuleSentence sentence() const override;
    Parameters parameters() const override { return {numberParameter(counted_)}; }
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

    CLOCK_ANIMATION_STATUS counted_;
};

/// Find the one clock that runs much faster, or much slower, than the rest. Always in one colour.
class ClockSpeedRule : public OperatorCombination {
public:
    ClockSpeedRule(int gridStyles, int resultStyles, std::string_view id, CLOCK_ANIMATION_TIME_STATUS wanted);

    RuleTraits traits() const override;

private:
    bool wantsFastest() const { return wanted_ == CLOCK_ANIMATION_TIME_STATUS::FASTEST; }
    RuleSentence sentence() const override;
    Parameters parameters() const override { return {numberParameter(wanted_)}; }
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override;

    std::string_view id_;
    CLOCK_ANIMATION_TIME_STATUS wanted_;
};

} // namespace bristlow
