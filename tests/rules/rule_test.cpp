/*
 * Shared checks that hold a rule to a second, independent statement of what it means. forEachGrid
 * samples grids for each variant of a catalogue entry, expectVerdicts tries the possible swipes on
 * them, and the two counting checks build their verdict on top of it.
 */
#include "rules/rule_test.h"

#include "engine/text/label.h"

#include <numeric>

namespace bristlow {

void RuleTest::forEachGrid(std::string_view className, const std::function<void(OperatorCombination&)>& check)
{
    constexpr int GRIDS_PER_VARIANT = 3;
    const CatalogueEntry* entry = findRuleByClassName(className);
    ASSERT_NE(entry, nullptr) << className << " is not in the catalogue";
    for (const GridVariant& variant : variantsOf(*entry)) {
        // After a failure this condition stays false, so the remaining variants build no grids
        // either.
        for (int round = 0; round < GRIDS_PER_VARIANT && !HasFailure(); ++round) {
            SCOPED_TRACE(fmt::format("{}, size {}, {} colours", className, variant.size, variant.options.gridStyles));
            // The sampled grid is a temporary that lives until this call ends, so check must not
            // keep a reference to the rule.
            check(*sampleGrid(*entry, variant).operatorCombination);
        }
    }
}

void RuleTest::expectVerdicts(std::string_view className, const Verdict& isRight)
{
    forEachGrid(className, [&](OperatorCombination& rule) {
        for (const Swipe& swipe : possibleSwipes(rule.grid())) {
            const RuleKind forbidding = swipe.correctRowNum() ? RuleKind::COLUMN_ONLY : RuleKind::ROW_ONLY;
            // A swipe in the forbidden direction is expected to lose even where isRight would
            // accept its blocks.
            const bool expected =
                rule.getOperatorCombinationType() != forbidding && isRight(swipe.blocksOf(rule.grid()), rule);
            ASSERT_EQ(rule.isMatchConditionAchieved(swipe), expected) << swipe.name() << ": " << wordingOf(rule);
        }
    });
}

void RuleTest::expectCountPerColor(std::string_view className, const GroupCount& count)
{
    expectVerdicts(className, [&](const Blocks& line, const OperatorCombination& rule) {
        return std::ranges::all_of(rule.targets(), [&](const GridBlockInfo& target) {
            Blocks group = line;
            std::erase_if(group, [&](const GridBlockInfo& block) { return block.gridStyle != target.gridStyle; });
            // Every target colour must be met. With targets of red 2 and blue 1, a line without
            // blue fails before count is called.
            return !group.empty() && count(group, rule) == numberOf(target);
        });
    });
}

void RuleTest::expectCountPerBlock(std::string_view className, const std::function<int(const GridBlockInfo&)>& count)
{
    expectCountPerColor(className, [&](const Blocks& group, const OperatorCombination&) {
        return std::transform_reduce(group.begin(), group.end(), 0, std::plus{}, count);
    });
}

std::string RuleTest::wordingOf(const OperatorCombination& rule)
{
    const std::string text = plainTextOf(rule.getRuleText());
    // Drops the first line. Without a line break, find gives npos, and adding 1 wraps to 0, so the
    // whole text is kept.
    return text.substr(text.find('\n') + 1);
}

int RuleTest::numberInWording(const OperatorCombination& rule)
{
    const std::string wording = wordingOf(rule);
    // Reads the first run of digits and no sign before it. A wording without digits makes substr
    // throw std::out_of_range.
    return std::stoi(wording.substr(wording.find_first_of("0123456789")));
}

} // namespace bristlow
