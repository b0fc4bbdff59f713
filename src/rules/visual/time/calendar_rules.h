// The rules about weekdays and months. Each is in one colour.
#pragma once

#include "rules/visual/picture_rules.h"

namespace bristlow {

enum class DAYS { MONDAY = 1, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, SUNDAY };
enum class MONTHS {
    JANUARY = 1,
    FEBRUARY,
    MARCH,
    APRIL,
    MAY,
    JUNE,
    JULY,
    AUGUST,
    SEPTEMBER,
    OCTOBER,
    NOVEMBER,
    DECEMBER
};

/// Find weekdays in order.
class AscDescDaysMatchOperatorCombination : public PlantedOrderRule {
public:
    AscDescDaysMatchOperatorCombination(int gridStyles, int resultStyles);

private:
    RuleSentence sentence() const override;
    Ladder drawLadder(int length) const override;
};

/// Find months in order.
class AscDescMonthsMatchOperatorCombination : public PlantedOrderRule {
public:
    AscDescMonthsMatchOperatorCombination(int gridStyles, int resultStyles);

private:
    RuleSentence sentence() const override;
    Ladder drawLadder(int length) const override;
};

/// Find the one block with, say, the seventh month of the year.
class SpecificMonthMatchOperatorCombination : public OperatorCombination {
public:
    SpecificMonthMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;

private:
    RuleSentence sentence() const override;
    Parameters parameters() const override { return {numberParameter(monthToCompare_)}; }
    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) override;

    int monthToCompare_ = 0;
};

} // namespace bristlow
