/*
 * Makes four recipes from one builder, which varies the digit's place and whether matching or
 * other numbers are counted. The filler mixes numbers that have the generator's digit in that
 * place with numbers that do not. The counter takes the digit at the place, marks it as found or
 * not found, and counts one of the two marks. Sentence and counter both read the digit from the
 * generator in use, so they agree on it.
 */
#include "rules/core/numbers/digit_exists_count_rules.h"

#include "engine/core/random.h"
#include "rules/core/generators/digit_containing_number_generator.h"
#include "rules/core/numbers/digit_place.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/display_names.h"
#include "rules/sentences/number_sentences.h"

#include <array>

namespace bristlow {
namespace {

// Holds what differs in name and wording between the four recipes. The sentence lambda keeps a
// copy, so the views must refer to text that outlives the recipe, as string literals do.
struct Member {
    std::string_view id;
    std::string_view displayName;
    RuleSentence (*sentence)(int digit);
};

NumberRecipe digitExistsCount(DigitPlace place, bool countsExisting, Member member)
{
    // The length of every number in the grid.
    const int numDigits = Random::pick(std::array{2, 3, 3});
    // Both sources below must look at the same place, or a number meant as a mismatch could still
    // carry the digit where the counter looks.
    const bool first = place == DigitPlace::FIRST;
    using Source = IDigitContainingNumberGenerator;
    // The length is bound when the recipe is built, so matching and other numbers have equally
    // many digits.
    const PropertyCount count{.with = first ? drawnBy(&Source::getFirstDigitContainingNumbersWithNumDigits, numDigits)
                                            : drawnBy(&Source::getLastDigitContainingNumbersWithNumDigits, numDigits),
                              .without =
                                  first ? drawnBy(&Source::getNonFirstDigitContainingNumbersWithNumDigits, numDigits)
                                        : drawnBy(&Source::getNonLastDigitContainingNumbersWithNumDigits, numDigits),
                              .countsWith = countsExisting};
    const ParameterPtr mark = count.countedMark(NumberExistsOperator::FOUND, NumberExistsOperator::NOT_FOUND);
    return {.traits = {.id = member.id,
                       .difficulty = PerceivedDifficulty::NORMAL,
                       .maxSize = ROW_COLUMN_COUNT_PLAYER_FRIENDLY,
                       .displayName = member.displayName},
            .sentence = [=](const GeneratorInUse& from) { return member.sentence(selectedDigit(from)); },
            .filler = count.filler(),
            .counter = {chainOnDigit(place, NumberExistsOperator{}, MatchCountOperator{}),
                        [=](const GeneratorInUse& from) {
                            // One parameter per step of the chain: nothing for taking the digit,
                            // the digit for the check, the mark for the count.
                            return Parameters{EMPTY_OBJECT, numberParameter(selectedDigit(from)), mark};
                        }},
            .generator = {.needs = GeneratorInterface::DIGIT_CONTAINING, .own = [](int, int) {
                              // The digit starts at 1 because no number of two or three digits
                              // begins with 0. A maximum of 1000 is enough for three digits.
                              return std::make_shared<DigitContainingNumberGenerator>(Random::range(1, 10), 0, 1000, 0);
                          }}};
}

} // namespace

NumberRecipe firstDigitExistsCount()
{
    return digitExistsCount(DigitPlace::FIRST, true,
                            {FIRST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                             FIRST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME,
                             getFirstDigitExistsCountMatchRowColumnTextCondition});
}

NumberRecipe firstDigitNotExistsCount()
{
    return digitExistsCount(DigitPlace::FIRST, false,
                            {FIRST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                             FIRST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME,
                             getFirstDigitNotExistsCountMatchRowColumnTextCondition});
}

NumberRecipe lastDigitExistsCount()
{
    return digitExistsCount(DigitPlace::LAST, true,
                            {LAST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                             LAST_DIGIT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME,
                             getLastDigitExistsCountMatchRowColumnTextCondition});
}

NumberRecipe lastDigitNotExistsCount()
{
    return digitExistsCount(DigitPlace::LAST, false,
                            {LAST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                             LAST_DIGIT_NOT_EXISTS_COUNT_MATCH_OPERATOR_COMBINATION_DISPLAY_NAME,
                             getLastDigitNotExistsCountMatchRowColumnTextCondition});
}

} // namespace bristlow
