#include "rules/core/numbers/digit_exists_count_rules.h"

#include "engine/core/random.h"
#include "rules/core/generators/digit_containing_number_generator.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/display_names.h"
#include "rules/sentences/number_sentences.h"

#include <array>

namespace bristlow {

DigitExistsCountOperatorCombination::DigitExistsCountOperatorCombination(int gridStyles, int resultStyles,
                                                                         DigitPlace place)
    : PropertyCountOperatorCombination(gridStyles, resultStyles), place_(place),
      numDigits_(Random::pick(std::array{2, 3, 3}))
{
    if (place == DigitPlace::FIRST)
        useChain(FirstDigitOperator{}, NumberExistsOperator{}, MatchCountOperator{});
    else
        useChain(LastDigitOperator{}, NumberExistsOperator{}, MatchCountOperator{});
}

int DigitExistsCountOperatorCombination::selectedDigit() const
{
    return generator<DigitContainingNumberGenerator>().selectedDigit();
}

Parameters DigitExistsCountOperatorCombination::parameters() const
{
    return {EMPTY_OBJECT, numberParameter(selectedDigit()),
            countedMark(NumberExistsOperator::FOUND, NumberExistsOperator::NOT_FOUND)};
}

Numbers DigitExistsCountOperatorCombination::numbersWithProperty(int count)
{
    const auto& source = generator<IDigitContainingNumberGenerator>();
    return place_ == DigitPlace::FIRST ? source.getFirstDigitContainingNumbersWithNumDigits(count, numDigits_)
                                       : source.getLastDigitContainingNumbersWithNumDigits(count, numDigits_);
}

Numbers DigitExistsCountOperatorCombination::numbersWithoutProperty(int count)
{
    const auto& source = generator<IDigitContainingNumberGenerator>();
    return place_ == DigitPlace::FIRST ? source.getNonFirstDigitContainingNumbersWithNumDigits(count, numDigits_)
                                       : source.getNonLastDigitContainingNumbersWithNumDigits(count, numDigits_);
}

NumberGeneratorPtr DigitExistsCountOperatorCombination::getOverrideNumberGeneratorToUse(int, int)
{
    return std::make_shared<DigitContainingNumberGenerator>(Random::range(1, 10), 0, 1000, 0);
}

RuleTraits FirstDigitExistsCountMatchOperatorCombination::traits() const
{
    return {.id = FIRST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::NORMAL,
            .maxSize = ROW_COLUMN_COUNT_PLAYER_FRIENDLY,
            .displayName = FIRST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence FirstDigitExistsCountMatchOperatorCombination::sentence() const
{
    return getFirstDigitExistsCountMatchRowColumnTextCondition(selectedDigit());
}

RuleTraits FirstDigitNotExistsCountMatchOperatorCombination::traits() const
{
    return {.id = FIRST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::NORMAL,
            .maxSize = ROW_COLUMN_COUNT_PLAYER_FRIENDLY,
            .displayName = FIRST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence FirstDigitNotExistsCountMatchOperatorCombination::sentence() const
{
    return getFirstDigitNotExistsCountMatchRowColumnTextCondition(selectedDigit());
}

RuleTraits LastDigitExistsCountMatchOperatorCombination::traits() const
{
    return {.id = LAST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::NORMAL,
            .maxSize = ROW_COLUMN_COUNT_PLAYER_FRIENDLY,
            .displayName = LAST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence LastDigitExistsCountMatchOperatorCombination::sentence() const
{
    return getLastDigitExistsCountMatchRowColumnTextCondition(selectedDigit());
}

RuleTraits LastDigitNotExistsCountMatchOperatorCombination::traits() const
{
    return {.id = LAST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
            .difficulty = PerceivedDifficulty::NORMAL,
            .maxSize = ROW_COLUMN_COUNT_PLAYER_FRIENDLY,
            .displayName = LAST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME};
}

RuleSentence LastDigitNotExistsCountMatchOperatorCombination::sentence() const
{
    return getLastDigitNotExistsCountMatchRowColumnTextCondition(selectedDigit());
}

} // namespace bristlow
