// A spare copy of an older rule chooser for the numbers world, which no world uses. It has no schedule of its own.
#pragma once

#include "generation/choosers/schedule_choosers.h"
#include "rules/catalogue/rule_catalogue.h"

namespace bristlow::legacy {

class Numbers_I_WorldGridCreationCombinationsDecider_Backup : public BasicWorldGridCreationCombinationsDecider {
public:
    using BasicWorldGridCreationCombinationsDecider::BasicWorldGridCreationCombinationsDecider;

    /// Null while there is no schedule.
    RulePtr getOperatorCombination(const GridRequest& request, const GridDraft& draft) override;

    // These hide the base's operations of the same names, which go on working on the base's schedule.
    virtual RuleSchedule getPossibleOperatorCombinationWrappers() const { return {}; }
    virtual RuleSchedule getOperatorCombinationWrappersToDiscoverInLevel(int currentLevelNum) const;
    virtual RuleSchedule getOperatorCombinationWrappersToUseForLevel(int currentLevelNum, bool useOnlyDiscovered,
                                                                     bool ignoreMinLevelAfterDiscovery) const;
    /// 0 for an empty list.
    virtual int selectRandomIndex(const RuleSchedule& possibleCombinations) const;
    /// Null for an unknown identifier, and for the arithmetic rules.
    virtual RulePtr instantiateOperatorCombinationUsingId(const ScheduleEntry& entry, int currentLevelNum,
                                                          const RuleOptions& options) const;

private:
    RulePtr use(const ScheduleEntry& entry, RuleKind kind, int levelNum, const GridDraft& draft);

    std::set<std::pair<int, std::string_view>> operatorsUsedInlevel_;
    std::multiset<std::string_view> probabilityMatrix_;
};

} // namespace bristlow::legacy
