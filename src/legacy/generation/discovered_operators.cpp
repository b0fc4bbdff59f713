/*
 * Turns the change-up table into built rules with a discovery level and works out which are due.
 * Nothing is stored about discovery itself: a rule counts as discovered once its usage count is
 * above zero, so the answers change as the player goes on. The list is filled in onCreate, and is
 * empty before that.
 */
#include "legacy/generation/discovered_operators.h"

#include "legacy/generation/change_up_rules.h"
#include "legacy/generation/grid_creation_combinations_decider.h"
#include "rules/catalogue/rule_catalogue.h"

namespace bristlow::legacy {
namespace {

constexpr int FIRST_LEVEL = GridCreationCombinationsDecider::MIN_LEVEL_NUM_TO_SHOW_CHANGEUP_OPERATOR_COMBINATIONS;

} // namespace

// Appends without clearing, so it must run once per object. Every identifier in the table has to
// be in the catalogue, since the lookup result is used at once.
void DiscoveredOperators::onCreate()
{
    currentDiscoveredOperators = this;
    for (const ChangeUpRule& rule : changeUpRules())
        allDiscoverableOperatorCombinations_.push_back(
            {findRuleById(rule.id)->build({.gridStyles = 0, .resultStyles = 0}),
             FIRST_LEVEL + rule.levelsUntilDiscovery});
}

// With the first level at 1 and a last offset of 4, this is level 5.
int DiscoveredOperators::getMaxLevelOnWhichOperatorsCanBeDiscovered()
{
    return FIRST_LEVEL + changeUpRules().back().levelsUntilDiscovery;
}

int DiscoveredOperators::getLevelNumOnWhichToDiscover(const DiscoveryOperatorWrapper& wrapper,
                                                      DifficultyLevel difficultyLevel)
{
    // Outside the default difficulty, 0 puts no rule behind a level.
    return difficultyLevel == DifficultyLevel::DEFAULT ? std::max(FIRST_LEVEL, wrapper.hardLevelNumOnWhichToDiscover)
                                                       : 0;
}

bool DiscoveredOperators::isOperatorCombinationDiscovered(const OperatorCombination& opCombo)
{
    return getOperatorResultTotalUsageCount(opCombo.traits().id) > 0;
}

bool DiscoveredOperators::isOperatorDiscoverable(const OperatorCombination& opCombo) const
{
    return std::ranges::any_of(allDiscoverableOperatorCombinations_, [&](const DiscoveryOperatorWrapper& entry) {
        // Compares through the planner's own test, not by pointer, because the entries here are
        // separate objects built without styles.
        return GridCreationCombinationsDecider::isSameOperatorCombination(entry.operatorCombination.get(), &opCombo);
    });
}

int DiscoveredOperators::getDiscoveredOperatorCombinationsCount() const
{
    return static_cast<int>(
        std::ranges::count_if(allDiscoverableOperatorCombinations_, [](const DiscoveryOperatorWrapper& entry) {
            return isOperatorCombinationDiscovered(*entry.operatorCombination);
        }));
}

// Keeps the table's order, which matters because the planner introduces the first entry. A rule
// stays in the result on later levels until its usage count rises.
std::vector<RulePtr> DiscoveredOperators::getNewlyDiscoveredOperatorCombinations(int currentLevelNum,
                                                                                 DifficultyLevel difficultyLevel) const
{
    if (difficultyLevel != DifficultyLevel::DEFAULT)
        return {};
    std::vector<RulePtr> due;
    for (const DiscoveryOperatorWrapper& entry : allDiscoverableOperatorCombinations_)
        if (getLevelNumOnWhichToDiscover(entry, difficultyLevel) <= currentLevelNum &&
            !isOperatorCombinationDiscovered(*entry.operatorCombination))
            due.push_back(entry.operatorCombination);
    return due;
}

} // namespace bristlow::legacy
