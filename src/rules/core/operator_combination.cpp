/*
 * Carries a rule from building its grid, through judging swipes, to showing its text.
 * generateGridBlockInfoObjects comes first: it stores the colour theme, the number generator and
 * the puzzle that the later calls read. Targets and swipes both go through resultsOfLine, so they
 * are measured by the same operators. The three operator chains, one for each way of swiping, are
 * the state everything depends on, and a null chain means that way is not available.
 */
#include "rules/core/operator_combination.h"

#include "engine/core/random.h"
#include "foundation/performance/performance_improvement.h"
#include "rules/core/operators/operator_util.h"
#include "rules/core/rule_results.h"
#include "rules/sentences/display/rule_display_animation.h"
#include "rules/sentences/display/rule_panels.h"
#include "rules/sentences/operator_combinations_rule_text.h"

#include <algorithm>

namespace bristlow {

Vec2 OperatorCombination::getMaxRowColumnLimit() const
{
    const auto limit = static_cast<float>(traits().maxSize);
    return {limit, limit};
}

int OperatorCombination::getTimeForCurrentGrid(Vec2 gridSize) const
{
    // The grid size arrives as floats, and the casts drop any fraction.
    return static_cast<int>(getTimeForCurrentGridWithPerceivedDifficulty(
        traits().difficulty, static_cast<int>(gridSize.x), static_cast<int>(gridSize.y)));
}

RuleKind OperatorCombination::getOperatorCombinationType() const
{
    // The kind comes from marker interfaces on the object itself. The column marker is tested
    // first, so a rule with both would count as column only.
    if (dynamic_cast<const IColumnMatchOnlyOperatorCombination*>(this))
        return RuleKind::COLUMN_ONLY;
    return dynamic_cast<const IRowMatchOnlyOperatorCombination*>(this) ? RuleKind::ROW_ONLY : RuleKind::ROW_OR_COLUMN;
}

bool OperatorCombination::allows(SwipeDirection direction) const
{
    // A swipe along a row is barred only by COLUMN_ONLY, and a swipe along a column only by
    // ROW_ONLY. ROW_OR_COLUMN equals neither and lets both through.
    return getOperatorCombinationType() != (isAlongRow(direction) ? RuleKind::COLUMN_ONLY : RuleKind::ROW_ONLY);
}

bool OperatorCombination::needsMin1BlockCriteria() const
{
    // Before a grid is built there are no targets to look at.
    if (!puzzle_)
        return false;
    const Min1Block when = traits().min1Block;
    // ALWAYS and NEVER are settled here without looking at the targets. Otherwise a single zero is
    // enough: targets 4 and 0 give true.
    if (when != Min1Block::WHEN_A_TARGET_IS_ZERO)
        return when == Min1Block::ALWAYS;
    return std::ranges::any_of(targets(), [](const GridBlockInfo& target) { return numberOf(target) == 0; });
}

bool OperatorCombination::showsOperatorSymbols() const
{
    // Only the first step of a chain is tested, and a null chain has no symbol.
    const auto hasSymbol = [](const OperatorPtr& chain) { return dynamic_cast<IUISymbolOperator*>(chain.get()); };
    return hasSymbol(leftOperator) || hasSymbol(rightOperator) || hasSymbol(topOperator);
}

const IOperator* OperatorCombination::chainFor(SwipeDirection direction) const
{
    // Upward swipes and any other value have no chain, and callers read null as a way that cannot
    // be swiped.
    switch (direction) {
    case SwipeDirection::LEFT_TO_RIGHT: return leftOperator.get();
    case SwipeDirection::RIGHT_TO_LEFT: return rightOperator.get();
    case SwipeDirection::UP_TO_DOWN: return topOperator.get();
    default: return nullptr;
    }
}

// --- The grid ---

void OperatorCombination::generateGridBlockInfoObjects(int numRows, int numColumns,
                                                       const NumberGeneratorPtr& levelThemeNumberGenerator,
                                                       std::shared_ptr<const GridStyleInfo> stylingInfo)
{
    // The order matters: styleInfoInUse throws without a theme, and the generator must be in place
    // before generateInfoWrapper, where a rule may draw its numbers.
    styleInfo_ = std::move(stylingInfo);
    const Styles styles = styleInfoInUse().getGridStylesToUse(numGridStylesToUseInGrid);
    numberGenerator_ = getNumberGeneratorToUse(numRows, numColumns, levelThemeNumberGenerator);
    setGridBlockInfoWrapper(generateInfoWrapper(numRows, numColumns, styles));
}

NumberGeneratorPtr OperatorCombination::getNumberGeneratorToUse(int numRows, int numColumns,
                                                                const NumberGeneratorPtr& levelGenerator)
{
    // The rule's own generator comes first, then the level's if it offers what the rule needs,
    // then the preferred one. A rule that needs NONE gets the level's generator even when that is
    // null.
    if (NumberGeneratorPtr own = getOverrideNumberGeneratorToUse(numRows, numColumns))
        return own;
    const GeneratorInterface needed = getMandatoryNumberGeneratorInterface();
    const bool suits = needed == GeneratorInterface::NONE || (levelGenerator && levelGenerator->offers(needed));
    return suits ? levelGenerator : getPrefferedNumberGeneratorToUse();
}

void OperatorCombination::setGridBlockInfoWrapper(Puzzle puzzle)
{
    Results& kept = puzzle.resultGridBlockInfoObjects;
    // Keeps the first targets in the order of the results: with three results and a limit of 2,
    // the third goes. A negative limit counts as 0. With no targets left, matchResultWithSwiped
    // refuses every swipe.
    const int limit = std::max(numGridStylesToUseForResultMatching, 0);
    if (std::ssize(kept) > limit)
        kept.erase(kept.begin() + limit, kept.end());
    puzzle_ = std::move(puzzle);
}

const GridStyleInfo& OperatorCombination::styleInfoInUse() const
{
    if (!styleInfo_)
        throw std::logic_error("The rule has no colour theme");
    return *styleInfo_;
}

SwipeDirection OperatorCombination::chooseDirection() const
{
    std::vector ways{SwipeDirection::LEFT_TO_RIGHT, SwipeDirection::RIGHT_TO_LEFT, SwipeDirection::UP_TO_DOWN};
    // A way stays only if it has a chain and the rule's kind allows it. A row-only rule without a
    // right chain is left with LEFT_TO_RIGHT alone.
    std::erase_if(ways, [this](SwipeDirection way) { return !chainFor(way) || !allows(way); });
    if (ways.empty())
        throw std::logic_error("The rule cannot be swiped in any direction");
    return Random::pick(ways);
}

Swipe OperatorCombination::chooseLine(int numRows, int numColumns) const
{
    const SwipeDirection direction = chooseDirection();
    // The upper bound is left out, so 3 rows give an index of 0 to 2.
    return {direction, Random::range(0, isAlongRow(direction) ? numRows : numColumns)};
}

Puzzle OperatorCombination::puzzleOf(GridBlockMatrix blocks, const Swipe& correctLine) const
{
    // The results are worked out before the blocks are moved into the puzzle, since afterwards
    // there would be nothing to read.
    Results results = getResultsSeperatedByStyle(blocks, correctLine);
    return {std::move(blocks), std::move(results), correctLine};
}

Puzzle OperatorCombination::puzzleOf(GridBlockMatrix blocks) const
{
    const Swipe line = chooseLine(blocks.rows(), blocks.columns());
    return puzzleOf(std::move(blocks), line);
}

// --- Judging ---

Results OperatorCombination::getResultsSeperatedByStyle(const GridBlockMatrix& blocks, const Swipe& swipe) const
{
    return resultsOfLine(swipe.blocksOf(blocks), blocks, swipe);
}

Results OperatorCombination::resultsOfLine(const Blocks& line, const GridBlockMatrix& wholeGrid,
                                           const Swipe& swipe) const
{
    const IOperator* chain = chainFor(swipe.correctSwipeDirection());
    if (!chain)
        return {};
    Results results;
    // Each colour on the line is worked out by itself. In the 4x4 tutorial the last row from the
    // right splits into 4, 1 and 1, 4, and the results are 3 and -3.
    for (const GridStyle& style : OperatorUtil::getGridStylesUsed(line)) {
        const Blocks group = OperatorUtil::getGridBlockInfoObjectsForStyle(line, style);
        const Parameters forGroup = getOperatorCombinationAdditionalInfo(group, wholeGrid, swipe);
        std::ranges::move(chain->getOperatorResult(group, forGroup, wholeGrid), std::back_inserter(results));
    }
    return results;
}

bool OperatorCombination::matchResultWithSwiped(const Results& swiped) const
{
    const auto isMet = [&](const ResultGridBlockInfo& target) {
        return std::ranges::any_of(swiped, [&](const ResultGridBlockInfo& result) { return result.Equals(target); });
    };
    // Without the check for empty targets, all_of would accept any swipe. Each target needs an
    // equal result, while extra results on the swiped line do no harm.
    return !targets().empty() && std::ranges::all_of(targets(), isMet);
}

bool OperatorCombination::accepts(const Swipe& swipe) const
{
    // Tests a swipe against the rule's own grid and, unlike judge, leaves errorInfo as it is.
    return allows(swipe.correctSwipeDirection()) && matchResultWithSwiped(getResultsSeperatedByStyle(grid(), swipe));
}

bool OperatorCombination::judge(const GridBlockMatrix& blocks, const Swipe& swipe)
{
    const SwipeDirection direction = swipe.correctSwipeDirection();
    // A swipe refused here leaves errorInfo as an earlier swipe set it.
    if (!swipe.liesIn(blocks) || !chainFor(direction))
        return false;
    // The line is the one swiped; rules that look at the whole grid look at the one they built.
    Blocks line = swipe.blocksOf(blocks);
    const Results swiped = resultsOfLine(line, grid(), swipe);
    // Comes after the results, because the line is moved away here.
    errorInfo = createErrorInfo(*this, swipe, std::move(line));
    // The direction is tested last, so a swipe in a barred direction still leaves its errorInfo
    // behind.
    return allows(direction) && matchResultWithSwiped(swiped);
}

bool OperatorCombination::isMatchConditionAchieved(const Swipe& swipe)
{
    return judge(grid(), swipe);
}

bool OperatorCombination::isMatchConditionAchieved(const GridBlockMatrix& allNumbers, std::optional<int> swipedRow,
                                                   std::optional<int> swipedColumn, SwipeDirection swipeDirection)
{
    // A row wins if both indexes are given. The index must fit the direction: column 2 with
    // LEFT_TO_RIGHT is refused, as is a call with neither index, and judge is then not reached.
    const std::optional<int> index = swipedRow ? swipedRow : swipedColumn;
    return index && isAlongRow(swipeDirection) == swipedRow.has_value() && judge(allNumbers, {swipeDirection, *index});
}

void OperatorCombination::markOperatorResult(bool isSuccess) const
{
    const std::string_view id = traits().id;
    // Successes and failures are counted under separate keys, and each call adds one to the stored
    // count.
    const std::string key = isSuccess ? getOperatorResultSuccessKey(id) : getOperatorResultFailureKey(id);
    saveOperatorResultCount(key, getOperatorResultCount(key) + 1);
}

// --- The rule display ---

std::string OperatorCombination::getRuleText() const
{
    // Throws without a colour theme, so the grid has to be generated before the text is asked for.
    // The block text depends on the current targets, so it can change from grid to grid.
    return OperatorCombinationsRuleText::compose(sentence(), styleInfoInUse(),
                                                 {.combinationType = getOperatorCombinationType(),
                                                  .addMin1BlockText = needsMin1BlockCriteria(),
                                                  .addUniqueBlockText = needsAllUniqueBlocksCriteria()});
}

Node& OperatorCombination::instantiateRuleDisplayGameObject()
{
    return instantiateRulePanel(traits().display, targetsToShow(), getRuleText());
}

Sequence OperatorCombination::runRuleDisplayAnimation(bool calculateReadingTime)
{
    constexpr float SLIDE_SECONDS = 0.5f;
    RuleDisplayAnimation& display = *RuleDisplayAnimation::ruleDisplayAnimationController;
    // Made before the animation, which needs the finished panel, and before the reading time,
    // which is measured on it.
    Node& panel = instantiateRuleDisplayGameObject();
    PerformanceImprovement::improveRoundedRect(panel);
    const Sequence slide = display.runAnimation(panel, SLIDE_SECONDS, true, true, this);
    // When this is not asked for, the reading time from an earlier call stays in place.
    if (calculateReadingTime)
        calculatedReadingTime_ =
            getReadingTimeBasedOnNumberOfCharacters(panel, getOperatorResultTotalUsageCount(traits().id));
    return slide;
}

} // namespace bristlow
