#include "legacy/generation/grid_creation_combinations_decider.h"

#include "engine/core/random.h"
#include "foundation/settings/settings.h"
#include "generation/levels/world_grid_creation_combinations_decider.h"
#include "legacy/generation/change_up_rules.h"
#include "legacy/generation/discovered_operators.h"
#include "legacy/generation/rule_drawing.h"
#include "rules/core/generators/odd_even_number_generator.h"
#include "rules/core/numbers/comparison_count_rules.h"
#include "rules/core/numbers/number_match_rule.h"

#include <map>
#include <numeric>

namespace bristlow::legacy::GridCreationCombinationsDecider {
namespace {

constexpr int GRIDS_PER_CHANGE_UP = 3;
constexpr int OPERATOR_SWITCH_LEVEL = 5;
constexpr int LEVELS_BETWEEN_LATE_DISCOVERIES = 2;
constexpr int NEVER = -1;

/// A rule in one of its kinds.
using Candidate = std::pair<std::string_view, RuleKind>;

int lastLevelOnWhichNewOperatorWasDiscovered = NEVER;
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

constexpr ColourOddsBySize COLOUR_ODDS[]{
    {4, {100, 0}, {100, 0}},
    {9, {65, 35}, {65, 35}},
    {16, {45, 35}, {20, 50}},
    {25, {30, 30}, {10, 45}},
    {std::numeric_limits<int>::max(), {100, 0}, {100, 0}},
};

int drawColourCount(Vec2 gridSize, bool isChangeUp)
{
    const int cells = static_cast<int>(gridSize.x * gridSize.y);
    const auto* row = std::ranges::lower_bound(COLOUR_ODDS, cells, {}, &ColourOddsBySize::upToCells);
    const ColourOdds odds = isChangeUp ? row->changeUp : row->standard;
    const int roll = Random::range(1, 101);
    if (roll <= odds.one)
        return 1;
    return roll <= odds.one + odds.two ? 2 : 3;
}

enum class GridType { STANDARD, CHANGE_UP };

/// A third of the places, each drawn from those still free.
std::vector<GridType> drawGridTypes(int levelNum, int count)
{
    std::vector<GridType> types(std::max(count, 0), GridType::STANDARD);
    if (levelNum < MIN_LEVEL_NUM_TO_SHOW_CHANGEUP_OPERATOR_COMBINATIONS)
        return types;
    std::vector<std::size_t> places(types.size());
    std::iota(places.begin(), places.end(), 0);
    for (std::size_t drawn = 0; drawn < types.size() / GRIDS_PER_CHANGE_UP; ++drawn) {
        const auto place = places.begin() + Random::range(0, static_cast<int>(places.size()));
        types[*place] = GridType::CHANGE_UP;
        places.erase(place);
    }
    return types;
}

NumberGeneratorPtr generatorFor(const OperatorCombination& rule, const PossibleNumberGenerator& ofLevel, int levelNum)
{
    NumberGeneratorPtr generator = ofLevel.createShallowCopy();
    if (rule.getMandatoryNumberGeneratorInterface() == GeneratorInterface::ODD_EVEN)
        fixNumberGeneratorForOddEvenNumberMatching(generator, levelNum);
    if (dynamic_cast<const NumberMatchOperatorCombination*>(&rule))
        if (auto* ofOneParity = dynamic_cast<OddEvenNumberGenerator*>(generator.get()))
            ofOneParity->oddEvenNumberTypePreffered = NUMBER_TYPE::MIXED_ODD_EVEN;
    return generator;
}

std::optional<Candidate> ruleToIntroduce(int levelNum, const std::vector<RulePtr>& chosenInLevel)
{
    const auto discoveries = DiscoveredOperators::currentDiscoveredOperators;
    const DifficultyLevel difficulty = Settings::currentDifficultyLevel();
    if (!discoveries || !isGoodTimeToDiscoverNewOperator(levelNum, difficulty))
        return std::nullopt;

    const std::vector<RulePtr> due = discoveries->getNewlyDiscoveredOperatorCombinations(levelNum, difficulty);
    const auto same = [](const RulePtr& a, const RulePtr& b) { return isSameOperatorCombination(a.get(), b.get()); };
    if (due.empty() || std::ranges::find_first_of(due, chosenInLevel, same) != due.end())
        return std::nullopt;
    return Candidate{due.front()->traits().id, RuleKind::ROW_OR_COLUMN};
}

std::optional<Candidate> drawDiscoveredRule(int levelNum)
{
    std::vector<Candidate> candidates;
    std::vector<int> timesPicked;
    for (const ChangeUpRule& rule : changeUpRules()) {
        if (getOperatorResultTotalUsageCount(rule.id) < 1)
            continue;
        for (const RuleKind kind : {RuleKind::ROW_OR_COLUMN, RuleKind::ROW_ONLY, RuleKind::COLUMN_ONLY}) {
            if (levelNum > (kind == RuleKind::ROW_OR_COLUMN ? rule.minLevel : rule.minLevelForRowOrColumnOnly)) {
                candidates.emplace_back(rule.id, kind);
                timesPicked.push_back(probabilityMatrix[candidates.back()]);
            }
        }
    }
    if (candidates.empty())
        return std::nullopt;
    const Candidate drawn = candidates[drawFavouringUnpicked(timesPicked)];
    ++probabilityMatrix[drawn];
    return drawn;
}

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

void newGameStarted()
{
    probabilityMatrix.clear();
    lastLevelOnWhichNewOperatorWasDiscovered = NEVER;
}

std::vector<std::shared_ptr<GridCreationInfo>>
getGridCreationInfo(int currentLevelNum, int count, const GridSize& gridSizeBounds, const GridStyleInfo& styleInfo)
{
    const std::vector<GridType> types = drawGridTypes(currentLevelNum, count);
    const NumberGeneratorPtr levelGenerator = getNumberGeneratorForResultMatching(currentLevelNum);
    const auto styles = std::make_shared<GridStyleInfo>(styleInfo);

    std::vector<std::shared_ptr<GridCreationInfo>> plan;
    std::vector<RulePtr> changeUps;
    for (const GridType type : types) {
        const Vec2 size = gridSizeBounds.getNumRowsColumns(false);
        const int colours = drawColourCount(size, type == GridType::CHANGE_UP);
        const int resultColours = Random::range(1, colours + 1);

        RulePtr rule;
        if (type == GridType::CHANGE_UP)
            rule = getChangeUpOperatorCombination(currentLevelNum, colours, resultColours, changeUps);
        if (rule)
            changeUps.push_back(rule);
        else
            rule = getStandardOperatorCombination(currentLevelNum, colours, resultColours);

        const NumberGeneratorPtr generator = generatorFor(*rule, *levelGenerator, currentLevelNum);
        plan.push_back(std::make_shared<GridCreationInfo>(GridCreationInfo{size, generator, rule, styles}));
    }
    return plan;
}

RulePtr getChangeUpOperatorCombination(int levelNum, int maxColorStyles, int maxResultColorStyles,
                                       const std::vector<RulePtr>& previousChangeUpOperators)
{
    std::optional<Candidate> choice = ruleToIntroduce(levelNum, previousChangeUpOperators);
    if (choice)
        lastLevelOnWhichNewOperatorWasDiscovered = levelNum;
    else
        choice = drawDiscoveredRule(levelNum);
    if (!choice)
        return nullptr;

    // The first comparison that the player meets keeps the first level's small numbers.
    const bool staysSmall =
        *choice == Candidate{LESS_THAN_NUMBER_COUNT_MATCH_OPERATOR_COMBINATION_ID, RuleKind::ROW_OR_COLUMN};
    return buildRuleComparingWith(drawNumberToCompare(staysSmall ? 1 : levelNum), choice->first,
                                  {choice->second, maxColorStyles, maxResultColorStyles});
}

bool isGoodTimeToDiscoverNewOperator(int currentLevelNum, DifficultyLevel difficultyLevel)
{
    const int last = lastLevelOnWhichNewOperatorWasDiscovered;
    const int max = DiscoveredOperators::getMaxLevelOnWhichOperatorsCanBeDiscovered();
    return last < max || currentLevelNum <= max || currentLevelNum - last > LEVELS_BETWEEN_LATE_DISCOVERIES ||
           difficultyLevel != DifficultyLevel::DEFAULT;
}

bool isSameOperatorCombination(const OperatorCombination* combo1, const OperatorCombination* combo2)
{
    return WorldGridCreationCombinationsDecider::isSameOperatorCombination(combo1, combo2);
}

RulePtr getStandardOperatorCombination(int levelNum, int maxColorStyles, int maxResultColorStyles)
{
    const std::vector<OperatorsCombo> layouts = getThreeOperatorsPossibleCombinations();
    return std::make_shared<ResultMatchOperatorCombination>(maxColorStyles, maxResultColorStyles,
                                                            levelNum < OPERATOR_SWITCH_LEVEL ? layouts.front()
                                                                                             : Random::pick(layouts));
}

RulePtr getOnlyTwoOperatorsCombination(int /*levelNum*/, int maxColorStyles, int maxResultColorStyles)
{
    return std::make_shared<ResultMatchOperatorCombination>(maxColorStyles, maxResultColorStyles,
                                                            Random::pick(getTwoOperatorsPossibleCombinations()));
}

std::vector<OperatorsCombo> getThreeOperatorsPossibleCombinations()
{
    return {{plus(), minus(), times()}, {minus(), plus(), times()}};
}

std::vector<OperatorsCombo> getTwoOperatorsPossibleCombinations()
{
    std::vector<OperatorsCombo> layouts{
        {nullptr, minus(), times()}, {plus(), nullptr, times()}, {plus(), minus(), nullptr}};
    std::ranges::move(getFirstDigitTwoOperatorsPossibleCombinations(), std::back_inserter(layouts));
    return layouts;
}

std::vector<OperatorsCombo> getFirstDigitTwoOperatorsPossibleCombinations()
{
    std::vector<OperatorsCombo> layouts;
    for (const auto make : {plus, minus, times}) {
        layouts.push_back({make(), nullptr, make()});
        layouts.push_back({nullptr, make(), make()});
    }
    return layouts;
}

} // namespace bristlow::legacy::GridCreationCombinationsDecider
