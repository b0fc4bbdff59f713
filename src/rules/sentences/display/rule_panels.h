// The panels that show a rule: its sentence, and a block for each target.
#pragma once

#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "rules/core/result_grid_block_info.h"
#include "rules/core/rule_traits.h"

namespace bristlow {

class GridBlock;

/// What the panels are laid out for.
inline constexpr Vec2 RULE_DISPLAY_SIZE{720, 220};

class RuleDisplayTextContainer : public Component {
public:
    // A panel may lack either.
    Handle<Label> topInstructionsTextGUI;
    Handle<Label> ruleDisplayTextGUI;

    /// The first line is the instruction and the second the rule; a single line is the rule.
    void setRuleText(const std::string& sentence);
};

class PatternMatchRuleDisplay : public Component {
public:
    std::vector<Handle<GridBlock>> countGridBlocks;
    /// Shows the pattern that is counted.
    Handle<GridBlock> patternGridBlock;
};

// Panels are made backstage, for RuleDisplayAnimation to take. An empty sentence leaves the texts alone.
// They throw std::invalid_argument when no template suits the number of targets.

Node& instantiateRuleDisplayGameObject(const Template& prefab);
/// Targets that are shown as words keep that content from then on.
Node& instantiateRulePanel(TargetDisplay display, Results& targets, const std::string& sentence);
/// Shows the blocks as they are.
Node& instantiateGenericRuleDisplayGameObject(const Results& targets, const std::string& sentence);
Node& instantiatePatternMatchRuleDisplayGameObject(const Results& targets, const std::string& sentence,
                                                   const GridBlockInfo& pattern);

/// Fills the panel's blocks in order.
void attachGridBlockInfoToUI(Node& panel, const Results& targets);
void attachGridBlockInfoToUI(const std::vector<Handle<GridBlock>>& blocks, const Results& targets);
void attachRuleText(Node& panel, const std::string& sentence);

} // namespace bristlow
