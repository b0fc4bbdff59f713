/*
 * Builds the English sentences for rules about letters and words. Each function returns a list of
 * fragments in reading order, with the words that tell one rule from another highlighted. Spaces
 * are written inside the fragments, so whoever changes one must check the gap to its neighbours.
 */
#include "rules/sentences/alphabet_sentences.h"

#include "foundation/text/text_util.h"

namespace bristlow {
namespace {

using namespace TextUtil;

RuleSentence inEnglish(std::vector<Fragment> fragments)
{
    // Names only the fragments, so the sentence's other members keep their defaults. The animation
    // sentences, in contrast, also pass a key.
    return {.fragments = std::move(fragments)};
}

Fragment emphasisedLetter(char letter)
{
    // The letter is shown in upper case however it is passed, so 'b' and 'B' read the same. Casing
    // comes first and works on the bare letter, before the font tag is applied.
    return emphasised(getTextWithCorrectFontTag(getUpperCaseText(std::string(1, letter))));
}

const char* getAlignmentTextBasedOnStatus(ALIGNMENT_STATUS status)
{
    // With no default case, a compiler that warns about switches can point out a status added
    // without a text. A value outside the three falls through to the empty text.
    switch (status) {
    case ALIGNMENT_STATUS::RIGHT: return "Right-Aligned";
    case ALIGNMENT_STATUS::CENTER: return "Center-Aligned";
    case ALIGNMENT_STATUS::LEFT: return "Left-Aligned";
    }
    return "";
}

} // namespace

RuleSentence getAlphaReverseAlphaWordsMatchRowColumnTextCondition(int wordSize)
{
    // A word size of 1 reads "Order of Letters", and 2 or more "Order of Words".
    return inEnglish({highlight("Order "), "of ", highlight(wordSize >= 2 ? "Words " : "Letters ")});
}

RuleSentence getBlocksWithOrderedLettersInWordCountMatchRowColumnTextCondition()
{
    return inEnglish(
        {"Count of ", highlight("Blocks "), "having ", highlight("Letters "), "in ", highlight("Alphabetical Order ")});
}

RuleSentence getBlocksWithRevAlphaOrderedLettersInWordCountMatchRowColumnTextCondition()
{
    return inEnglish({"Count of ", highlight("Blocks "), "having ", highlight("Letters "), "in ",
                      highlight("Reverse Alphabetical Order ")});
}

RuleSentence getBlocksWithNLetterWordsCountMatchRowColumnTextCondition(int numLetters)
{
    // The space before "Letters" belongs to the last fragment, because the number is passed
    // without one.
    return inEnglish({"Count of ", highlight("Words "), "with ", emphasisedNumber(numLetters), highlight(" Letters ")});
}

RuleSentence getBlocksWithPalindromeCountMatchRowColumnTextCondition()
{
    // By its wording this counts blocks, so a block with three palindromes adds one. The sentence
    // for the total count of palindromes asks for all three.
    return inEnglish({"Count of ", highlight("Blocks "), "having ", highlight("Min 1 Palindrome ")});
}

RuleSentence getVowelCountMatchRowColumnTextCondition()
{
    // The list is kept free of line breaks so that the bracket stays in one piece.
    return inEnglish({"Total count of ", highlight("Vowels "), getNoBreakText(getLowerCaseText("(a, e, i, o, u)"))});
}

RuleSentence getConsonantCountMatchRowColumnTextCondition()
{
    // Only the vowels go through lower-casing. The opening words are joined on before the no-break
    // call, so that the whole bracket holds together.
    return inEnglish({"Total count of ", highlight("Consonants "),
                      getNoBreakText("(other than " + getLowerCaseText("a, e, i, o, u)"))});
}

RuleSentence getFirstLetterVowelCountMatchRowColumnTextCondition()
{
    // Counts words, not vowels: a word adds at most one, however many vowels it has.
    return inEnglish({"Count of ", highlight("Words "), "with ", highlight("First Letter Vowel ")});
}

RuleSentence getLastLetterVowelCountMatchRowColumnTextCondition()
{
    return inEnglish({"Count of ", highlight("Words "), "with ", highlight("Last Letter Vowel ")});
}

RuleSentence getFirstLetterConsonantCountMatchRowColumnTextCondition()
{
    return inEnglish({"Count of ", highlight("Words "), "with ", highlight("First Letter Consonant ")});
}

RuleSentence getLastLetterConsonantCountMatchRowColumnTextCondition()
{
    return inEnglish({"Count of ", highlight("Words "), "with ", highlight("Last Letter Consonant ")});
}

RuleSentence getFirstLetterSpecificLetterCountMatchRowColumnTextCondition(char letter)
{
    // For 'b' this reads "Count of Words having First Letter as B".
    return inEnglish(
        {"Count of ", highlight("Words "), "having ", highlight("First Letter "), "as ", emphasisedLetter(letter)});
}

RuleSentence getLastLetterSpecificLetterCountMatchRowColumnTextCondition(char letter)
{
    return inEnglish(
        {"Count of ", highlight("Words "), "having ", highlight("Last Letter "), "as ", emphasisedLetter(letter)});
}

RuleSentence getFirstLetterNonSpecificLetterCountMatchRowColumnTextCondition(char letter)
{
    // The "not" sits inside the highlighted fragment, since it is all that sets this sentence
    // apart from its positive twin.
    return inEnglish(
        {"Count of ", highlight("Words not "), "having ", highlight("First Letter "), "as ", emphasisedLetter(letter)});
}

RuleSentence getLastLetterNonSpecificLetterCountMatchRowColumnTextCondition(char letter)
{
    return inEnglish(
        {"Count of ", highlight("Words not "), "having ", highlight("Last Letter "), "as ", emphasisedLetter(letter)});
}

RuleSentence getPalindromeCountMatchRowColumnTextCondition()
{
    return inEnglish({"Total count of ", highlight("Palindromes ")});
}

RuleSentence getNonPalindromeCountMatchRowColumnTextCondition()
{
    return inEnglish({"Count of ", highlight("Words "), "which are ", highlight("Not Palindromes ")});
}

RuleSentence getUpperCaseLetterCountMatchRowColumnTextCondition()
{
    return inEnglish({"Total count of ", highlight("Uppercase Letters ")});
}

RuleSentence getLowerCaseLetterCountMatchRowColumnTextCondition()
{
    return inEnglish({"Total count of ", highlight("Lowercase Letters ")});
}

RuleSentence getSingularWordCountMatchRowColumnTextCondition()
{
    return inEnglish({"Count of ", highlight("Singular Words")});
}

RuleSentence getPluralWordCountMatchRowColumnTextCondition()
{
    return inEnglish({"Count of ", highlight("Plural Words ")});
}

RuleSentence getTotalLettersCountMatchRowColumnTextCondition()
{
    return inEnglish({"Total count of ", highlight("Letters "), "in all ", highlight("Words")});
}

RuleSentence getSpecificLetterCountMatchRowColumnTextCondition(char letter)
{
    // For 'e' this reads "Count of Letter E in all Words". The space before "in" is needed because
    // the letter's fragment is built without one.
    return inEnglish({"Count of ", highlight("Letter "), emphasisedLetter(letter), " in all ", highlight("Words")});
}

RuleSentence getNonSpecificLetterCountMatchRowColumnTextCondition(char letter)
{
    return inEnglish(
        {"Count of ", highlight("Letters other than "), emphasisedLetter(letter), " in all ", highlight("Words")});
}

RuleSentence getLastLetterAlphaReverseOrderMatchRowColumnTextCondition()
{
    // Says what is put in order but not which way, so the sentence alone does not tell rising from
    // falling.
    return inEnglish({highlight("Order "), "of ", highlight("Last Letters "), "of ", highlight("Words ")});
}

RuleSentence getPunctuationCountMatchRowColumnTextCondition(std::string_view punctuation)
{
    // The quotes make a small mark stand out, as in "Total count of ',' punctuation mark". The
    // view is copied into a string because the quotes are joined on with +.
    return inEnglish({"Total count of ", highlight("'" + std::string(punctuation) + "'"), " punctuation mark"});
}

RuleSentence getWordAlignmentCountMatchRowColumnTextCondition(ALIGNMENT_STATUS status)
{
    // The alignment texts end without a space, so " Words " brings its own: "Count of Left-Aligned
    // Words".
    return inEnglish({"Count of ", highlight(getAlignmentTextBasedOnStatus(status)), highlight(" Words ")});
}

RuleSentence getLettersInWordCountOrderMatchRowColumnTextCondition()
{
    // Here words are ordered by their length, not by the alphabet.
    return inEnglish({highlight("Order "), "of ", highlight("Words "), "based on ", highlight("Count"), " of ",
                      highlight("Letters")});
}

} // namespace bristlow
