// A rule: it builds the grid of a turn with its targets, states itself, and judges every swipe.
// docs/adding-a-rule.md shows how to write one.
#pragma once

#include "engine/tween/tween.h"
#include "grid/model/grid_style_info.h"
#include "rules/core/error_info.h"
#include "rules/core/generators/possible_number_generator.h"
#include "rules/core/operators/operator.h"
#include "rules/core/rule_timing.h"
#include "rules/core/rule_traits.h"
#include "rules/sentences/rule_sentence.h"

namespace bristlow {

class Node;

using Styles = std::vector<GridStyle>;

/// A built grid.
struct OperatorCombinationGridBlockInfoWrapper {
    GridBlockMatrix gridBlockInfoObjects;
    /// The targets, in the order in which the correct line meets their colours.
    Results resultGridBlockInfoObjects;
    /// One line that is sure to be right. Any other that gives the targets is right as well.
    Swipe correctRowColumnInfo;
};

using Puzzle = OperatorCombinationGridBlockInfoWrapper;

/// A grid's number generator, seen through the interface that its rule needs of it.
class GeneratorInUse {
public:
    GeneratorInUse(const NumberGeneratorPtr& generator, std::string_view ruleId)
        : generator_(generator), ruleId_(ruleId)
    {
    }

    /// Throws std::logic_error if the generator lacks the interface.
    template <class Interface = PossibleNumberGenerator>
    Interface& as() const
    {
        auto* match = dynamic_cast<Interface*>(generator_.get());
        if (!match)
            throw std::logic_error(std::string(ruleId_) + " has no suitable number generator");
        return *match;
    }

private:
    const NumberGeneratorPtr& generator_;
    std::string_view ruleId_;
};

class OperatorCombination {
public:
    OperatorCombination(int gridStyles, int resultStyles)
        : numGridStylesToUseInGrid(gridStyles), numGridStylesToUseForResultMatching(resultStyles)
    {
    }
    OperatorCombination(const OperatorCombination&) = delete;
    OperatorCombination& operator=(const OperatorCombination&) = delete;
    virtual ~OperatorCombination() = default;

    /// The chains for a row from the left, a row from the right and a column. A way without one is never right.
    OperatorPtr leftOperator;
    OperatorPtr rightOperator;
    OperatorPtr topOperator;
    int numGridStylesToUseInGrid;
    /// The most targets that a grid keeps.
    int numGridStylesToUseForResultMatching;
    /// About the last swipe that could be judged; no flag is set before that.
    ErrorInfo errorInfo;

    // --- What it is ---

    virtual RuleTraits traits() const = 0;
    std::string_view getOperatorCombinationUsedOnceSaveKey() const { return traits().id; }
    // Kept by design: nothing in the game calls it.
    std::string_view getOperatorCombinationDisplayName() const { return traits().displayName; }
    /// Rows, then columns.
    Vec2 getMaxRowColumnLimit() const;
    // Kept by design: nothing in the game calls it.
    PerceivedDifficulty getPerceivedDifficultyForCurrentGrid() const { return traits().difficulty; }
    // Kept by design: nothing in the game calls it.
    float getAdditionalTimeOnRuleAppearingFirstTime() const { return traits().firstAppearanceSeconds; }
    /// Whole seconds.
    int getTimeForCurrentGrid(Vec2 gridSize) const;
    RuleKind getOperatorCombinationType() const;
    /// Whether its kind lets a line be swiped this way.
    bool allows(SwipeDirection direction) const;
    bool needsMin1BlockCriteria() const;
    bool needsAllUniqueBlocksCriteria() const { return traits().uniqueBlocks; }
    /// Whether a chain has a sign to show beside the grid.
    bool showsOperatorSymbols() const;
    virtual GeneratorInterface getMandatoryNumberGeneratorInterface() const { return GeneratorInterface::NONE; }

    // --- The grid ---

    /// Builds a new grid. The level's generator may be null.
    void generateGridBlockInfoObjects(int numRows, int numColumns, const NumberGeneratorPtr& levelThemeNumberGenerator,
                                      std::shared_ptr<const GridStyleInfo> stylingInfo);
    /// Null before the first build.
    const Puzzle* gridBlockInfoWrapper() const { return puzzle_ ? &*puzzle_ : nullptr; }
    /// Keeps no more targets than `numGridStylesToUseForResultMatching`.
    void setGridBlockInfoWrapper(Puzzle puzzle);
    // These throw before the first build.
    const GridBlockMatrix& grid() const { return puzzle_.value().gridBlockInfoObjects; }
    const Results& targets() const { return puzzle_.value().resultGridBlockInfoObjects; }
    const Swipe& answer() const { return puzzle_.value().correctRowColumnInfo; }
    const GridStyleInfo& styleInfoInUse() const;
    // Kept by design: nothing in the game calls it.
    const NumberGeneratorPtr& numberGeneratorInUse() const { return numberGenerator_; }

    // --- Judging ---

