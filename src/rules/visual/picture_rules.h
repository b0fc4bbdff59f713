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

/// How a planted line's direction is drawn: by the weighted chance, which runs up 51 times in 101, or by an even coin.
enum class DirectionCoin { WEIGHTED, EVEN };

/// Whether a block of the planted line draws a step like any other block before it takes its own.
enum class LineSteps { TAKEN, DRAWN_AND_REPLACED };

/// Where another block's drawn step is counted from: the ladder's foot, or the line's first block whichever way it
/// runs.
enum class OtherSteps { FROM_FOOT, ALONG_LINE };

/// In one colour: a line runs up or down a ladder of contents, and every other block takes any of its steps.
class PlantedOrderRule : public OperatorCombination {
public:
    explicit PlantedOrderRule(const RuleTraits& traits, DirectionCoin coin = DirectionCoin::WEIGHTED,
                              LineSteps lineSteps = LineSteps::TAKEN, OtherSteps otherSteps = OtherSteps::FROM_FOOT)
        : OperatorCombination(1, 1), traits_(traits), coin_(coin), lineSteps_(lineSteps), otherSteps_(otherSteps)
    {
    }

    RuleTraits traits() const final { return traits_; }

protected:
    /// Makes a new content for a step from 0 to the line's length less one. The steps must be strictly ordered.
    using Ladder = std::function<ContentPtr(int step)>;

    /// What the whole grid shares, drawn after its colour and before the line's place.
    virtual void drawGridLook() {}
    virtual Ladder drawLadder(int length) const = 0;

private:
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) final;
    bool drawRunsUp() const;

    RuleTraits traits_;
    DirectionCoin coin_;
    LineSteps lineSteps_;
    OtherSteps otherSteps_;
};

} // namespace bristlow
