/*
 * Plans a level grid by grid: the change-up places are drawn first, then each grid gets a size,
 * colour counts, a rule and a number generator. A change-up place takes a rule due for
 * introduction, or else one already known, and falls back to arithmetic when there is neither. Two
 * variables carry over between calls: how often each rule and kind was drawn, and the level of the
 * last introduction. newGameStarted resets both, so it belongs before the first level of a game.
 */
#include "legacy/generation/grid_creation_combinations_decider.h"

#include "engine/core/random.h"
#include "foundation/settings/settings.h"
#include "generation/levels/world_grid_creation_combinations_decider.h"
#include "legacy/generation/discovered_operators.h"
#include "legacy/generation/rule_drawing.h"
#include "rules/core/generators/odd_even_number_generator.h"
#include "rules/core/numbers/comparison_count_rules.h"
#include "rules/core/numbers/digit_count_rules.h"
#include "rules/core/numbers/digit_exists_count_rules.h"
#include "rules/core/numbers/empty_block_count_rules.h"
#include "rules/core/numbers/multiples_rules.h"
#include "rules/core/numbers/number_match_rule.h"
#include "rules/core/numbers/odd_even_pattern_rule.h"
#include "rules/core/numbers/sign_count_rules.h"

#include <array>
#include <map>
#include <numeric>