    /// Renews `errorInfo`, unless the swipe is off the grid or goes a way that has no chain.
    bool isMatchConditionAchieved(const Swipe& swipe);
    /// For raw input: the row counts if there is one, else the column.
    bool isMatchConditionAchieved(const GridBlockMatrix& allNumbers, std::optional<int> swipedRow,
                                  std::optional<int> swipedColumn, SwipeDirection swipeDirection);
    /// The same verdict, without a report.
    bool accepts(const Swipe& swipe) const;
    /// What the swipe's chain makes of each colour of the line.
    Results getResultsSeperatedByStyle(const GridBlockMatrix& blocks, const Swipe& swipe) const;
    /// Adds to the rule's saved count of solved or of failed grids.
    void markOperatorResult(bool isSuccess) const;

    // --- The rule display ---

    /// Rich text; empty for a rule that has no sentence.
    std::string getRuleText() const;
    /// What the player reads off the panel, where the judge goes by a code for "fits".
    virtual Results shownTargets() const { return targets(); }
    /// A panel backstage, with the sentence and the targets as the traits ask for them.
    virtual Node& instantiateRuleDisplayGameObject();
    /// Slides the panel into the rule display.
    Sequence runRuleDisplayAnimation(bool calculateReadingTime);
    /// Seconds to wait before the blocks appear.
    virtual float getRuleDisplayReadingTime() const { return calculatedReadingTime_; }

protected:
    // --- What a rule supplies, besides its traits and its chains ---

    virtual RuleSentence sentence() const = 0;
    /// Fills a grid in these styles and returns it through `puzzleOf`.
    virtual Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) = 0;
    /// One for each step of the chain.
    virtual Parameters parameters() const { return {}; }
    /// For a rule whose parameters depend on the blocks of one colour, the grid or the line.
    virtual Parameters getOperatorCombinationAdditionalInfo(const Blocks& /*group*/, const GridBlockMatrix& /*grid*/,
                                                            const Swipe& /*swipe*/) const
    {
        return parameters();
    }
    /// Used whatever the level offers.
    virtual NumberGeneratorPtr getOverrideNumberGeneratorToUse(int /*numRows*/, int /*numColumns*/) { return {}; }
    /// Used when the level's generator lacks the mandatory interface.
    virtual NumberGeneratorPtr getPrefferedNumberGeneratorToUse() { return {}; }

    // --- What it builds with ---

    /// Gives all three ways their own chain of these steps.
    template <class... Steps>
    void useChain(const Steps&... steps)
    {
        leftOperator = chainOf(steps...);
        rightOperator = chainOf(steps...);
        topOperator = chainOf(steps...);
    }

    /// The generator in use. Throws std::logic_error if it lacks the interface.
    template <class Interface = PossibleNumberGenerator>
    Interface& generator() const
    {
        return generatorInUse().as<Interface>();
    }
    GeneratorInUse generatorInUse() const { return {numberGenerator_, traits().id}; }

    /// One of the ways that have a chain and that the rule's kind allows.
    SwipeDirection chooseDirection() const;
    /// A random way, then a random row or column: where to plant the answer.
    Swipe chooseLine(int numRows, int numColumns) const;
    /// The targets are whatever the correct line gives, so that line is always right.
    Puzzle puzzleOf(GridBlockMatrix blocks, const Swipe& correctLine) const;
    /// With a random line as the correct one.
    Puzzle puzzleOf(GridBlockMatrix blocks) const;
    /// The display swaps the targets' contents for words of the same number.
    Results& targetsToShow() { return puzzle_.value().resultGridBlockInfoObjects; }

private:
    const IOperator* chainFor(SwipeDirection direction) const;
    Results resultsOfLine(const Blocks& line, const GridBlockMatrix& wholeGrid, const Swipe& swipe) const;
    NumberGeneratorPtr getNumberGeneratorToUse(int numRows, int numColumns, const NumberGeneratorPtr& levelGenerator);
    bool judge(const GridBlockMatrix& blocks, const Swipe& swipe);
    bool matchResultWithSwiped(const Results& swiped) const;

    std::optional<Puzzle> puzzle_;
    NumberGeneratorPtr numberGenerator_;
    std::shared_ptr<const GridStyleInfo> styleInfo_;
    float calculatedReadingTime_ = DEFAULT_READING_SECONDS;
};

using RulePtr = std::shared_ptr<OperatorCombination>;

struct IRowMatchOnlyOperatorCombination {};
struct IColumnMatchOnlyOperatorCombination {};

template <class Rule>
class RowOnly : public Rule, public IRowMatchOnlyOperatorCombination {
public:
    using Rule::Rule;
};

template <class Rule>
class ColumnOnly : public Rule, public IColumnMatchOnlyOperatorCombination {
public:
    using Rule::Rule;
};

template <class Rule, class... Arguments>
RulePtr makeRule(RuleKind kind, const Arguments&... arguments)
{
    // Through unique_ptr, which is far cheaper to compile for hundreds of classes than make_shared.
    std::unique_ptr<OperatorCombination> rule;
    if (kind == RuleKind::ROW_ONLY)
        rule = std::make_unique<RowOnly<Rule>>(arguments...);
    else if (kind == RuleKind::COLUMN_ONLY)
        rule = std::make_unique<ColumnOnly<Rule>>(arguments...);
    else
        rule = std::make_unique<Rule>(arguments...);
    return rule;
}

} // namespace bristlow
