#include "rules/core/numbers/multiples_rules.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/display/rule_panels.h"
#include "rules/sentences/number_sentences.h"

#include <algorithm>

namespace bristlow {
namespace {

constexpr int COLOR_FITS_CHANCE = 85;
constexpr int ANSWER_CONFUSING_CHANCE = 70;
constexpr int FILLER_FITS_CHANCE = 30;
constexpr int FILLER_CONFUSING_CHANCE = 75;

/// Most of the styles, and never none.
Styles drawFittingStyles(const Styles& styles)
{
    Styles fitting;
    for (const GridStyle& style : styles)
        if (Util::getProbabilityBoolValue(COLOR_FITS_CHANCE))
            fitting.push_back(style);
    return fitting.empty() ? Styles{styles.front()} : fitting;
}

} // namespace

MultiplesNumberMatchOperatorCombination::MultiplesNumberMatchOperatorCombination(int gridStyles, int resultStyles)
    : OperatorCombination(gridStyles, resultStyles)
{
    useChain(MultipleCheckOperator{});
}

RuleTraits MultiplesNumberMatchOperatorCombination::traits() const
{
    return {.id = MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::NORMAL,
            .maxSize = ROW_COLUMN_COUNT_PLAYER_FRIENDLY,
            .displayName = "Multiples of a number flock together!"};
}

RuleSentence MultiplesNumberMatchOperatorCombination::sentence() const
{
    return getMultiplesNumberMatchRowColumnTextCondition();
}

Results MultiplesNumberMatchOperatorCombination::shownTargets() const
{
    Results shown;
    for (const ResultGridBlockInfo& target : targets())
        shown.emplace_back(target.gridStyle, multiple());
    return shown;
}

Node& MultiplesNumberMatchOperatorCombination::instantiateRuleDisplayGameObject()
{
    return instantiateGenericRuleDisplayGameObject(shownTargets(), getRuleText());
}

Puzzle MultiplesNumberMatchOperatorCombination::generateInfoWrapper(int numRows, int numColumns, const Styles& styles)
{
    const Swipe line = chooseLine(numRows, numColumns);
    const int length = line.length(numRows, numColumns);
    const ColoredNumbers planted = drawAnswer(length, styles);
    const Numbers filler = drawEach(numRows * numColumns - length, [this] {
        return drawNumber(Util::getProbabilityBoolValue(FILLER_FITS_CHANCE), FILLER_CONFUSING_CHANCE);
    });
    Puzzle puzzle = puzzleOf(gridAroundLine(numRows, numColumns, styles, line, planted, filler), line);
    // The display can only name the colours that fit.
    std::erase_if(puzzle.resultGridBlockInfoObjects,
                  [this](const GridBlockInfo& target) { return numberOf(target) != codeOf(wanted()); });
    return puzzle;
}

NumberGeneratorPtr MultiplesNumberMatchOperatorCombination::getPrefferedNumberGeneratorToUse()
{
    return getMultipleNumberGeneratorForMultipleNumberMatching(currentLevelNum());
}

int MultiplesNumberMatchOperatorCombination::drawNumber(bool fits, int confusingChance) const
{
    const auto& source = generator<IMultipleNumberGenerator>();
    const bool confusing = Util::getProbabilityBoolValue(confusingChance);
    if (fits == (wanted() == NUMBER_MULTIPLE::ALL_MULTIPLES))
        return confusing ? source.getConfusingMultipleOfNumber() : source.getRandomMultipleOfNumber();
    return confusing ? source.getConfusingNonMultipleOfNumber() : source.getRandomNonMultipleOfNumber();
}

ColoredNumbers MultiplesNumberMatchOperatorCombination::drawAnswer(int length, const Styles& styles) const
{
    const Styles fitting = drawFittingStyles(styles);
    const auto fits = [&](const GridStyle& style) { return std::ranges::count(fitting, style) > 0; };
    const auto blockIn = [&](const GridStyle& style) {
        return ColoredNumber{style, drawNumber(fits(style), ANSWER_CONFUSING_CHANCE)};
    };
    ColoredNumbers blocks(length);
    std::ranges::generate(blocks, [&] { return blockIn(Random::pick(styles)); });
    if (std::ranges::none_of(blocks, fits, &ColoredNumber::style)) {
        const int replacements = Random::range(1, length);
        for (int place = 0; place < replacements; ++place) {
            blocks[place] = blockIn(fitting.front());
            Random::shuffle(blocks);
        }
    }
    return blocks;
}

RuleTraits NonMultiplesNumberMatchOperatorCombination::traits() const
{
    return {.id = NON_MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::NORMAL,
            .maxSize = ROW_COLUMN_COUNT_PLAYER_FRIENDLY,
            .min1Block = Min1Block::ALWAYS,
            .displayName = "None from the same family!"};
}

RuleSentence NonMultiplesNumberMatchOperatorCombination::sentence() const
{
    return getNonMultiplesNumberMatchRowColumnTextCondition();
}

} // namespace bristlow
