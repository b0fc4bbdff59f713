// Recounts for the rules whose blocks hold circles or polygons.
#pragma once

#include "engine/core/random.h"
#include "grid/contents/shape_contents.h"
#include "rules/rule_test.h"

#include <set>

namespace bristlow {

/// The line that a count rule takes its targets from: a way among all three, then its row or column.
inline std::string drawLineTaken(int side)
{
    // The upper bound of a draw is left out, so the way is 0, 1 or 2 and the row or column runs
    // from 0 to side - 1. The way must leave the random stream first, or a replay from the same
    // seed names another line.
    const auto way = static_cast<SwipeDirection>(Random::range(0, 3));
    return Swipe{way, Random::range(0, side)}.name();
}

/// Each kind still owed is as likely as the others, in the order offered.
template <class Kind>
Kind spendOneOf(std::vector<std::pair<Kind, int>>& owed)
{
    // Spent kinds go before the draw, so the index falls only among kinds still owed: counts of 2,
    // 0 and 1 leave two entries and a draw of 0 or 1. A kind that reaches 0 below stays listed
    // until the next call. At least one count must be above 0 on entry, as an empty list has
    // nothing to pick.
    std::erase_if(owed, [](const auto& kind) { return kind.second <= 0; });
    auto& [kind, count] = owed.at(Random::range(0, static_cast<int>(owed.size())));
    --count;
    return kind;
}

class ShapeRuleTest : public RuleTest {
protected:
    using Shapes = std::vector<CircularShapeInfo>;
    using Measure = std::function<int(const GridBlockInfo&)>;

    static Shapes shapesIn(const GridBlockInfo& block)
    {
        Shapes shapes;
        // Flattens the nests into one list, so a circle inside another counts as a shape of its
        // own.
        for (const auto& nest : block.contentAs<CircularShapeGridBlockContentInfo>()->gridBlockContentCreationInfo)
            std::ranges::copy(nest.concentricCirclesShapeInfo, std::back_inserter(shapes));
        return shapes;
    }

    template <class Test>
    static Measure shapesThat(Test passes)
    {
        // The test is captured by value, so the measure may outlive the call that made it.
        return [=](const GridBlockInfo& block) { return std::ranges::count_if(shapesIn(block), passes); };
    }

    template <class Range>
    static int sumOver(const Range& blocks, const Measure& measure)
    {
        int sum = 0;
        for (const GridBlockInfo& block : blocks)
            sum += measure(block);
        return sum;
    }

    static void expectWording(std::string_view className, const std::string& wording)
    {
        // The whole sentence is compared on each grid visited, so this fits only rules whose
        // wording stays the same from grid to grid.
        forEachGrid(className, [&](OperatorCombination& rule) { EXPECT_EQ(wordingOf(rule), wording); });
    }

    static void expectCountRule(std::string_view className, const std::string& wording, const Measure& count)
    {
        expectWording(className, wording);
        expectCountPerBlock(className, count);
    }

    static void expectOrderRule(std::string_view className, const std::string& wording, const Measure& measure)
    {
        expectWording(className, wording);
        expectVerdicts(className, [&](const Blocks& line, const OperatorCombination& rule) {
            const int target = numberOf(rule.targets().front());
            EXPECT_THAT(target, testing::AnyOf(codeOf(NUMBERS_ORDER::ASCENDING), codeOf(NUMBERS_ORDER::DESCENDING)));
            // The sign turns a descending line into a rising one, so a single comparison serves
            // both orders.
            const int sign = target == codeOf(NUMBERS_ORDER::ASCENDING) ? 1 : -1;
            // Looks for the first neighbours that fail to rise strictly. Descending over 5, 3, 3
            // gives 2 and then 0, so the equal pair breaks the order and the line is expected to
            // lose.
            return std::ranges::adjacent_find(line, [&](const GridBlockInfo& block, const GridBlockInfo& next) {
                       return sign * (measure(next) - measure(block)) <= 0;
                   }) == line.end();
        });
    }

    static RulePtr gridOf(std::string_view className, int size)
    {
        return sampleGrid(*findRuleByClassName(className), {size, {}}).operatorCombination;
    }

    /// What whole grids of this size come to, over many of them.
    static std::set<int> gridTotals(std::string_view className, int size, const Measure& count)
    {
        std::set<int> totals;
        // Each round builds a fresh grid, and the set keeps only the different totals, so a caller
        // sees their spread and not how often each came up.
        for (int round = 0; round < 60; ++round)
            totals.insert(sumOver(gridOf(className, size)->grid(), count));
        return totals;
    }
};

} // namespace bristlow
