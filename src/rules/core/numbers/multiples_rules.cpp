/*
 * Makes puzzles in which the numbers of a colour on the chosen line must all be multiples of one
 * number, or none of them may be. Each colour first gets a condition, the line's numbers are drawn
 * to suit, and the rest of the grid is filled around it. Targets of colours that miss the wanted
 * condition are then dropped. The subclass reverses the goal through wanted(), which the draws,
 * the fit test and the dropping of targets all consult.
 */
#include "rules/core/numbers/multiples_rules.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/display/rule_panels.h"
#include "rules/sentences/display_names.h"
#include "rules/sentences/number_sentences.h"

#include <algorithm>

namespace bristlow {
namespace {

// Chance in percent that a colour gets the wanted condition.
constexpr int COLOR_FITS_CHANCE = 85;
// Chance that a number drawn for the line comes from the generator's confusing ones.
constexpr int ANSWER_CONFUSING_CHANCE = 70;
// Chance that a number outside the line is of the wanted kind, which is well below the chance for
// a colour on the line.
constexpr int FILLER_FITS_CHANCE = 30;
constexpr int FILLER_CONFUSING_CHANCE = 75;

} // namespace

MultiplesNumberMatchOperatorCombination::MultiplesNumberMatchOperatorCombination(int gridStyles, int resultStyles)
    : ColorConditionOperatorCombination(gridStyles, resultStyles)
{
    useChain(MultipleCheckOperator{});
}

RuleTraits MultiplesNumberMatchOperatorCombination::traits() const
{
    return {.id = MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::NORMAL,
            .maxSize = ROW_COLUMN_COUNT_PLAYER_FRIENDLY,
            .displayName = MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence MultiplesNumberMatchOperatorCombination::sentence() const
{
    return getMultiplesNumberMatchRowColumnTextCondition();
}

// Keeps the colour of each target but replaces its number, which holds a code for the condition,
// with the multiple that the player needs to see.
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
    // The line's length divides the blocks between the two draws: a row of 5 in a grid of 4 by 5
    // leaves 15 for the filler.
    const int length = line.length(numRows, numColumns);
    const ColoredNumbers planted = drawAnswer(length, getSelectedMatchConditionStyleDictionary(styles));
    const Numbers filler = getGridFillNumbers(numRows * numColumns - length);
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

bool MultiplesNumberMatchOperatorCombination::drawIsMultiple(int wantedChance) const
{
    // The result says whether to draw a multiple, not whether the number is wanted, so the chance
    // is turned round for the opposite rule. A chance of 85 stays 85 for multiples and becomes 15
    // for non-multiples.
    return Util::getProbabilityBoolValue(wantsMultiples() ? wantedChance : 100 - wantedChance);
}

int MultiplesNumberMatchOperatorCombination::drawNumber(bool isMultiple, int confusingChance) const
{
    const auto& source = generator<IMultipleNumberGenerator>();
    const bool confusing = Util::getProbabilityBoolValue(confusingChance);
    if (isMultiple)
        return confusing ? source.getConfusingMultipleOfNumber() : source.getRandomMultipleOfNumber();
    return confusing ? source.getConfusingNonMultipleOfNumber() : source.getRandomNonMultipleOfNumber();
}

int MultiplesNumberMatchOperatorCombination::drawLineNumber(bool isMultiple) const
{
    return drawNumber(isMultiple, ANSWER_CONFUSING_CHANCE);
}

auto MultiplesNumberMatchOperatorCombination::getSelectedMatchConditionStyleDictionary(const Styles& styles) const
    -> StyleDictionary
{
    StyleDictionary dictionary;
    for (const GridStyle& style : styles)
        dictionary.push_back({style, drawIsMultiple(COLOR_FITS_CHANCE)});
    // All draws can miss; with two colours that happens about twice in 100. The first colour is
    // then forced to fit, because drawAnswer relies on finding one. The styles must not be empty.
    if (std::ranges::count(dictionary, wantsMultiples(), &ColorCondition::hasProperty) == 0)
        dictionary.front().hasProperty = wantsMultiples();
    return dictionary;
}

auto MultiplesNumberMatchOperatorCombination::drawAnswer(int length, const StyleDictionary& styleDictionary) const
    -> ColoredNumbers
{
    ColoredNumbers blocks = getSelectedMatchConditionNumbers(length, styleDictionary);
    // With a multiple of 4, 12 fits the multiples rule and 13 the opposite one.
    const auto fits = [this](int number) { return (number % multiple() == 0) == wantsMultiples(); };
    if (std::ranges::any_of(blocks, fits, &ColoredNumber::number))
        return blocks;

    // The result of the search is used without a check, which holds only because the dictionary
    // has at least one colour with the wanted condition.
    const GridStyle fitting = std::ranges::find(styleDictionary, wantsMultiples(), &ColorCondition::hasProperty)->style;
    const int replacements = Random::range(1, length);
    for (int place = 0; place < replacements; ++place) {
        // Colour and number are replaced together, so that the new number suits the condition of
        // its colour.
        blocks[place] = {fitting, drawLineNumber(wantsMultiples())};
        // Shuffling within the loop can bring an earlier replacement to a place that is written
        // next, so three rounds leave between one and three fitting blocks. The last one written
        // always stays.
        Random::shuffleApart(blocks);
    }
    return blocks;
}

Numbers MultiplesNumberMatchOperatorCombination::getGridFillNumbers(int count) const
{
    // Kind and confusion are drawn separately for each number, and colour plays no part here.
    return drawEach(count, [this] { return drawNumber(drawIsMultiple(FILLER_FITS_CHANCE), FILLER_CONFUSING_CHANCE); });
}

// Only traits and wording are defined here for the opposite rule; the drawing is inherited. Unlike
// its parent, it sets Min1Block::ALWAYS.
RuleTraits NonMultiplesNumberMatchOperatorCombination::traits() const
{
    return {.id = NON_MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::NORMAL,
            .maxSize = ROW_COLUMN_COUNT_PLAYER_FRIENDLY,
            .min1Block = Min1Block::ALWAYS,
            .displayName = NON_MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence NonMultiplesNumberMatchOperatorCombination::sentence() const
{
    return getNonMultiplesNumberMatchRowColumnTextCondition();
}

} // namespace bristlow
