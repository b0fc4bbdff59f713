/*
 * Builds the recipes for six rules that count vowels or consonants, over all letters of the words
 * or over the first or last letter of each word. A recipe joins a filler, which draws one pool of
 * words with vowels and one with consonants, to a counter, which is a chain of operators with one
 * parameter for each. The share and the letter type have to agree: VOWEL goes with FIRST_POOL and
 * CONSONANT with SECOND_POOL. For "ace" and "dog", the vowel count is 3, and the first-letter
 * vowel count is 1.
 */
#include "rules/text/letters/vowel_rules.h"

#include "rules/sentences/alphabet_sentences.h"
#include "rules/text/operators/box_count_operators.h"
#include "rules/text/operators/letter_operators.h"
#include "rules/text/text_rule_ids.h"
#include "rules/text/word_fillers.h"

namespace bristlow {
namespace {

using enum ALPHABET_LETTER_TYPE_STATUS;
using WordQuery = WordList (*)(int count, int lettersInWordCount);

/// The words with a vowel, and with a consonant, somewhere or at one end.
struct KindQueries {
    WordQuery withVowels;
    WordQuery withConsonants;
};

// The two pools can overlap here: "ace" has both kinds of letter and may be drawn for either.
constexpr KindQueries ANYWHERE{Words::getWordsContainingVowels, Words::getWordsContainingConsonants};
constexpr KindQueries AT_START{Words::getWordsStartingWithVowels, Words::getWordsStartingWithConsonants};
constexpr KindQueries AT_END{Words::getWordsEndingWithVowels, Words::getWordsEndingWithConsonants};

/// Whichever kind a rule counts, the words with vowels make the first pool.
Filler fromQueries(KindQueries queries, ShareOf share)
{
    // Captures by value, because the filler keeps this function after the parameter `queries` is
    // gone.
    const auto drawPools = [=](int vowelWords, int consonantWords) {
        return WordPools{queries.withVowels(vowelWords, Words::SHORT_WORD),
                         queries.withConsonants(consonantWords, Words::SHORT_WORD)};
    };
    return fromTwoPools(
        {.drawPools = drawPools, .look = inCapitalsWithLetterTypes, .share = share, .drawsWordsPerBlock = true});
}

// Starts from a description of any letter and narrows it to one type, so which letter it is plays
// no part.
ParameterPtr lettersOfType(ALPHABET_LETTER_TYPE_STATUS type)
{
    BoxCell description = anyLetter();
    description.letterTypeStatus = type;
    return matchParameter(description);
}

Counter countAll(ALPHABET_LETTER_TYPE_STATUS type)
{
    return {chainOf(NumberLetterBoxCountOperator{}), {lettersOfType(type)}};
}

// The picker first cuts each word to one letter, then the box counter counts the cells that are
// left. Parameters stand in the order of the operators: the picker ignores its own, but
// EMPTY_OBJECT must hold that place so that the description lines up with the counter.
template <class LetterPicker>
Counter countPicked(ALPHABET_LETTER_TYPE_STATUS type)
{
    return {chainOf(LetterPicker{}, NumberLetterBoxCountOperator{}), {EMPTY_OBJECT, lettersOfType(type)}};
}

} // namespace

CountRecipe vowelCount()
{
    return {.traits = smallGridTraits(VOWEL_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD),
            .sentence = getVowelCountMatchRowColumnTextCondition(),
            .filler = fromQueries(ANYWHERE, ShareOf::FIRST_POOL),
            .counter = countAll(VOWEL)};
}

CountRecipe consonantCount()
{
    return {.traits = smallGridTraits(CONSONANT_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD),
            .sentence = getConsonantCountMatchRowColumnTextCondition(),
            .filler = fromQueries(ANYWHERE, ShareOf::SECOND_POOL),
            .counter = countAll(CONSONANT)};
}

// With the words "ice" and "sky" the picker leaves "i" and "s", which makes one vowel.
CountRecipe firstLetterVowelCount()
{
    return {.traits =
                smallGridTraits(FIRST_LETTER_VOWEL_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD),
            .sentence = getFirstLetterVowelCountMatchRowColumnTextCondition(),
            .filler = fromQueries(AT_START, ShareOf::FIRST_POOL),
            .counter = countPicked<FirstLetterOperator>(VOWEL)};
}

CountRecipe firstLetterConsonantCount()
{
    return {.traits =
                smallGridTraits(FIRST_LETTER_CONSONANT_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD),
            .sentence = getFirstLetterConsonantCountMatchRowColumnTextCondition(),
            .filler = fromQueries(AT_START, ShareOf::SECOND_POOL),
            .counter = countPicked<FirstLetterOperator>(CONSONANT)};
}

CountRecipe lastLetterVowelCount()
{
    return {.traits = smallGridTraits(LAST_LETTER_VOWEL_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD),
            .sentence = getLastLetterVowelCountMatchRowColumnTextCondition(),
            .filler = fromQueries(AT_END, ShareOf::FIRST_POOL),
            .counter = countPicked<LastLetterOperator>(VOWEL)};
}

CountRecipe lastLetterConsonantCount()
{
    return {.traits =
                smallGridTraits(LAST_LETTER_CONSONANT_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD),
            .sentence = getLastLetterConsonantCountMatchRowColumnTextCondition(),
            .filler = fromQueries(AT_END, ShareOf::SECOND_POOL),
            .counter = countPicked<LastLetterOperator>(CONSONANT)};
}

} // namespace bristlow
