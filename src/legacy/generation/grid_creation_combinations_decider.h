// The older level planner, which the game no longer uses: arithmetic grids, and for a third of each level a
// "change-up" grid with another rule.
#pragma once

#include "foundation/settings/game_mode.h"
#include "generation/levels/grid_size_deciders.h"
#include "legacy/generation/level_number_generators.h"
#include "rules/core/grid_creation_info.h"
#include "rules/core/numbers/result_rule.h"

namespace bristlow::legacy::GridCreationCombinationsDecider {

inline constexpr int MIN_LEVEL_NUM_TO_SHOW_CHANGEUP_OPERATOR_COMBINATIONS = 1;

/// Forgets which rules have been drawn, and when the last new one came.
void newGameStarted();

/// A whole level. New rules are introduced only while a DiscoveredOperators is in the scene.
std::vector<std::shared_ptr<GridCreationInfo>>
getGridCreationInfo(int currentLevelNum, int count, const GridSize& gridSizeBounds, const GridStyleInfo& styleInfo);

/// A new rule, once in a level; else one that the player knows; else null.
RulePtr getChangeUpOperatorCombination(int levelNum, int maxColorStyles, int maxResultColorStyles,
                                       const std::vector<RulePtr>& previousChangeUpOperators);
bool isGoodTimeToDiscoverNewOperator(int currentLevelNum, DifficultyLevel difficultyLevel);
bool isSameOperatorCombination(const OperatorCombination* combo1, const OperatorCombination* combo2);

RulePtr getStandardOperatorCombination(int levelNum, int maxColorStyles, int maxResultColorStyles);
/// Arithmetic with one side of the grid closed.
RulePtr getOnlyTwoOperatorsCombination(int levelNum, int maxColorStyles, int maxResultColorStyles);
std::vector<OperatorsCombo> getThreeOperatorsPossibleCombinations();
std::vector<OperatorsCombo> getTwoOperatorsPossibleCombinations();
std::vector<OperatorsCombo> getFirstDigitTwoOperatorsPossibleCombinations();

} // namespace bristlow::legacy::GridCreationCombinationsDecider
