#include "rules/core/numbers/odd_even_pattern_rule.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_hooks.h"
#include "rules/sentences/display_names.h"
#include "rules/sentences/number_sentences.h"

#include <algorithm>

namespace bristlow {
namespace {

constexpr int NEAR_MISS_CHANCE = 75;

bool coinToss()
{
    return Util::getProbabilityBoolValue(50);
}

std::vector<Swipe> linesBeside(const Swipe& line, const GridBlockMatrix& grid)
{
    std::vector<Swipe> lines = possibleSwipes(grid);
    std::erase_if(lines, [&](const Swipe& other) {
        return other == line || other.correctSwipeDirection() != line.correctSwipeDirection();
    });
    return lines;
}

} // namespace

OddEvenNumbersMatchOperatorCombination::OddEvenNumbersMatchOperatorCombination(int gridStyles, int resultStyles)
    : ColorConditionOperatorCombination(gridStyles, resultStyles)
{
    useChain(OddEvenCheckOperator{});
}

RuleTraits OddEvenNumbersMatchOperatorCombination::traits() const
{
    return {.id = ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::VERY_EASY,
            .display = TargetDisplay::ODD_EVEN,
            .min1Block = Min1Block::NEVER,
            .displayName = ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence OddEvenNumbersMatchOperatorCombination::sentence() const
{
    return getOddEvenNumberMatchRowColumnTextCondition();
}

Puzzle OddEvenNumbersMatchOperatorCombination::generateInfoWrapper(int numRows, int numColumns, const Styles& styles)
{
    const Swipe line = chooseLine(numRows, numColumns);
    const int length = line.length(numRows, numColumns);
    const StyleDictionary pattern = getSelectedMatchConditionStyleDictionary(length, styles);
    const ColoredNumbers planted = getSelectedMatchConditionNumbers(length, pattern);
    const Numbers filler =
        generator<IOddEvenNumberGenerator>().generateRandomOddEvenNumbers(numRows * numColumns - length);
    GridBlockMatrix grid = gridAroundLine(numRows, numColumns, styles, line, planted, filler);
    // With only one way to look, the answer would stand out.
    if (getOperatorCombinationType() != RuleKind::ROW_OR_COLUMN && Util::getProbabilityBoolValue(NEAR_MISS_CHANCE))
        addNearMisses(grid, line, pattern);
    return puzzleOf(std::move(grid), line);
}

NumberGeneratorPtr OddEvenNumbersMatchOperatorCombination::getPrefferedNumberGeneratorToUse()
{
    return getNumberGeneratorForOddEvenNumberMatching(currentLevelNum());
}

int OddEvenNumbersMatchOperatorCombination::drawLineNumber(bool isOdd) const
{
    const auto& source = generator<IOddEvenNumberGenerator>();
    return isOdd ? source.generateRandomOddNumber() : source.generateRandomEvenNumber();
}

auto OddEvenNumbersMatchOperatorCombination::getSelectedMatchConditionStyleDictionary(int count, const Styles& styles)
    -> StyleDictionary
{
    StyleDictionary pattern;
    for (int place = 0; place < count; ++place) {
        const GridStyle style = Random::pick(styles);
        // Tossed for every place; a colour keeps the parity of its first place.
        const bool isOdd = coinToss();
        if (std::ranges::find(pattern, style, &ColorCondition::style) == pattern.end())
            pattern.push_back({style, isOdd});
    }
    return pattern;
}

void OddEvenNumbersMatchOperatorCombination::addNearMisses(GridBlockMatrix& grid, const Swipe& line,
                                                           const StyleDictionary& pattern) const
{
    // Other lines begin with this many blocks that fit the pattern; one of them may be its exact opposite instead.
    const int length = line.length(grid.rows(), grid.columns());
    const int fitting = coinToss() ? Random::range(1, length) : 0;
    const std::vector<Swipe> others = linesBeside(line, grid);
    for (const Swipe& other : others)
        plant(grid, other, getSelectedMatchConditionNumbers(fitting, pattern));
    if (fitting == 0 || coinToss()) {
        const Swipe opposite = Random::pick(others);
        plant(grid, opposite, getOppositeMatchConditionNumbers(length, pattern));
    }
}

} // namespace bristlow
