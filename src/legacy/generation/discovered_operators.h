// Which rules the older generator may introduce, and from which level. The game no longer uses it.
#pragma once

#include "engine/scene/component.h"
#include "foundation/settings/game_mode.h"
#include "rules/core/operator_combination.h"
#include "rules/core/rule_results.h"

namespace bristlow::legacy {

class DiscoveredOperators : public Component {
public:
    static inline Handle<DiscoveredOperators> currentDiscoveredOperators;

    static int getMaxLevelOnWhichOperatorsCanBeDiscovered();
    static int getLevelNumOnWhichToDiscover(const DiscoveryOperatorWrapper& wrapper, DifficultyLevel difficultyLevel);
    /// Whether the player has been judged on it, in any of its kinds.
    static bool isOperatorCombinationDiscovered(const OperatorCombination& opCombo);

    /// The rules have no colours: they are only good for their identifiers.
    const std::vector<DiscoveryOperatorWrapper>& getAllDiscoverableOperatorCombinations() const
    {
        return allDiscoverableOperatorCombinations_;
    }
    bool isOperatorDiscoverable(const OperatorCombination& opCombo) const;
    int getDiscoveredOperatorCombinationsCount() const;
    int getTotalDiscoverableOperatorCombinationsCount() const
    {
        return static_cast<int>(allDiscoverableOperatorCombinations_.size());
    }
    /// Those that are due and not yet discovered; none but at the default difficulty level.
    std::vector<RulePtr> getNewlyDiscoveredOperatorCombinations(int currentLevelNum,
                                                                DifficultyLevel difficultyLevel) const;

private:
    void onCreate() override;

    std::vector<DiscoveryOperatorWrapper> allDiscoverableOperatorCombinations_;
};

} // namespace bristlow::legacy
