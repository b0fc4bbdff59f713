/*
 * Builds the wording of the number rules as plain data: a translation key, a list of text pieces
 * and, for some rules, a shorter opening. Nothing is coloured or translated here;
 * OperatorCombinationsRuleText::compose does that later, from the pieces in English and through
 * the key in other languages. The functions share no state and can be called in any order. Numbers
 * go in through emphasisedNumber, which marks them as values so that they reach the translation
 * too.
 */
#include "rules/sentences/number_sentences.h"

namespace bristlow {

RuleSentence getOddNumbersCountMatchRowColumnTextCondition()
{
    // __func__ yields the bare function name, without namespace or parameters, so renaming the
    // function changes the key, and the translation entry has to be renamed with it.
    return {__func__, {"Count of ", highlight("Blocks with Odd Numbers ")}};
}

RuleSentence getEvenNumbersCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Blocks with Even Numbers ")}};
}

RuleSentence getEmptyBlocksCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Empty/Blank Blocks")}};
}

RuleSentence getNonEmptyBlocksCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of Blocks ", "which are ", highlight("Not Empty/Blank ")}};
}

RuleSentence getPositiveNumberBlocksCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Blocks with Positive Numbers")}};
}

RuleSentence getNegativeNumberBlocksCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Blocks with Negative Numbers")}};
}

RuleSentence getTotalDigitsCountMatchRowColumnTextCondition()
{
    // The wording asks for digits, not blocks: by it, 12 and 345 together make five.
    return {__func__, {"Total count of ", highlight("Digits "), "in all ", highlight("Numbers")}};
}

RuleSentence getFirstDigitEvenCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Numbers"), " having ", highlight("Even First Digit")}};
}

RuleSentence getFirstDigitOddCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Numbers"), " having ", highlight("Odd First Digit")}};
}

RuleSentence getNonMultiplesNumberMatchRowColumnTextCondition()
{
    // The wording stops at "of" because no number is passed in; whatever completes it has to be
    // shown outside the sentence.
    return {__func__, {highlight("No Multiples"), " of"}};
}

RuleSentence getMinNumberMatchWholeGridRowColumnTextCondition()
{
    return {__func__,
            {"Contains the ", highlight("Block "), "with the ", highlight("Minimum Number "), "in the ",
             highlight("whole Grid")}};
}

RuleSentence getMaxNumberMatchWholeGridRowColumnTextCondition()
{
    return {__func__,
            {"Contains the ", highlight("Block "), "with the ", highlight("Maximum Number "), "in the ",
             highlight("whole Grid")}};
}

RuleSentence getMinMaxNumberMatchWholeGridRowColumnTextCondition()
{
    return {__func__,
            {"Contains the ", highlight("Blocks "), "with the ", highlight("Maximum "), "as well as the ",
             highlight("Minimum Number "), "in the ", highlight("whole Grid")}};
}

RuleSentence getDigitsCountMatchRowColumnTextCondition(int digit)
{
    // For digit 7 English reads "Count of Digit 7 in all Numbers". The space before the 7 belongs
    // to "Digit " and the one after it to " in all ". In a translation the 7 fills {0}, as the
    // only value.
    return {__func__, {"Count of ", highlight("Digit "), emphasisedNumber(digit), " in all ", highlight("Numbers")}};
}

RuleSentence getLessThanNumberCountMatchRowColumnTextCondition(int numberToCompare)
{
    return {__func__, {"Count of ", highlight("Blocks with Numbers Less than "), emphasisedNumber(numberToCompare)}};
}

RuleSentence getGreaterThanNumberCountMatchRowColumnTextCondition(int numberToCompare)
{
    return {__func__, {"Count of ", highlight("Blocks with Numbers Greater than "), emphasisedNumber(numberToCompare)}};
}

RuleSentence getFirstDigitExistsCountMatchRowColumnTextCondition(int digit)
{
    return {__func__,
            {"Count of ", highlight("Numbers"), " with ", highlight("First Digit "), "as ", emphasisedNumber(digit)}};
}

RuleSentence getFirstDigitNotExistsCountMatchRowColumnTextCondition(int digit)
{
    // In a translation the "not" comes from this key alone, since just the digit is handed over.
    return {
        __func__,
        {"Count of ", highlight("Numbers"), " not having ", highlight("First Digit "), "as ", emphasisedNumber(digit)}};
}

