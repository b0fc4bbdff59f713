#include "rules/core/numbers/odd_even_pattern_rule.h"

#include "engine/core/random.h"
#include "foundation/util/util.h"
#include "rules/core/generators/number_generator_factories.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/core/rule_hooks.h"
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
    : OperatorCombination(gridStyles, resultStyles)
{
    useChain(OddEvenCheckOperator{});
}

RuleTraits OddEvenNumbersMatchOperatorCombination::traits() const
{
    return {.id = ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::VERY_EASY,
            .display = TargetDisplay::ODD_EVEN,
            .min1Block = Min1Block::NEVER,
            .displayName = "Even the Odds!"};
}

RuleSentence OddEvenNumbersMatchOperatorCombination::sentence() const
{
    return getOddEvenNumberMatchRowColumnTextCondition();
}

Puzzle OddEvenNumbersMatchOperatorCombination::generateInfoWrapper(int numRows, int numColumns, const Styles& styles)
{
    const Swipe line = chooseLine(numRows, numColumns);
    const int length = line.length(numRows, numColumns);
    const Pattern pattern = drawPattern(length, styles);
    ColoredNumbers planted(length);
    std::ranges::generate(planted, [&] { return blockOf(pattern); });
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

auto OddEvenNumbersMatchOperatorCombination::drawPattern(int length, const Styles& styles) -> Pattern
{
    Pattern pattern;
    for (int place = 0; place < length; ++place) {
        const GridStyle style = Random::pick(styles);
        if (std::ranges::find(pattern, style, &ColorParity::style) == pattern.end())
            pattern.push_back({style, coinToss()});
    }
    return pattern;
}

ColoredNumber OddEvenNumbersMatchOperatorCombination::blockOf(const Pattern& pattern, bool opposite) const
{
    const auto& source = generator<IOddEvenNumberGenerator>();
    const ColorParity color = Random::pick(pattern);
    return {color.style,
            color.isOdd != opposite ? source.generateRandomOddNumber() : source.generateRandomEvenNumber()};
}

void OddEvenNumbersMatchOperatorCombination::addNearMisses(GridBlockMatrix& grid, const Swipe& line,
                                                           const Pattern& pattern) const
{
    // Other lines begin with this many blocks that fit the pattern; one of them may be its exact opposite instead.
    const int fitting = coinToss() ? Random::range(1, line.length(grid.rows(), grid.columns())) : 0;
    const bool hasOpposite = fitting == 0 || coinToss();
    const std::vector<Swipe> others = linesBeside(line, grid);
    const Swipe opposite = Random::pick(others);
    for (const Swipe& other : others) {
        const bool isOpposite = hasOpposite && other == opposite;
        for (GridBlockInfo& block : grid) {
            const std::optional<int> place = other.placeOf(block.rowNum, block.columnNum);
            if (place && (isOpposite || *place < fitting))
                repaint(block, blockOf(pattern, isOpposite));
        }
    }
}

} // namespace bristlow
