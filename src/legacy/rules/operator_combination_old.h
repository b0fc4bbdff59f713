// The older base of a rule, over grids of number cells. No rule of the game derives from it any more.
#pragma once

#include "legacy/rules/number_lines.h"
#include "rules/core/operator_combination.h"
#include "rules/core/use_count_timing.h"

namespace bristlow::legacy {

class OperatorCombination_Old {
public:
    virtual ~OperatorCombination_Old() = default;

    /// A way without one is never right.
    OperatorPtr topOperator;
    OperatorPtr leftOperator;
    OperatorPtr rightOperator;
    int numGridStylesToUseInGrid = 1;
    int numGridStylesToUseForResultMatching = 1;
    /// The answer.
    Swipe selectedRowOrColumn;
    SwipeDirection correctRowColumnSwipeDirection = SwipeDirection::LEFT_TO_RIGHT;
    NumberGeneratorPtr numberGeneratorInUse;
    NumberGeneratorPtr overrideNumberGeneratorToUse;
    /// Emptied by every swipe that can be judged.
    ErrorInfo errorInfo;

    // --- What a rule supplies ---

    virtual GridNumberMatrix generateNumbers(int numRows, int numColumns,
                                             const NumberGeneratorPtr& levelThemeNumberGenerator,
                                             const GridStyleInfo& stylingInfo) = 0;
    virtual void setMatchCondition(const GridNumberMatrix& gridNumbers) = 0;
    virtual Node& instantiateRuleDisplayGameObject() = 0;
    virtual void setUpRuleDisplayPrefabBasedOnCurrentSelectedMatchConditions() = 0;
    virtual NumberGeneratorPtr getPrefferedNumberGeneratorToUse() = 0;
    virtual GeneratorInterface getMandatoryNumberGeneratorInterface() const = 0;
    virtual int getTimeForCurrentMatchCase(int currentLevelNum, DifficultyLevel difficultyLevel, Vec2 gridSize) = 0;
    virtual float getAdditionalTimeOnRuleAppearingFirstTime() const = 0;
    /// The rule's identifier.
    virtual std::string_view getOperatorCombinationUsedOnceSaveKey() const = 0;
    virtual std::string_view getOperatorCombinationDisplayName() const = 0;
    virtual Parameters getOperatorAdditionalInfo(const GridNumbers& operatorStyledNumbers,
                                                 const IOperator& selectedOperator) const;

    // --- The answer and its targets ---

    /// One of those that the rule's kind allows.
    virtual OperatorPtr chooseOperator() const;
    virtual int chooseRandomRow(const GridNumberMatrix& gridNumbers) const;
    virtual int chooseRandomColumn(const GridNumberMatrix& gridNumbers) const;
    virtual void setCorrectSwipeDirection(const OperatorPtr& chosenOperator);
    /// Makes a line along the operator's way the answer: this row or column, or else a random one.
    virtual void setUpMatchConditionListVar(const GridNumberMatrix& gridNumbers, const OperatorPtr& chosenOperator,
                                            std::optional<int> rowNum = {}, std::optional<int> colNum = {});
    const Swipe& getCorrectRowOrColumnValue() const { return selectedRowOrColumn; }
    const GridNumbers& resultGridNumbers() const { return resultGridNumbers_; }
    void setResultGridNumbers(GridNumbers results);
    bool needsMin1BlockCriteria() const { return needsMin1BlockCriteria_; }

    // --- Judging ---

    /// The row counts if there is one, else the column.
    bool isMatchConditionAchieved(const GridNumberMatrix& allNumbers, std::optional<int> swipedRow,
                                  std::optional<int> swipedColumn, SwipeDirection swipeDirection);
    bool isMatchConditionAchievedForRowSwipe(const GridNumberMatrix& allNumbers, int swipedRow,
                                             SwipeDirection swipeDirection);
    bool isMatchConditionAchievedForColumnSwipe(const GridNumberMatrix& allNumbers, int swipedColumn,
                                                SwipeDirection swipeDirection);
    virtual bool matchResultWithSwiped(const GridNumbers& swipedResultNumbers) const;
    /// None for a way without an operator.
    GridNumbers getResultsSeperatedByStyle(const GridNumberMatrix& allNumbers, const Swipe& swipe) const;
    GridNumbers getResultsSeperatedByStyle(const GridNumbers& selectedNumbers, const IOperator& selectedOperator) const;

    // --- Numbers, colours and the display ---

    /// The override if there is one; else the level's, if it is of this kind; else the rule's own.
    template <class Kind>
    void setNumberGeneratorToUse(const NumberGeneratorPtr& levelNumberGenerator)
    {
        if (overrideNumberGeneratorToUse)
            numberGeneratorInUse = overrideNumberGeneratorToUse;
        else if (dynamic_cast<Kind*>(levelNumberGenerator.get()))
            numberGeneratorInUse = levelNumberGenerator;
        else
            numberGeneratorInUse = getPrefferedNumberGeneratorToUse();
    }
    Styles getGridStylesToUse(const GridStyleInfo& stylingInfo) const;
    /// The display appears at once, so there is never anything to wait for.
    Sequence runRuleDisplayAnimation();
    virtual float getRuleDisplayReadingTime() const { return 2; }

    // --- Time ---

    /// Whole seconds. Also marks the rule as used.
    int getTimeForCurrentMatchCase(int currentLevelNum, DifficultyLevel difficultyLevel, Vec2 gridSize,
                                   const UseCountTiming::TimeRanges& times) const;
    /// Nothing once the rule is familiar.
    virtual std::optional<int> getTimeForMatchCaseBasedOnNumTimesOperatorCombinationIsUsed() const;
    int getNumOperatorsUsedInCombination() const;

    // --- Saved counts, under the same keys as today's rules ---

    int getOperatorUsedCount() const;
    bool isOperatorUsedBefore() const { return getOperatorUsedCount() > 0; }
    void markOperatorUsed() const;
    void markOperatorResult(bool isSuccess) const;
    int getOperatorResultSuccessCount() const;
    int getOperatorResultFailureCount() const;
    int getOperatorResultTotalUsageCount() const;

protected:
    virtual void setNeedsMin1BlockCriteria();

private:
    const IOperator* operatorFor(SwipeDirection direction) const;
    bool allows(SwipeDirection direction) const;
    bool judge(const GridNumberMatrix& allNumbers, const Swipe& swipe);

    GridNumbers resultGridNumbers_;
    bool needsMin1BlockCriteria_ = false;
};

} // namespace bristlow::legacy
