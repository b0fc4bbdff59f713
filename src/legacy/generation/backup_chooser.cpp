/*
 * Picks a rule for a grid and builds it. Rules due for discovery come first, then a draw among
 * those usable at the level, and then one among the whole schedule. Each pick is noted twice: by
 * level, so that a discovery isn't offered again in the same level, and as a running count that
 * weighs later draws. Everything starts from getPossibleOperatorCombinationWrappers, which is
 * empty here, so a subclass has to override it before a rule can come out.
 */
#include "legacy/generation/backup_chooser.h"

#include "engine/core/random.h"
#include "generation/choosers/rule_factory.h"
#include "legacy/generation/rule_drawing.h"
#include "rules/core/numbers/digit_count_rules.h"
#include "rules/core/numbers/empty_block_count_rules.h"
#include "rules/core/numbers/multiples_rules.h"
#include "rules/core/numbers/number_match_rule.h"
#include "rules/core/numbers/odd_even_pattern_rule.h"
#include "rules/core/numbers/result_property_rules.h"
#include "rules/core/numbers/result_rule.h"
#include "rules/core/numbers/sign_count_rules.h"
#include "rules/visual/circles/circle_rule_ids.h"

namespace bristlow::legacy {
namespace {

using Backup = Numbers_I_WorldGridCreationCombinationsDecider_Backup;

/// Those before the comparisons in the table, whose building draws no number to compare.
constexpr std::string_view RULES_BEFORE_THE_COMPARISONS[]{
    ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID,
    NUMBER_MATCH_OPERATOR_COMBINATION_ID,
    EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
    DIGIT_COUNT_MATCH_OPERATOR_COMBINATION_ID,
    MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID,
    POSITIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
    NON_MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID,
    NON_EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
    NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
};

/// Drawn afresh for each wider range that the level has reached.
int drawNumberToCompareStepByStep(int levelNum)
{
    constexpr int FIRST_WIDER_LEVEL = 5;
    constexpr int SECOND_WIDER_LEVEL = 11;
    // Each draw replaces the one before: level 4 draws once, level 7 twice and level 12 three
    // times, and the last one counts. Skipping the earlier draws would shift the random numbers
    // that follow.
    int number = drawNumberToCompare(1);
    if (levelNum >= FIRST_WIDER_LEVEL)
        number = drawNumberToCompare(FIRST_WIDER_LEVEL);
    if (levelNum >= SECOND_WIDER_LEVEL)
        number = drawNumberToCompare(SECOND_WIDER_LEVEL);
    return number;
}

// These are refused when building, so picking one gives a null rule.
constexpr std::string_view ARITHMETIC_RULES[]{
    RESULT_MATCH_OPERATOR_COMBINATION_ID,
    ODD_EVEN_RESULT_MATCH_OPERATOR_COMBINATION_ID,
    FIRST_DIGIT_RESULT_ODD_EVEN_MATCH_OPERATOR_COMBINATION_ID,
    FIRST_DIGIT_RESULT_MATCH_OPERATOR_COMBINATION_ID,
    LAST_DIGIT_RESULT_MATCH_OPERATOR_COMBINATION_ID,
};

} // namespace

RulePtr Backup::getOperatorCombination(const GridRequest& request, const GridDraft& draft)
{
    const int level = request.currentLevelNum;
    // A discovery isn't drawn by chance: the first one due in schedule order is taken, and its
    // kind is fixed.
    if (const RuleSchedule due = getOperatorCombinationWrappersToDiscoverInLevel(level); !due.empty())
        return use(due.front(), RuleKind::ROW_OR_COLUMN, level, draft);

    RuleSchedule entries = getOperatorCombinationWrappersToUseForLevel(
        level, request.useOnlyDiscoveredIfNoUndiscoveredExists, request.ignoreMinLevelAfterDiscovery);
    // When the filters leave nothing, the whole schedule is used, including rules that are too
    // early or not discovered.
    if (entries.empty())
        entries = getPossibleOperatorCombinationWrappers();
    if (entries.empty())
        return nullptr;
    const ScheduleEntry& drawn = entries.at(selectRandomIndex(entries));
    return use(drawn, getOperatorCombinationRowColumnType(true, true), level, draft);
}

RulePtr Backup::use(const ScheduleEntry& entry, RuleKind kind, int levelNum, const GridDraft& draft)
{
    // Noted before building, so a rule that comes out null still counts as picked and isn't due
    // again in this level. Both containers hold views, so the text of the identifiers must outlive
    // this object.
    probabilityMatrix_.insert(entry.operatorCombinationId);
    operatorsUsedInlevel_.emplace(levelNum, entry.operatorCombinationId);

    RulePtr rule = instantiateOperatorCombinationUsingId(entry, levelNum,
                                                         {kind, draft.maxColorStylesToUse, draft.maxResultColorStyles});
    // The number generator is fitted to the finished rule, so this is skipped when there is none.
    if (rule)
        fixNumberGeneratorBasedOnOperatorCombination(levelNum, *rule, draft.numberGenerator);
    return rule;
}

RuleSchedule Backup::getOperatorCombinationWrappersToDiscoverInLevel(int currentLevelNum) const
{
    RuleSchedule due = getPossibleOperatorCombinationWrappers();
    std::erase_if(due, [&](const ScheduleEntry& entry) {
        // A rule stays due after its level has passed. One to discover at level 3 is still due at
        // level 5; once used there it is left out for the rest of level 5, and comes back at level
        // 6 if it is still not discovered.
        return currentLevelNum < entry.levelOnWhichToDiscover || entry.isOperatorCombinationDiscovered() ||
               operatorsUsedInlevel_.contains({currentLevelNum, entry.operatorCombinationId});
    });
    return due;
}

RuleSchedule Backup::getOperatorCombinationWrappersToUseForLevel(int currentLevelNum, bool useOnlyDiscovered,
                                                                 bool ignoreMinLevelAfterDiscovery) const
{
    RuleSchedule usable = getPossibleOperatorCombinationWrappers();
    std::erase_if(usable, [&](const ScheduleEntry& entry) {
        // A rule with a minimum of 8 is dropped at level 6, unless the minimum is ignored. The
        // minimum is applied to undiscovered rules too.
        const bool isTooEarly =
            !ignoreMinLevelAfterDiscovery && currentLevelNum < entry.minLevelOnWhichToUseAfterDiscovery;
        return isTooEarly || (useOnlyDiscovered && !entry.isOperatorCombinationDiscovered());
    });
    return usable;
}

int Backup::selectRandomIndex(const RuleSchedule& possibleCombinations) const
{
    // Counts stand in the same order as the entries, so the index drawn from them fits the list.
    // Picks of A, A and C give 2, 0 and 1 for A, B and C.
    std::vector<int> timesPicked;
    for (const ScheduleEntry& entry : possibleCombinations)
        timesPicked.push_back(static_cast<int>(probabilityMatrix_.count(entry.operatorCombinationId)));
    return timesPicked.empty() ? 0 : drawFavouringUnpicked(timesPicked);
}

RulePtr Backup::instantiateOperatorCombinationUsingId(const ScheduleEntry& entry, int currentLevelNum,
                                                      const RuleOptions& options) const
{
    const std::string_view id = entry.operatorCombinationId;
    const bool drawsNumber = std::ranges::count(RULES_BEFORE_THE_COMPARISONS, id) == 0;
    // Drawn before the arithmetic rules are refused, so even a refused rule uses up random
    // numbers. Moving the refusal up would change every later draw.
    const int numberToCompare = drawsNumber ? drawNumberToCompareStepByStep(currentLevelNum) : 0;
    // Refused by identifier, whatever the level or options.
    if (std::ranges::count(ARITHMETIC_RULES, id) > 0)
        return nullptr;
    // The one rule that does not start with its first variant.
    if (id == DIFFICULT_OUTER_INNER_CIRCLE_INFO_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID)
        return Random::pick(findRulesById(id))->build(options);
    return buildRuleComparingWith(numberToCompare, id, options);
}

} // namespace bristlow::legacy
