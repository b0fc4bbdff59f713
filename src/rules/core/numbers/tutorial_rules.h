// The tutorial's fixed grids. Each sets its own colours, and throws std::invalid_argument when asked for another size.
#pragma once

#include "rules/core/numbers/empty_block_count_rules.h"
#include "rules/core/numbers/result_rule.h"

namespace bristlow {

/// The middle row adds up to 3.
class Tutorial_3x3_ResultMatchOperatorCombination : public ResultMatchOperatorCombination {
public:
    Tutorial_3x3_ResultMatchOperatorCombination() : ResultMatchOperatorCombination(1, 1) {}

protected:
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override;
};

/// Any line may be its answer.
class Tutorial_3x3_Sample_ResultMatchOperatorCombination : public ResultMatchOperatorCombination {
public:
    Tutorial_3x3_Sample_ResultMatchOperatorCombination() : ResultMatchOperatorCombination(1, 1) {}

protected:
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override;
};

/// From the right, the last row gives 3 in one colour and -3 in the other.
class Tutorial_4x4_ResultMatchOperatorCombination : public ResultMatchOperatorCombination {
public:
    Tutorial_4x4_ResultMatchOperatorCombination() : ResultMatchOperatorCombination(2, 2) {}

protected:
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override;
};

/// The last row has two blanks.
class Tutorial_3x3_EmptyBlocksCountMatchOperatorCombination : public EmptyBlocksCountMatchOperatorCombination {
public:
    Tutorial_3x3_EmptyBlocksCountMatchOperatorCombination() : EmptyBlocksCountMatchOperatorCombination(1, 1) {}

protected:
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override;
};

/// The last column has a blank in each colour.
class Tutorial_3x3_EmptyBlocksCountMatchOperatorCombination_II : public EmptyBlocksCountMatchOperatorCombination {
public:
    Tutorial_3x3_EmptyBlocksCountMatchOperatorCombination_II() : EmptyBlocksCountMatchOperatorCombination(2, 2) {}

protected:
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override;
};

} // namespace bristlow