namespace bristlow::legacy::GridCreationCombinationsDecider {
namespace {

constexpr int GRIDS_PER_CHANGE_UP = 3;
// Below this level arithmetic grids all use the first three-operator layout.
constexpr int OPERATOR_SWITCH_LEVEL = 5;
constexpr int LEVELS_BETWEEN_LATE_DISCOVERIES = 2;
// Lies below the last discovery level, so isGoodTimeToDiscoverNewOperator does not hold back the
// first introduction.
constexpr int NEVER = -1;

/// A rule in one of its kinds.
using Candidate = std::pair<std::string_view, RuleKind>;

int lastLevelOnWhichNewOperatorWasDiscovered = NEVER;
// Holds counts, not probabilities: how often each rule was drawn in each kind since the last
// reset. Introductions are not counted.
std::map<Candidate, int> probabilityMatrix;

/// Percentages; three colours get what is left.
struct ColourOdds {
    int one;
    int two;
};

struct ColourOddsBySize {
    int upToCells;
    ColourOdds changeUp;
    ColourOdds standard;
};

// Rows must ascend by upToCells for the binary search, and the last must take any size so that the
// search always finds a row. In a row such as {20, 50}, the remaining 30 goes to three colours.
constexpr ColourOddsBySize COLOUR_ODDS[]{
    {4, {100, 0}, {100, 0}},
    {9, {65, 35}, {65, 35}},
    {16, {45, 35}, {20, 50}},
    {25, {30, 30}, {10, 45}},
    {std::numeric_limits<int>::max(), {100, 0}, {100, 0}},
};

// Takes the first row whose limit is not below the cell count, so 3 by 4 cells fall under the row
// for 16. A standard grid there has one colour on a roll of 1 to 20, two on 21 to 70 and three on
// 71 to 100.
int drawColourCount(Vec2 gridSize, bool isChangeUp)
{
    const int cells = static_cast<int>(gridSize.x * gridSize.y);
    const auto* row = std::ranges::lower_bound(COLOUR_ODDS, cells, {}, &ColourOddsBySize::upToCells);
    const ColourOdds odds = isChangeUp ? row->changeUp : row->standard;
    // The upper bound is not drawn, so the roll runs from 1 to 100.
    const int roll = Random::range(1, 101);
    if (roll <= odds.one)
        return 1;
    return roll <= odds.one + odds.two ? 2 : 3;
}

enum class GridType { STANDARD, CHANGE_UP };

/// A third of the places, each drawn from those still free.
std::vector<GridType> drawGridTypes(int levelNum, int count)
{
    // A negative count is treated as zero and gives an empty plan.
    std::vector<GridType> types(std::max(count, 0), GridType::STANDARD);
    if (levelNum < MIN_LEVEL_NUM_TO_SHOW_CHANGEUP_OPERATOR_COMBINATIONS)
        return types;
    std::vector<std::size_t> places(types.size());
    std::iota(places.begin(), places.end(), 0);
    // The division rounds down: eight grids get two change-ups, and a level of one or two grids
    // gets none.
    for (std::size_t drawn = 0; drawn < types.size() / GRIDS_PER_CHANGE_UP; ++drawn) {
        const auto place = places.begin() + Random::range(0, static_cast<int>(places.size()));
        types[*place] = GridType::CHANGE_UP;
        // Removing the place keeps it from being drawn twice, so the number of change-ups is
        // exact.
        places.erase(place);
    }
    return types;
}

// Adapts the level's generator to one rule. The changes go to a copy, because the same generator
// is the starting point for every grid in the level.
NumberGeneratorPtr generatorFor(const OperatorCombination& rule, const PossibleNumberGenerator& ofLevel, int levelNum)
{
    NumberGeneratorPtr generator = ofLevel.createShallowCopy();
    if (rule.getMandatoryNumberGeneratorInterface() == GeneratorInterface::ODD_EVEN)
        fixNumberGeneratorForOddEvenNumberMatching(generator, levelNum);
    // An odd-even generator prefers one parity; for this rule the preference is replaced by a mix
    // of both.
    if (dynamic_cast<const NumberMatchOperatorCombination*>(&rule))
        if (auto* ofOneParity = dynamic_cast<OddEvenNumberGenerator*>(generator.get()))
            ofOneParity->oddEvenNumberTypePreffered = NUMBER_TYPE::MIXED_ODD_EVEN;
    return generator;
}

// Finds the rule to bring in on this level, if there is one. Without a DiscoveredOperators in the
// scene the answer is always empty, and the planner then draws only from known rules.
std::optional<Candidate> ruleToIntroduce(int levelNum, const std::vector<RulePtr>& chosenInLevel)
{
    const auto discoveries = DiscoveredOperators::currentDiscoveredOperators;
    const DifficultyLevel difficulty = Settings::currentDifficultyLevel();
    if (!discoveries || !isGoodTimeToDiscoverNewOperator(levelNum, difficulty))
        return std::nullopt;

    const std::vector<RulePtr> due = discoveries->getNewlyDiscoveredOperatorCombinations(levelNum, difficulty);
    const auto same = [](const RulePtr& a, const RulePtr& b) { return isSameOperatorCombination(a.get(), b.get()); };
    // A rule introduced earlier in this level is still due, as its usage count has not risen yet.
    // Finding any due rule among those chosen therefore means the level has had its new one.
    if (due.empty() || std::ranges::find_first_of(due, chosenInLevel, same) != due.end())
        return std::nullopt;
    // The first due rule is the one listed earliest in the table. The caller looks only at the
    // identifier, and gets the row-or-column kind because that is the first candidate with it.
    return Candidate{due.front()->traits().id, RuleKind::ROW_OR_COLUMN};
}

/// A rule in one kind, and the level above which it may be drawn once known.
struct ChangeUpCandidate {
    std::string_view id;
    RuleKind kind;
    // The comparison is strict: 2 admits a known rule from level 3, and 4 from level 5. A rule
    // being introduced skips this test.
    int minLevel;
};

/// In the order in which they are tried. The first of each rule is its row-or-column kind.
constexpr ChangeUpCandidate CANDIDATES[]{
    {ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN, -1},
    {ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID, RuleKind::COLUMN_ONLY, -1},
    {ODD_EVEN_NUMBER_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_ONLY, -1},
    {NUMBER_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN, -1},
    {EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN, -1},
    {DIGIT_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN, 2},
    {MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN, 2},
    {DIGIT_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::COLUMN_ONLY, 2},
    {DIGIT_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_ONLY, 2},
    {FIRST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN, 2},
    {POSITIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN, 2},
    {LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN, 2},
    {NON_MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN, 4},
    {LAST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN, 4},
    {NUMBER_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_ONLY, 4},
    {NUMBER_MATCH_OPERATOR_COMBINATION_ID, RuleKind::COLUMN_ONLY, 4},
    {MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_ONLY, 4},
    {MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID, RuleKind::COLUMN_ONLY, 4},
    {NON_MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_ONLY, 4},
    {NON_MULTIPLES_NUMBER_MATCH_OPERATOR_COMBINATION_ID, RuleKind::COLUMN_ONLY, 4},
    {EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::COLUMN_ONLY, 4},
    {EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_ONLY, 4},
    {NON_EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN, 4},
    {NON_EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::COLUMN_ONLY, 4},
    {NON_EMPTY_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_ONLY, 4},
    {POSITIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::COLUMN_ONLY, 4},
    {POSITIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_ONLY, 4},
    {NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN, 4},
    {NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::COLUMN_ONLY, 4},
    {NEGATIVE_NUMBER_BLOCKS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_ONLY, 4},
    {LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::COLUMN_ONLY, 4},
    {LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_ONLY, 4},
    {GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN, 4},
    {GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::COLUMN_ONLY, 4},
    {GREATER_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_ONLY, 4},
    {FIRST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::COLUMN_ONLY, 4},
    {FIRST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_ONLY, 4},
    {FIRST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN, 4},
    {FIRST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::COLUMN_ONLY, 4},
    {FIRST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_ONLY, 4},
    {LAST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::COLUMN_ONLY, 4},
    {LAST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_ONLY, 4},
    {LAST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN, 4},
    {LAST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::COLUMN_ONLY, 4},
    {LAST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_ONLY, 4},
};

// The candidates are built with their numbers to compare, which are drawn on the way through the list: the first
// once the always-allowed rules are past, the second after the first "less than" rule, which keeps the first.
constexpr std::size_t FIRST_NUMBER_DRAWN_AT = 5;
// Both positions are indexes into CANDIDATES. The first "less than" row is at 11, so 12 is the
// place right after it; adding, removing or moving rows above means adjusting these two numbers.
constexpr std::size_t SECOND_NUMBER_DRAWN_AT = 12;
// Up to this level the second number is a copy of the first, so all candidates from the sixth on
// compare with the same number.
constexpr int LAST_LEVEL_OF_ONE_NUMBER = 4;

OperatorPtr plus()
{
    return chainOf(PlusOperator{});
}

OperatorPtr minus()
{
    return chainOf(MinusOperator{});
}

OperatorPtr times()
{
    return chainOf(MultiplicationOperator{});
}

} // namespace

// Both values outlive a level and a game, so without this call a new game would inherit the old
// one's pick counts and the pause since its last introduction.
void newGameStarted()
{
    probabilityMatrix.clear();
    lastLevelOnWhichNewOperatorWasDiscovered = NEVER;
}

// The generator and the styles are settled once for the level; size, colours and rule are drawn
// anew for each grid. The order of the plan is that of the drawn grid types.
std::vector<std::shared_ptr<GridCreationInfo>>
getGridCreationInfo(int currentLevelNum, int count, const GridSize& gridSizeBounds, const GridStyleInfo& styleInfo)
{
    const std::vector<GridType> types = drawGridTypes(currentLevelNum, count);
    const NumberGeneratorPtr levelGenerator = getNumberGeneratorForResultMatching(currentLevelNum);
    // One copy of the styles is shared by all grids in the plan.
    const auto styles = std::make_shared<GridStyleInfo>(styleInfo);

    std::vector<std::shared_ptr<GridCreationInfo>> plan;
    std::vector<RulePtr> changeUps;
    for (const GridType type : types) {
        const Vec2 size = gridSizeBounds.getNumRowsColumns(false);
        const int colours = drawColourCount(size, type == GridType::CHANGE_UP);
        // At least one and at most as many as the grid's colours: with three colours, 1 to 3.
        const int resultColours = Random::range(1, colours + 1);

        RulePtr rule;
        // The rule is still null after this when nothing is due and nothing is known. The grid
        // then becomes an arithmetic one, but keeps the colour count drawn with the change-up
        // odds.
        if (type == GridType::CHANGE_UP)
            rule = getChangeUpOperatorCombination(currentLevelNum, colours, resultColours, changeUps);
        // Only change-ups are remembered, since the list serves to tell whether this level has
        // already introduced a rule.
        if (rule)
            changeUps.push_back(rule);
        else
            rule = getStandardOperatorCombination(currentLevelNum, colours, resultColours);

        const NumberGeneratorPtr generator = generatorFor(*rule, *levelGenerator, currentLevelNum);
        plan.push_back(std::make_shared<GridCreationInfo>(GridCreationInfo{size, generator, rule, styles}));
    }
    return plan;
}

// Makes one pass over CANDIDATES. On meeting the rule to introduce it returns at once; otherwise
// it collects the known rules open to this level, with their pick counts, and draws one of them at
// the end.
RulePtr getChangeUpOperatorCombination(int levelNum, int maxColorStyles, int maxResultColorStyles,
                                       const std::vector<RulePtr>& previousChangeUpOperators)
{
    const std::optional<Candidate> introduced = ruleToIntroduce(levelNum, previousChangeUpOperators);
    // Stays zero for the first five candidates if one of them is introduced, because the pass
    // returns before any number is drawn.
    std::array<int, 2> numbersToCompare{};
    // Positions 0 to 11 take the first number and later ones the second. Inside the loop this
    // works because the numbers are drawn before the candidate at the same position is looked at.
    const auto build = [&](std::size_t place) {
        const ChangeUpCandidate& candidate = CANDIDATES[place];
        const int number = numbersToCompare[place < SECOND_NUMBER_DRAWN_AT ? 0 : 1];
        return buildRuleComparingWith(number, candidate.id, {candidate.kind, maxColorStyles, maxResultColorStyles});
    };

    std::vector<std::size_t> known;
    std::vector<int> timesPicked;
    for (std::size_t place = 0; place < std::size(CANDIDATES); ++place) {
        // Drawn for level 1 whatever the real level is.
        if (place == FIRST_NUMBER_DRAWN_AT)
            numbersToCompare[0] = drawNumberToCompare(1);
        if (place == SECOND_NUMBER_DRAWN_AT)
            numbersToCompare[1] =
                levelNum <= LAST_LEVEL_OF_ONE_NUMBER ? numbersToCompare[0] : drawNumberToCompare(levelNum);
        const ChangeUpCandidate& candidate = CANDIDATES[place];
        if (introduced && introduced->first == candidate.id) {
            // The level is noted here and not in ruleToIntroduce, so merely asking what is due
            // does not start the pause before the next introduction.
            lastLevelOnWhichNewOperatorWasDiscovered = levelNum;
            return build(place);
        }
        if (levelNum > candidate.minLevel && getOperatorResultTotalUsageCount(candidate.id) > 0) {
            known.push_back(place);
            // Looking up a pair that was never drawn adds it with a count of zero, so the two
            // lists stay in step.
            timesPicked.push_back(probabilityMatrix[{candidate.id, candidate.kind}]);
        }
    }
    if (known.empty())
        return nullptr;
    // The draw gives an index into timesPicked, which known turns back into a position in
    // CANDIDATES.
    const std::size_t drawn = known[drawFavouringUnpicked(timesPicked)];
    ++probabilityMatrix[{CANDIDATES[drawn].id, CANDIDATES[drawn].kind}];
    return build(drawn);
}

// Spaces out introductions only after the discovery levels. With the maximum at 5, an introduction
// on level 6 rules out levels 7 and 8, and level 9 is open again as 9 - 6 is above 2. If the last
// introduction came before level 5, there is no wait.
bool isGoodTimeToDiscoverNewOperator(int currentLevelNum, DifficultyLevel difficultyLevel)
{
    const int last = lastLevelOnWhichNewOperatorWasDiscovered;
    const int max = DiscoveredOperators::getMaxLevelOnWhichOperatorsCanBeDiscovered();
    return last < max || currentLevelNum <= max || currentLevelNum - last > LEVELS_BETWEEN_LATE_DISCOVERIES ||
           difficultyLevel != DifficultyLevel::DEFAULT;
}

// Forwards to the world planner, so both planners agree on which rules count as the same.
bool isSameOperatorCombination(const OperatorCombination* combo1, const OperatorCombination* combo2)
{
    return WorldGridCreationCombinationsDecider::isSameOperatorCombination(combo1, combo2);
}

// Levels below 5 get plus, minus, times in that order. From level 5 on, the layout with plus and
// minus swapped can come up too.
RulePtr getStandardOperatorCombination(int levelNum, int maxColorStyles, int maxResultColorStyles)
{
    const std::vector<OperatorsCombo> layouts = getThreeOperatorsPossibleCombinations();
    return std::make_shared<ResultMatchOperatorCombination>(maxColorStyles, maxResultColorStyles,
                                                            levelNum < OPERATOR_SWITCH_LEVEL ? layouts.front()
                                                                                             : Random::pick(layouts));
}

// The level is ignored, so every two-operator layout is possible from the start.
RulePtr getOnlyTwoOperatorsCombination(int /*levelNum*/, int maxColorStyles, int maxResultColorStyles)
{
    return std::make_shared<ResultMatchOperatorCombination>(maxColorStyles, maxResultColorStyles,
                                                            Random::pick(getTwoOperatorsPossibleCombinations()));
}

// The first layout must remain the one for early levels, since getStandardOperatorCombination
// takes the front.
std::vector<OperatorsCombo> getThreeOperatorsPossibleCombinations()
{
    return {{plus(), minus(), times()}, {minus(), plus(), times()}};
}

// A null marks the place without an operator. Three layouts leave out one place each and keep the
// usual operators, and the six that are added bring the total to nine.
std::vector<OperatorsCombo> getTwoOperatorsPossibleCombinations()
{
    std::vector<OperatorsCombo> layouts{
        {nullptr, minus(), times()}, {plus(), nullptr, times()}, {plus(), minus(), nullptr}};
    std::ranges::move(getFirstDigitTwoOperatorsPossibleCombinations(), std::back_inserter(layouts));
    return layouts;
}

// Gives two layouts per operator, six in all. The same operator stands in the third place and in
// either the first or the second, with the other one left null.
std::vector<OperatorsCombo> getFirstDigitTwoOperatorsPossibleCombinations()
{
    std::vector<OperatorsCombo> layouts;
    // The function is called again for each place, so each gets an operator made for it.
    for (const auto make : {plus, minus, times}) {
        layouts.push_back({make(), nullptr, make()});
        layouts.push_back({nullptr, make(), make()});
    }
    return layouts;
}

} // namespace bristlow::legacy::GridCreationCombinationsDecider
