// A rule over a grid that the test writes out.
#pragma once

#include "rules/core/operator_combination.h"
#include "rules/core/operators/numeric_operators.h"

namespace bristlow {

/// A number in a colour; blue unless said otherwise.
struct FixedCell {
    // Left implicit so that a grid can be written with plain numbers beside coloured ones, as in
    // {0, red(2)}.
    FixedCell(int value, GridStyleId styleId = GridStyleId::BLUE) : number(value), style(styleId) {}

    int number;
    GridStyleId style;
};

inline FixedCell red(int number)
{
    return {number, GridStyleId::RED};
}

// Needs at least one row, and no row shorter than the first, whose length sets the number of
// columns.
inline GridBlockMatrix gridOf(const std::vector<std::vector<FixedCell>>& rows)
{
    GridBlockMatrix grid(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) {
            const FixedCell& cell = rows[row][column];
            grid.at(row, column) = {row, column, numberContent(cell.number), GridStyles::getGridStyleForId(cell.style)};
        }
    }
    return grid;
}

/// Adds up every line, until the test gives it other chains.
class FixedRule : public OperatorCombination {
public:
    FixedRule(GridBlockMatrix blocks, Swipe line, int resultStyles = 3)
        : OperatorCombination(1, resultStyles), blocks_(std::move(blocks)), line_(line)
    {
        useChain(PlusOperator{});
    }
    using OperatorCombination::useChain;

    // Open to the tests, which change it after construction; traits() hands out the present value
    // at each call.
    RuleTraits ownTraits{"FIXED_ID"};
    RuleSentence wording{"fixed", {"The ", highlight("Sum")}};

    RuleTraits traits() const override { return ownTraits; }
    // Can be called again after a chain or a limit has changed, to read the targets afresh. The
    // grid is the same each time, because generateInfoWrapper ignores its arguments and lays out
    // blocks_ with line_ as the answer.
    void build()
    {
        auto theme = std::make_shared<GridStyleInfo>();
        theme->oneColorStyles = {GridStyles::getDefaultGridStyle()};
        generateGridBlockInfoObjects(blocks_.rows(), blocks_.columns(), nullptr, theme);
    }

private:
    RuleSentence sentence() const override { return wording; }
    Puzzle generateInfoWrapper(int, int, const Styles&) override { return puzzleOf(blocks_, line_); }

    GridBlockMatrix blocks_;
    Swipe line_;
};

} // namespace bristlow
