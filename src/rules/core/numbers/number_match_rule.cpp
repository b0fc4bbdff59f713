/*
 * Builds a puzzle in which the answer line is found by one number for each of its colours.
 * Generating a grid fills it with random numbers, picks a line and keeps one randomly picked block
 * for each colour in that line. The shown targets, the rule panel and the operator parameters then
 * read their numbers from those kept blocks. Nothing is kept before a puzzle has been generated,
 * so generation has to come first.
 */
#include "rules/core/numbers/number_match_rule.h"

#include "engine/core/random.h"
#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/grid_filling.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/display/rule_panels.h"
#include "rules/sentences/display_names.h"
#include "rules/sentences/number_sentences.h"

#include <algorithm>

namespace bristlow {

NumberMatchOperatorCombination::NumberMatchOperatorCombination(int gridStyles, int resultStyles)
    : OperatorCombination(gridStyles, resultStyles)
{
    useChain(NumberExistsOperator{});
}

RuleTraits NumberMatchOperatorCombination::traits() const
{
    return {.id = NUMBER_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::VERY_EASY,
            .min1Block = Min1Block::NEVER,
            .displayName = NUMBER_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence NumberMatchOperatorCombination::sentence() const
{
    return getNumberMatchRowColumnTextCondition();
}

Results NumberMatchOperatorCombination::shownTargets() const
{
    Results shown;
    // value() throws when a target's colour has no kept block, so the targets may only use colours
    // found in the current answer line.
    for (const ResultGridBlockInfo& target : targets())
        shown.emplace_back(target.gridStyle, numberToFind(target.gridStyle).value());
    return shown;
}

Node& NumberMatchOperatorCombination::instantiateRuleDisplayGameObject()
{
    return instantiateGenericRuleDisplayGameObject(shownTargets(), getRuleText());
}

Puzzle NumberMatchOperatorCombination::generateInfoWrapper(int numRows, int numColumns, const Styles& styles)
{
    // Has to come before the draw below, which uses the same generator.
    generator().setRepeatProbability(0);
    const Numbers numbers = generator().generateRandomNumbers(numRows * numColumns);
    GridBlockMatrix grid = getGridBlockInfoObjectsMatrixWithNumericContent(numbers, numRows, numColumns, styles);
    // The line is picked after the numbers are drawn, so the answer consists of whatever numbers
    // happen to lie on it.
    const Swipe line = chooseLine(numRows, numColumns);
    // Whichever way the answer is swiped, its blocks are read from the left or from the top.
    setUpResultsBasedOnSelectedRowColumn(line.correctRowNum() ? grid.row(*line.correctRowNum())
                                                              : grid.column(*line.correctColNum()));
    // The grid is moved away only here, once the answer's blocks have been read from it.
    return puzzleOf(std::move(grid), line);
}

void NumberMatchOperatorCombination::setUpResultsBasedOnSelectedRowColumn(const Blocks& answer)
{
    // Without this, a second puzzle would still find the first one's blocks, because numberToFind
    // stops at the earliest match.
    numbersToMatchInfo_.clear();
    for (const GridStyle& style : OperatorUtil::getGridStylesUsed(answer))
        numbersToMatchInfo_.push_back(Random::pick(OperatorUtil::getGridBlockInfoObjectsForStyle(answer, style)));
}

Parameters NumberMatchOperatorCombination::getOperatorCombinationAdditionalInfo(const Blocks& group,
                                                                                const GridBlockMatrix&,
                                                                                const Swipe&) const
{
    // The first block's colour stands for the whole group, which must not be empty. A colour with
    // no kept number yields EMPTY_OBJECT instead of failing.
    const std::optional<int> number = numberToFind(group.front().gridStyle);
    return {number ? numberParameter(*number) : EMPTY_OBJECT};
}

NumberGeneratorPtr NumberMatchOperatorCombination::getPrefferedNumberGeneratorToUse()
{
    return getGeneralNumberGeneratorForResultMatching(currentLevelNum());
}

std::optional<int> NumberMatchOperatorCombination::numberToFind(const GridStyle& style) const
{
    // With a red 7 and a blue 3 kept, blue gives 3 and green gives no value.
    const auto block = std::ranges::find(numbersToMatchInfo_, style, &GridBlockInfo::gridStyle);
    return block == numbersToMatchInfo_.end() ? std::nullopt : std::optional(numberOf(*block));
}

} // namespace bristlow
