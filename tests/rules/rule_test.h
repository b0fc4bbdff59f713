// A fixture that holds a rule's verdicts against a recount written in the test, over every line of many grids.
#pragma once

#include "support/fixtures.h"
#include "workbench/rules/sample_grids.h"

namespace bristlow {

class RuleTest : public GameTest {
protected:
    /// Whether a line, in swipe order, does what the sentence asks.
    using Verdict = std::function<bool(const Blocks& line, const OperatorCombination& rule)>;
    /// The number that one colour's blocks, in swipe order, come to.
    using GroupCount = std::function<int(const Blocks& group, const OperatorCombination& rule)>;

    /// Builds grids of the rule in every size, kind and colour count. Stops at the first failure.
    static void forEachGrid(std::string_view className, const std::function<void(OperatorCombination&)>& check);

    /// Takes care of the row-only and column-only kinds.
    static void expectVerdicts(std::string_view className, const Verdict& isRight);
    /// A line is right when it holds every target's colour, and that colour comes to the target's number.
    static void expectCountPerColor(std::string_view className, const GroupCount& count);
    /// The same, where a colour comes to the sum over its blocks.
    static void expectCountPerBlock(std::string_view className, const std::function<int(const GridBlockInfo&)>& count);

    /// What the player reads, without the swipe instruction.
    static std::string wordingOf(const OperatorCombination& rule);
    /// The first number in that wording.
    static int numberInWording(const OperatorCombination& rule);
};

} // namespace bristlow
