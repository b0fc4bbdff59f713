// The two bases of the picture rules. They take their traits as an argument, so that one class can serve a family.
#pragma once

#include "rules/core/grid_filling.h"

namespace bristlow {

/// Counts something in a random line.
class PictureCountRule : public RandomLineOperatorCombination {
public:
    PictureCountRule(int gridStyles, int resultStyles, const RuleTraits& traits)
        : RandomLineOperatorCombination(gridStyles, resultStyles), traits_(traits)
    {
    }

    RuleTraits traits() const final { return traits_; }

private:
    RuleTraits traits_;
};

/// In one colour: a line runs up or down a ladder of contents, and every other block takes any of its steps.
class PlantedOrderRule : public OperatorCombination {
public:
    explicit PlantedOrderRule(const RuleTraits& traits) : OperatorCombination(1, 1), traits_(traits) {}

    RuleTraits traits() const final { return traits_; }

protected:
    /// Makes a new content for a step from 0 to the line's length less one. The steps must be strictly ordered.
    using Ladder = std::function<ContentPtr(int step)>;

    virtual Ladder drawLadder(int length) const = 0;

private:
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) final;

    RuleTraits traits_;
};

} // namespace bristlow