RuleSentence getLastDigitExistsCountMatchRowColumnTextCondition(int digit)
{
    return {__func__,
            {"Count of ", highlight("Numbers"), " with ", highlight("Last Digit "), "as ", emphasisedNumber(digit)}};
}

RuleSentence getLastDigitNotExistsCountMatchRowColumnTextCondition(int digit)
{
    return {
        __func__,
        {"Count of ", highlight("Numbers"), " not having ", highlight("Last Digit "), "as ", emphasisedNumber(digit)}};
}

RuleSentence getDigitCountOfNumberCountMatchRowColumnTextCondition(int numDigits)
{
    // "Digit(s)" fits one and many alike, so no plural has to be chosen: 1 gives "having 1
    // Digit(s)" and 3 gives "having 3 Digit(s)".
    return {__func__,
            {"Count of ", highlight("Blocks with Numbers"), " having ", emphasisedNumber(numDigits),
             highlight(" Digit(s)")}};
}

RuleSentence getFirstDigitLessThanNumberCountMatchRowColumnTextCondition(int numberToCompare)
{
    // The limit is the only value. The comparison is fixed by the key, so less than and greater
    // than need functions of their own.
    return {__func__,
            {"Count of ", highlight("Numbers "), "having ", highlight("First Digit Less than "),
             emphasisedNumber(numberToCompare)}};
}

RuleSentence getFirstDigitGreaterThanNumberCountMatchRowColumnTextCondition(int numberToCompare)
{
    return {__func__,
            {"Count of ", highlight("Numbers "), "having ", highlight("First Digit Greater than "),
             emphasisedNumber(numberToCompare)}};
}

RuleSentence getLastDigitLessThanNumberCountMatchRowColumnTextCondition(int numberToCompare)
{
    return {__func__,
            {"Count of ", highlight("Numbers "), "having ", highlight("Last Digit Less than "),
             emphasisedNumber(numberToCompare)}};
}

RuleSentence getLastDigitGreaterThanNumberCountMatchRowColumnTextCondition(int numberToCompare)
{
    return {__func__,
            {"Count of ", highlight("Numbers "), "having ", highlight("Last Digit Greater than "),
             emphasisedNumber(numberToCompare)}};
}

RuleSentence getOddEvenNumberMatchRowColumnTextCondition()
{
    // For this opening compose turns the tag for one block of each colour off, even when the
    // caller asks for it. The swipe instruction and the tag for unique blocks are not affected.
    return {__func__, {highlight("Numbers"), " are all"}, RuleSentence::Opening::WITHOUT_MIN_1_BLOCK_TAG};
}

RuleSentence getNumberMatchRowColumnTextCondition()
{
    return {__func__,
            {highlight(" Contains Blocks "), "with the ", highlight("Below Specific Numbers")},
            RuleSentence::Opening::WITHOUT_MIN_1_BLOCK_TAG};
}

RuleSentence getMultiplesNumberMatchRowColumnTextCondition()
{
    return {__func__,
            {highlight("Numbers"), " are all ", highlight("Multiples"), " of"},
            RuleSentence::Opening::WITHOUT_MIN_1_BLOCK_TAG};
}

RuleSentence getAscDescNumbersMatchRowColumnTextCondition()
{
    // Neither direction is named, so the same words serve ascending and descending order.
    return {__func__, {highlight("Order "), "of ", highlight("Numbers ")}};
}

RuleSentence getFirstDigitAscDescNumbersMatchRowColumnTextCondition()
{
    return {__func__, {highlight("Order "), "of ", highlight("First Digits "), "of ", highlight("Numbers ")}};
}

RuleSentence getLastDigitAscDescNumbersMatchRowColumnTextCondition()
{
    return {__func__, {highlight("Order "), "of ", highlight("Last Digits "), "of ", highlight("Numbers ")}};
}

RuleSentence getResultMatchRowColumnTextCondition()
{
    // The key is spelled out, so it does not follow the function's name. With NONE, compose builds
    // no opening and the text starts directly with the sentence.
    return {"ResultMatchOperatorCombination",
            {"The Mathematical ", highlight("Result "), "is"},
            RuleSentence::Opening::NONE};
}

} // namespace bristlow
