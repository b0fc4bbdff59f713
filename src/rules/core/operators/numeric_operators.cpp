/*
 * Turns the numbers of a line into the codes, counts and totals that a rule compares. A mapping
 * operator with a follower is asked for a result per block; at the end of a chain it gets the
 * numbers of a colour at once, and unless it overrides the group method, the block results are
 * summed. A parameter of another kind reads as no number, and the operators that need one have a
 * fixed answer for that. The minimum and maximum check alone also reads the whole grid.
 */
#include "rules/core/operators/numeric_operators.h"

#include "rules/core/digits.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>

namespace bristlow {
namespace {

// Outside 0 to 9, so that a group without numbers can't pass for one whose digit is 0.
constexpr int NO_DIGIT = -1;

/// The code that the test gives every one of the numbers, if they agree.
template <class Code>
int commonCode(const NumberMappingOperator& test, std::span<const int> numbers, Code mixed)
{
    // Must come before `front()`, which needs at least one number.
    if (numbers.empty())
        return codeOf(mixed);
    // Passes the empty parameter, so only a test that ignores its parameter can be used here.
    const auto code = [&](int number) { return test.resultOfBlock(number, *EMPTY_OBJECT); };
    const int first = code(numbers.front());
    return std::ranges::all_of(numbers, [&](int number) { return code(number) == first; }) ? first : codeOf(mixed);
}

/// Works without a sign, where an overflow is well defined.
template <template <class> class Operation>
int wrappingFold(int start, std::span<const int> numbers)
{
    // Signed overflow would be undefined. Unsigned sums wrap and convert back: 2147483647 plus 1
    // gives -2147483648, and a negative number still adds up properly, as -1 plus 3 gives 2.
    return static_cast<int>(
        std::accumulate(numbers.begin(), numbers.end(), static_cast<std::uint32_t>(start), Operation<std::uint32_t>{}));
}

std::vector<int> numbersIn(const Blocks& blocks)
{
    return OperatorUtil::extractValues<NumericIntGridBlockContentInfo>(blocks);
}

bool contains(std::span<const int> numbers, std::optional<int> wanted)
{
    return wanted && std::ranges::find(numbers, *wanted) != numbers.end();
}

} // namespace

int OddEvenCheckOperator::resultOfBlock(const int& number, const Parameter&) const
{
    return codeOf(parityOf(number));
}

int OddEvenCheckOperator::resultOfGroup(const Values& numbers, const Parameter&) const
{
    return commonCode(*this, numbers, NUMBER_TYPE::MIXED_ODD_EVEN);
}

int PositiveNegativeCheckOperator::resultOfBlock(const int& number, const Parameter&) const
{
    return codeOf(number < 0 ? NUMBER_TYPE::NEGATIVE : NUMBER_TYPE::POSITIVE);
}

int PositiveNegativeCheckOperator::resultOfGroup(const Values& numbers, const Parameter&) const
{
    return commonCode(*this, numbers, NUMBER_TYPE::MIXED_POSITIVE_NEGATIVE);
}

int EmptyNonEmptyCheckOperator::resultOfBlock(const int& number, const Parameter&) const
{
    return codeOf(number == EMPTY_BLOCK_NUMBER ? BLOCK_NUMBER_TYPE::EMPTY : BLOCK_NUMBER_TYPE::NOT_EMPTY);
}

int EmptyNonEmptyCheckOperator::resultOfGroup(const Values& numbers, const Parameter&) const
{
    return commonCode(*this, numbers, BLOCK_NUMBER_TYPE::MIXED_EMPTY_NON_EMPTY);
}

int LessThanGreaterThanOperator::resultOfBlock(const int& number, const Parameter& parameter) const
{
    const std::optional<int> compared = numberIn(parameter);
    if (!compared)
        return codeOf(NUMBER_STATUS::STATUS_UNKNOWN);
    if (number == *compared)
        return codeOf(NUMBER_STATUS::EQUAL_TO);
    return codeOf(number < *compared ? NUMBER_STATUS::LESS_THAN : NUMBER_STATUS::GREATER_THAN);
}

int LessThanGreaterThanOperator::resultOfGroup(const Values&, const Parameter&) const
{
    // Reached when no step follows. The chain can still be linked that way; it throws once a line
    // is computed.
    throw std::logic_error("result operator can not be null");
}

int NumberExistsOperator::resultOfBlock(const int& number, const Parameter& parameter) const
{
    // An optional without a value equals no number, so a missing parameter gives NOT_FOUND.
    return numberIn(parameter) == number ? FOUND : NOT_FOUND;
}

int NumberExistsOperator::resultOfGroup(const Values& numbers, const Parameter& parameter) const
{
    // The inherited sum won't do here: with parameter 4, the numbers 4 and 7 would give 1 + -1 =
    // 0, which is neither code.
    return contains(numbers, numberIn(parameter)) ? FOUND : NOT_FOUND;
}

int FirstDigitOperator::resultOfBlock(const int& number, const Parameter&) const
{
    return getFirstDigit(number);
}

int FirstDigitOperator::resultOfGroup(const Values& numbers, const Parameter&) const
{
    // Replaces the inherited sum, which would add digits: 27 and 45 give 2 here, not 2 + 4.
    return numbers.empty() ? NO_DIGIT : getFirstDigit(numbers.front());
}

int LastDigitOperator::resultOfBlock(const int& number, const Parameter&) const
{
    return getLastDigit(number);
}

int LastDigitOperator::resultOfGroup(const Values& numbers, const Parameter&) const
{
    return numbers.empty() ? NO_DIGIT : getLastDigit(numbers.front());
}

int MatchCountOperator::resultOfBlock(const int& number, const Parameter& parameter) const
{
    // Ones and zeros, so that the inherited sum is the count: 4, 7, 4 with parameter 4 gives 2.
    return numberIn(parameter) == number ? 1 : 0;
}

int AllDigitsCountOperator::resultOfBlock(const int& number, const Parameter&) const
{
    return getDigitsCountInNumber(number);
}

int SpecificDigitCountOperator::resultOfBlock(const int& number, const Parameter& parameter) const
{
    const std::optional<int> digit = numberIn(parameter);
    return digit ? getCountOfDigitsInNumber(*digit, number) : 0;
}

int SpecificDigitNotMatchCountOperator::resultOfBlock(const int& number, const Parameter& parameter) const
{
    const std::optional<int> digit = numberIn(parameter);
    // All digits less the matching ones: 1212 with digit 2 gives 4 - 2 = 2.
    return digit ? getDigitsCountInNumber(number) - getCountOfDigitsInNumber(*digit, number) : 0;
}

int PlusOperator::resultOfGroup(const Values& numbers, const Parameter&) const
{
    return wrappingFold<std::plus>(0, numbers);
}

int MinusOperator::resultOfGroup(const Values& numbers, const Parameter&) const
{
    // The first number is the start, not a term: 10, 3, 2 gives 5, and a lone number comes back
    // unchanged.
    return numbers.empty() ? 0 : wrappingFold<std::minus>(numbers.front(), std::span(numbers).subspan(1));
}

int MultiplicationOperator::resultOfGroup(const Values& numbers, const Parameter&) const
{
    // Starts at 1, so an empty group gives 1, where the sum gives 0.
    return wrappingFold<std::multiplies>(1, numbers);
}

NUMBERS_ORDER NumbersOrderOperator::getOrderOfNumbers(const Values& numbers, bool allowEquality)
{
    if (numbers.size() < 2)
        return numbers.empty() ? NUMBERS_ORDER::NO_NUMBERS : NUMBERS_ORDER::SINGLE_NUMBER;
    // Compares neighbours only, which is enough to tell whether the sequence rises or falls
    // somewhere.
    const auto anyPair = [&](auto relation) { return std::ranges::adjacent_find(numbers, relation) != numbers.end(); };
    const bool rises = anyPair(std::less{});
    const bool falls = anyPair(std::greater{});
    // Decided before `allowEquality` is looked at, so 5, 5 is ALL_EQUAL either way.
    if (!rises && !falls)
        return NUMBERS_ORDER::ALL_EQUAL;
    // 1, 2, 2, 5 is ASCENDING if equality is allowed and MIXED_ORDER if not.
    if ((rises && falls) || (!allowEquality && anyPair(std::equal_to{})))
        return NUMBERS_ORDER::MIXED_ORDER;
    return rises ? NUMBERS_ORDER::ASCENDING : NUMBERS_ORDER::DESCENDING;
}

int NumbersOrderOperator::resultOfGroup(const Values& numbers, const Parameter&) const
{
    return codeOf(getOrderOfNumbers(numbers, allowEquality));
}

int MultipleCheckOperator::resultOfGroup(const Values& numbers, const Parameter& parameter) const
{
    // 0 also stands for a missing parameter. The test below keeps it out of the remainder, where
    // it would be undefined, so it has no multiples.
    const int factor = numberIn(parameter).value_or(0);
    const auto multiples =
        std::ranges::count_if(numbers, [&](int number) { return factor != 0 && number % factor == 0; });
    // Comes first so that an empty group, whose 0 multiples equal its size, isn't reported as
    // ALL_MULTIPLES.
    if (multiples == 0)
        return codeOf(NUMBER_MULTIPLE::NO_MULTIPLES);
    return codeOf(multiples == std::ssize(numbers) ? NUMBER_MULTIPLE::ALL_MULTIPLES : NUMBER_MULTIPLE::MIXED);
}

int MinMaxWholeGridOperator::getMaxNumberInWholeGrid(const GridBlockMatrix& grid)
{
    const auto numbers = numbersIn({grid.begin(), grid.end()});
    // The extreme stands in for an empty grid, since `max` needs at least one element.
    return numbers.empty() ? std::numeric_limits<int>::min() : std::ranges::max(numbers);
}

int MinMaxWholeGridOperator::getMinNumberInWholeGrid(const GridBlockMatrix& grid)
{
    const auto numbers = numbersIn({grid.begin(), grid.end()});
    return numbers.empty() ? std::numeric_limits<int>::max() : std::ranges::min(numbers);
}

MIN_MAX_STATUS MinMaxWholeGridOperator::getStatusOfNumbers(const Blocks& blocks, const GridBlockMatrix& grid)
{
    // A single block gets this status even if it holds the grid's minimum or maximum.
    if (blocks.size() == 1)
        return MIN_MAX_STATUS::SINGLE_NUMBER;
    const auto numbers = numbersIn(blocks);
    const bool hasMin = contains(numbers, getMinNumberInWholeGrid(grid));
    if (contains(numbers, getMaxNumberInWholeGrid(grid)))
        return hasMin ? MIN_MAX_STATUS::MIN_MAX_BOTH : MIN_MAX_STATUS::MAX_ONLY;
    return hasMin ? MIN_MAX_STATUS::MIN_ONLY : MIN_MAX_STATUS::NONE;
}

Results MinMaxWholeGridOperator::getOperatorResult(const Blocks& blocks, const Parameters&,
                                                   const GridBlockMatrix& grid) const
{
    if (blocks.empty())
        return {};
    // One result however many colours the line has. A follower is never called, so this step has
    // to end its chain.
    return {ResultGridBlockInfo(blocks.front().gridStyle, codeOf(getStatusOfNumbers(blocks, grid)))};
}

} // namespace bristlow
