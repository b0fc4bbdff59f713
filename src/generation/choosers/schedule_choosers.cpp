/*
 * Chooses the rule for a grid by trying sources in a fixed order: a forced test rule, a rule due
 * for discovery, a weighted draw, and last the arithmetic rule. A null from scheduledRule is what
 * leads to the arithmetic rule. pick records its choices, and those records decide which rules are
 * still due in a level and how heavily each one weighs in later draws. Themed worlds replace only
 * the step that lists the candidates for the draw.
 */
#include "generation/choosers/schedule_choosers.h"

#include "engine/core/random.h"
#include "foundation/developer/test_op_combo.h"
#include "generation/choosers/rule_factory.h"
#include "rules/core/generators/number_generator_factories.h"

namespace bristlow {
namespace {

constexpr int DRAW_EVERY = 4;
constexpr int OPERATOR_SWITCH_LEVEL = 15;
// A rule not yet picked by this chooser is twice as likely to be drawn as one that has been.
constexpr int NEVER_PICKED_WEIGHT = 40;
constexpr int PICKED_WEIGHT = 20;

} // namespace

// The records of picked rules hold pointers to elements of wrappers_, so the list must not grow,
// shrink or be reordered once picking has begun.
BasicWorldGridCreationCombinationsDecider::BasicWorldGridCreationCombinationsDecider(const std::string& worldId,
                                                                                     RuleSchedule wrappers)
    : WorldGridCreationCombinationsDecider(worldId), wrappers_(std::move(wrappers))
{
}

NumberGeneratorPtr BasicWorldGridCreationCombinationsDecider::getNumberGeneratorForResultMatching(int levelNum)
{
    // The namespace is needed: the bare name would find this method again and recurse without end.
    return bristlow::getNumberGeneratorForResultMatching(levelNum);
}

RulePtr BasicWorldGridCreationCombinationsDecider::getOperatorCombination(const GridRequest& request,
                                                                          const GridDraft& draft)
{
    RulePtr rule = scheduledRule(request, draft);
    if (!rule)
        rule = getStandardOperatorCombination(request.currentLevelNum, draft.maxColorStylesToUse,
                                              draft.maxResultColorStyles, OPERATOR_SWITCH_LEVEL);
    // This has to wait until the rule is settled, because the rule decides which numbers the
    // generator must supply. It applies to scheduled and arithmetic rules alike.
    fixNumberGeneratorBasedOnOperatorCombination(request.currentLevelNum, *rule, draft.numberGenerator);
    return rule;
}

RulePtr BasicWorldGridCreationCombinationsDecider::scheduledRule(const GridRequest& request, const GridDraft& draft)
{
    const int level = request.currentLevelNum;
    const auto forced = TestOpCombo::currentTestOpCombo;
    // An index outside this world's schedule is ignored, and the normal choice goes on.
    if (forced && forced->opcomboIdNum >= 0 && forced->opcomboIdNum < std::ssize(wrappers_))
        return pick(wrappers_[forced->opcomboIdNum], level,
                    {getOperatorCombinationRowColumnType(forced->isRowOnly, forced->isColumnOnly),
                     forced->maxStylesToUseInGrid, forced->maxStylesToUseInRuleResult});

    // A new rule can be swiped either way, so that there is only one thing to learn.
    RuleOptions options{RuleKind::ROW_OR_COLUMN, draft.maxColorStylesToUse, draft.maxResultColorStyles};
    // Due rules come before the draw and are not bound to every fourth grid. The list keeps
    // schedule order, so the front is the earliest entry still waiting.
    if (const Entries due = getOperatorCombinationWrappersToDiscoverInLevel(level); !due.empty())
        return pick(*due.front(), level, options);

    const Entries candidates = candidatesFor(request);
    if (candidates.empty())
        return nullptr;
    // The rule is drawn before the way it is swiped.
    const ScheduleEntry& drawn = *candidates[selectRandomIndex(candidates)];
    options.kind = getOperatorCombinationRowColumnType(true, true);
    return pick(drawn, level, options);
}

RulePtr BasicWorldGridCreationCombinationsDecider::pick(const ScheduleEntry& entry, int levelNum,
                                                        const RuleOptions& options)
{
    // Recorded by level, so the rule is not due again in this level. If it is still undiscovered
    // in the next one, it becomes due there once more.
    operatorsUsedInlevel_.insert({levelNum, &entry});
    everPicked_.insert(&entry);
    return instantiateOperatorCombinationUsingId(entry.operatorCombinationId, options);
}

auto BasicWorldGridCreationCombinationsDecider::candidatesFor(const GridRequest& request) const -> Entries
{
    const bool isFirstLevelOfGame = request.totalGridCountInWorldTillDate < 1;
    // Only grids 4, 8, 12 and so on draw from the schedule; the empty list for the others ends in
    // the arithmetic rule. No draw is made either while the world's grid count is still zero.
    if (isFirstLevelOfGame || request.overallGridNumberInWorld() % DRAW_EVERY != 0)
        return {};
    return getOperatorCombinationWrappersToUseForLevel(request);
}

auto BasicWorldGridCreationCombinationsDecider::getPossibleOperatorCombinationWrappers() const -> Entries
{
    Entries entries;
    for (const ScheduleEntry& entry : wrappers_)
        entries.push_back(&entry);
    return entries;
}

auto BasicWorldGridCreationCombinationsDecider::getOperatorCombinationWrappersToDiscoverInLevel(
    int currentLevelNum) const -> Entries
{
    Entries due;
    for (const ScheduleEntry& entry : wrappers_)
        if (currentLevelNum >= entry.levelOnWhichToDiscover && !entry.isOperatorCombinationDiscovered() &&
            !operatorsUsedInlevel_.contains({currentLevelNum, &entry}))
            due.push_back(&entry);
    return due;
}

auto BasicWorldGridCreationCombinationsDecider::getOperatorCombinationWrappersToUseForLevel(
    const GridRequest& request) const -> Entries
{
    Entries usable;
    for (const ScheduleEntry& entry : wrappers_) {
        const bool isLevelReached =
            request.ignoreMinLevelAfterDiscovery || request.currentLevelNum >= entry.minLevelOnWhichToUseAfterDiscovery;
        // Undiscovered rules are left out only when the request asks for that; otherwise reaching
        // the level is enough.
        if (isLevelReached &&
            (!request.useOnlyDiscoveredIfNoUndiscoveredExists || entry.isOperatorCombinationDiscovered()))
            usable.push_back(&entry);
    }
    return usable;
}

// Needs at least one candidate, since an empty list has no band to draw from; scheduledRule checks
// this first.
int BasicWorldGridCreationCombinationsDecider::selectRandomIndex(const Entries& possibleCombinations) const
{
    std::vector<int> bandEnds;
    int total = 0;
    for (const ScheduleEntry* entry : possibleCombinations) {
        total += everPicked_.contains(entry) ? PICKED_WEIGHT : NEVER_PICKED_WEIGHT;
        bandEnds.push_back(total);
    }
    // Finds the first band whose end is not below the draw. One picked rule followed by two new
    // ones gives ends 20, 60 and 100: a draw of 20 yields index 0, 21 yields 1 and 61 yields 2.
    // The upper end of the range is excluded, hence total + 1.
    return static_cast<int>(std::ranges::lower_bound(bandEnds, Random::range(1, total + 1)) - bandEnds.begin());
}

// Without the every-fourth-grid test, each grid that reaches this point draws from the schedule.
// If no rule qualifies, the whole schedule is offered, whatever its levels and discoveries, so the
// arithmetic rule is not chosen merely for want of a qualifying entry.
auto ThemedWorldGridCreationCombinationsDecider::candidatesFor(const GridRequest& request) const -> Entries
{
    const Entries usable = getOperatorCombinationWrappersToUseForLevel(request);
    return usable.empty() ? getPossibleOperatorCombinationWrappers() : usable;
}

} // namespace bristlow
