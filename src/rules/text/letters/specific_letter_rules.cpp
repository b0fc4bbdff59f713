/*
 * Writes the recipes that count a drawn letter, or the letters other than it, either anywhere in
 * the words or at one end of them. The letter is drawn once per recipe and then shared by the
 * sentence, the word pools and the operator's parameter, which would contradict each other if any
 * of them drew its own. The public functions only choose the end, the counted side, the id and the
 * sentence.
 */
#include "rules/text/letters/specific_letter_rules.h"

#include "engine/core/random.h"
#include "rules/sentences/alphabet_sentences.h"
#include "rules/text/operators/letter_operators.h"
#include "rules/text/text_rule_ids.h"
#include "rules/text/word_fillers.h"

#include <random>

namespace bristlow {
namespace {

using enum ExistStatus;
using enum OPERATOR_COMBINATION_PERCEIVED_DIFFICULTY;
using SentenceAbout = RuleSentence (*)(char letter);

/// The end of a word that a rule looks at.
enum class WordEnd { FIRST, LAST };

/// So many words, the drawn ones over and over, shuffled by a generator of the pool's own: it takes nothing from
/// the game's draws, and the game stays the same for the same seed.
WordList poolOf(const WordList& drawn, int count)
{
    // Leaves before the remainder below, which would divide by zero for an empty list. The pool
    // then has no words, whatever the count.
    if (drawn.empty())
        return {};
    WordList pool;
    // Repeats the words evenly: three words and a count of 7 give positions 0, 1, 2, 0, 1, 2, 0,
    // so the first word appears three times and the others twice.
    for (int position = 0; position < count; ++position)
        pool.push_back(drawn[position % drawn.size()]);
    // Default-constructed, so it starts from the same fixed seed on each call.
    std::mt19937_64 ownGenerator;
    Random::shuffle(pool, ownGenerator);
    return pool;
}

WordList getContainingWords(int count, char letter)
{
    // The count goes to the query and to poolOf, so a query that finds fewer words, but at least
    // one, still fills the pool.
    return poolOf(Words::getWordsContainingSpecificLetter(count, Words::SHORT_WORD, letter), count);
}

WordList getNotContainingWords(int count, char letter)
{
    return poolOf(Words::getWordsNotContainingSpecificLetter(count, Words::SHORT_WORD, letter), count);
}

// Serves both the letter and all the others: the grid is filled the same way, and only the
// operator's parameter and the sentence tell the rules apart.
CountRecipe countAnywhere(ExistStatus counted, const RuleTraits& traits, SentenceAbout sentence)
{
    const char letter = Words::drawLetter();
    // The letter is captured by value because the filler runs long after this function has
    // returned.
    const auto drawPools = [letter](int containing, int others) {
        WordPools pools;
        pools.first = getContainingWords(containing, letter);
        pools.second = getNotContainingWords(others, letter);
        return pools;
    };
    return {.traits = traits,
            .sentence = sentence(letter),
            .filler = fromTwoPools({.drawPools = drawPools, .drawsWordsPerBlock = true}),
            .counter = {chainOf(SpecificLetterCountOperator{}), {letterParameter(letter, counted)}}};
}

/// The one capital shows the player where to look.
WordLook setupProperFontCase(WordEnd end)
{
    // Expects at least one letter, as front() and back() need one. The word is put in lowercase
    // first; done the other way round, that step would wipe out the capital.
    return [end](const std::string& text) {
        CellWord word = inCase(Words::convertStringIntoGridBlockCreationInfo(text), ALPHABET_CASE_STATUS::LOWERCASE);
        (end == WordEnd::FIRST ? word.front() : word.back()).caseStatus = ALPHABET_CASE_STATUS::UPPERCASE;
        return wordsContent({std::move(word)});
    };
}

CountRecipe countAtEnd(WordEnd end, ExistStatus counted, std::string_view id, SentenceAbout sentence)
{
    const char letter = Words::drawLetter();
    const bool isFirst = end == WordEnd::FIRST;
    const auto query = isFirst ? Words::getWordsStartingWithSpecificLetter : Words::getWordsEndingWithSpecificLetter;
    // Only the first pool is chosen by the letter. The query for the others is not told it, so
    // some of those words may fit as well; the count stays right because the operator looks at the
    // words themselves.
    const auto drawPools = [=](int fitting, int others) {
        return WordPools{query(fitting, Words::SHORT_WORD, letter), Words::getTwoOrThreeLetterWords(others)};
    };
    const SpecificLetterCountOperator count;
    // The cast gives both branches one type, as the two chains begin with different operators. The
    // end letter is taken first and then compared, so the counter never sees the rest of the word.
    const OperatorPtr chain =
        isFirst ? OperatorPtr(chainOf(FirstLetterOperator{}, count)) : chainOf(LastLetterOperator{}, count);
    return {.traits = smallGridTraits(id, HARD),
            .sentence = sentence(letter),
            .filler =
                fromTwoPools({.drawPools = drawPools, .look = setupProperFontCase(end), .drawsWordsPerBlock = true}),
            .counter = {chain, {EMPTY_OBJECT, letterParameter(letter, counted)}}};
}

} // namespace

CountRecipe specificLetterCount()
{
    return countAnywhere(THE_LETTER, smallGridTraits(SPECIFIC_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID, HARD),
                         getSpecificLetterCountMatchRowColumnTextCondition);
}

// Draws its grid as specificLetterCount does, but counts the other letters and is rated NORMAL
// instead of HARD.
CountRecipe nonSpecificLetterCount()
{
    return countAnywhere(ALL_OTHERS, smallGridTraits(NON_SPECIFIC_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID, NORMAL),
                         getNonSpecificLetterCountMatchRowColumnTextCondition);
}

CountRecipe firstLetterSpecificLetterCount()
{
    return countAtEnd(WordEnd::FIRST, THE_LETTER, FIRST_LETTER_SPECIFIC_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                      getFirstLetterSpecificLetterCountMatchRowColumnTextCondition);
}

// Shares pools and capitals with the rule above; only the counted side, id and sentence change.
CountRecipe firstLetterNonSpecificLetterCount()
{
    return countAtEnd(WordEnd::FIRST, ALL_OTHERS, FIRST_LETTER_NON_SPECIFIC_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                      getFirstLetterNonSpecificLetterCountMatchRowColumnTextCondition);
}

// WordEnd::LAST switches the word query, the capital and the first link of the chain together, so
// the three cannot disagree.
CountRecipe lastLetterSpecificLetterCount()
{
    return countAtEnd(WordEnd::LAST, THE_LETTER, LAST_LETTER_SPECIFIC_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                      getLastLetterSpecificLetterCountMatchRowColumnTextCondition);
}

CountRecipe lastLetterNonSpecificLetterCount()
{
    return countAtEnd(WordEnd::LAST, ALL_OTHERS, LAST_LETTER_NON_SPECIFIC_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                      getLastLetterNonSpecificLetterCountMatchRowColumnTextCondition);
}

} // namespace bristlow
