#include "generation/choosers/rule_factory.h"

#include "engine/core/random.h"
#include "generation/choosers/rule_schedules.h"
#include "generation/worlds/world_ids.h"
#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/generators/odd_even_number_generator.h"
#include "rules/core/numbers/number_match_rule.h"
#include "rules/core/numbers/result_rule.h"
#include "rules/core/rule_results.h"

namespace bristlow {

RuleKind getOperatorCombinationRowColumnType(bool isRowOnly, bool isColumnOnly)
{
    if (isRowOnly && isColumnOnly)
        return Random::pick(std::array{RuleKind::ROW_ONLY, RuleKind::COLUMN_ONLY, RuleKind::ROW_OR_COLUMN});
    if (isRowOnly)
        return RuleKind::ROW_ONLY;
    return isColumnOnly ? RuleKind::COLUMN_ONLY : RuleKind::ROW_OR_COLUMN;
}

RulePtr instantiateOperatorCombinationUsingId(std::string_view id, const RuleOptions& options)
{
    const auto variants = findRulesById(id);
    if (variants.empty())
        return nullptr;
    // A rule with variants draws one even before it asks whether the player has met the rule. So do the boxes,
    // though each group of them has a single preset.
    const RuleSchedule& boxes = ruleScheduleOf(NUMBERS_LETTERS_BOX_WORLD_ID);
    const bool drawsVariant =
        variants.size() > 1 || std::ranges::find(boxes, id, &ScheduleEntry::operatorCombinationId) != boxes.end();
    const int drawn = drawsVariant ? Random::range(0, static_cast<int>(variants.size())) : 0;
    const bool isKnown = getOperatorResultTotalUsageCount(id) > 0;
    return variants[isKnown ? drawn : 0]->build(options);
}

RulePtr getStandardOperatorCombination(int levelNum, int maxColorStyles, int maxResultColorStyles,
                                       int levelNumForOperatorSwitch)
{
    // Four draws in five keep plus on the left; the last one swaps it with minus.
    constexpr int COMBINATIONS = 5;
    constexpr int SWAPPED = 4;
    OperatorsCombo operators;
    if (levelNum >= levelNumForOperatorSwitch && Random::range(0, COMBINATIONS) == SWAPPED)
        std::swap(operators.leftOperator, operators.rightOperator);
    return std::make_shared<ResultMatchOperatorCombination>(maxColorStyles, maxResultColorStyles, operators);
}

void fixNumberGeneratorBasedOnOperatorCombination(int currentLevelNum, const OperatorCombination& combination,
                                                  const NumberGeneratorPtr& numberGenerator)
{
    if (combination.getMandatoryNumberGeneratorInterface() == GeneratorInterface::ODD_EVEN)
        fixNumberGeneratorForOddEvenNumberMatching(numberGenerator, currentLevelNum);

    // The odd or the even numbers alone are too few to make the lines differ.
    auto* oddEven = dynamic_cast<OddEvenNumberGenerator*>(numberGenerator.get());
    if (oddEven && dynamic_cast<const NumberMatchOperatorCombination*>(&combination))
        oddEven->oddEvenNumberTypePreffered = NUMBER_TYPE::MIXED_ODD_EVEN;
}

} // namespace bristlow
