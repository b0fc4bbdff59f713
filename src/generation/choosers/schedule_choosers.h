// The choosers of the worlds that have a schedule: a rule that is due is introduced first, and the rest are drawn.
#pragma once

#include "generation/choosers/rule_schedules.h"
#include "generation/levels/world_grid_creation_combinations_decider.h"

#include <set>

namespace bristlow {

struct RuleOptions;

/// Mostly arithmetic, with one of the schedule's rules on every fourth grid.
class BasicWorldGridCreationCombinationsDecider : public WorldGridCreationCombinationsDecider {
public:
    explicit BasicWorldGridCreationCombinationsDecider(const std::string& worldId,
                                                       RuleSchedule wrappers = basicSchedule());

protected:
    using Entries = std::vector<const ScheduleEntry*>;

    std::shared_ptr<OperatorCombination> getOperatorCombination(const GridRequest& request,
                                                                const GridDraft& draft) override;
    std::shared_ptr<PossibleNumberGenerator> getNumberGeneratorForResultMatching(int levelNum) override;
    /// What is drawn from when nothing is due. None makes the grid an arithmetic one.
    virtual Entries candidatesFor(const GridRequest& request) const;

    Entries getPossibleOperatorCombinationWrappers() const;
    Entries getOperatorCombinationWrappersToUseForLevel(const GridRequest& request) const;

private:
    std::shared_ptr<OperatorCombination> scheduledRule(const GridRequest& request, const GridDraft& draft);
    std::shared_ptr<OperatorCombination> pick(const ScheduleEntry& entry, int levelNum, const RuleOptions& options);
    Entries getOperatorCombinationWrappersToDiscoverInLevel(int currentLevelNum) const;
    int selectRandomIndex(const Entries& possibleCombinations) const;

    const RuleSchedule wrappers_;
    /// A level is planned before any of it is played, so this is what stops a new rule from taking all its grids.
    std::set<std::pair<int, const ScheduleEntry*>> operatorsUsedInlevel_;
    std::set<const ScheduleEntry*> everPicked_;
};

/// Every other world with rules of its own: they fill all of its grids.
class ThemedWorldGridCreationCombinationsDecider : public BasicWorldGridCreationCombinationsDecider {
public:
    using BasicWorldGridCreationCombinationsDecider::BasicWorldGridCreationCombinationsDecider;

private:
    Entries candidatesFor(const GridRequest& request) const override;
};

template <RuleSchedule (*schedule)()>
class ThemedChooser final : public ThemedWorldGridCreationCombinationsDecider {
public:
    explicit ThemedChooser(const std::string& worldId) : ThemedWorldGridCreationCombinationsDecider(worldId, schedule())
    {
    }
};

using Circles_WorldGridCreationCombinationsDecider = ThemedChooser<circlesSchedule>;
using Numbers_I_WorldGridCreationCombinationsDecider = ThemedChooser<numbersISchedule>;
using Shapes_WorldGridCreationCombinationsDecider = ThemedChooser<shapesSchedule>;
using Alphabet_I_WorldGridCreationCombinationsDecider = ThemedChooser<alphabetISchedule>;
using Numbers_II_WorldGridCreationCombinationsDecider = ThemedChooser<numbersIISchedule>;
using Time_WorldGridCreationCombinationsDecider = ThemedChooser<timeSchedule>;
using NumberLetterBox_WorldGridCreationCombinationsDecider = ThemedChooser<numberLetterBoxSchedule>;
using Alphabet_II_WorldGridCreationCombinationsDecider = ThemedChooser<alphabetIISchedule>;
using Moving_WorldGridCreationCombinationsDecider = ThemedChooser<movingSchedule>;

} // namespace bristlow
