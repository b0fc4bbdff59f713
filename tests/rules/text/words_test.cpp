/*
 * Draws words in bulk and holds them to two rules: a list gives no word twice before it runs out,
 * and a draw by letter fits its pattern for all 300 words.
 */
#include "rules/text/vocabulary/words.h"

#include <gmock/gmock.h>

#include <set>

namespace bristlow {
namespace {

using namespace testing;

std::size_t distinct(const WordList& words)
{
    return std::set(words.begin(), words.end()).size();
}

TEST(WordsTest, NothingRepeatsUntilAListIsUsedUp)
{
    EXPECT_EQ(distinct(Words::getThreeLetterWords(240)), 240u);
    const WordList more = Words::getTwoLetterWords(45);
    // This must stop the test on failure, because begin() + 39 below would run past the end of a
    // shorter list.
    ASSERT_EQ(more.size(), 45u);
    EXPECT_EQ(distinct({more.begin(), more.begin() + 39}), 39u);
    EXPECT_THAT(Words::getUniqueWords(3, {}), IsEmpty());
    EXPECT_THAT(Words::getTwoOrThreeLetterWords(0), IsEmpty());
}

TEST(WordsTest, DrawsByLetterHaveTheLetterInItsPlaceAndAreMadeUpWhereNoWordFits)
{
    constexpr int COUNT = 300;
    const std::pair<WordList, const char*> draws[]{
        {Words::getWordsStartingWithSpecificLetter(COUNT, 2, 'b'), "be|by"},
        {Words::getWordsEndingWithSpecificLetter(COUNT, 3, 'e'), "[^e][^e]e"},
        {Words::getWordsNotContainingSpecificLetter(COUNT, Words::SHORT_WORD, 'a'), "[b-z]{2,3}"},
        {Words::getWordsStartingWithConsonants(COUNT, Words::SHORT_WORD), "[^aeiouqy][a-z]{1,2}"},
        {Words::getWordsStartingWithSpecificLetter(COUNT, Words::SHORT_WORD, 'q'), "q[a-z]{1,2}"},
        {Words::getWordsEndingWithSpecificLetter(COUNT, 2, 'j'), "[a-z]j"},
        {Words::getWordsContainingSpecificLetter(COUNT, 2, 'q'), "q[a-z]|[a-z]q"},
        {Words::getWordsNotContainingSpecificLetter(COUNT, 5, 'a'), "[b-z]{5}"},
    };
    // MatchesRegex has to match the whole word, so a pattern also fixes the length: q[a-z]{1,2}
    // takes two or three letters, nothing longer.
    for (const auto& [words, pattern] : draws)
        EXPECT_THAT(words, AllOf(SizeIs(COUNT), Each(MatchesRegex(std::string("(") + pattern + ")"))));
}

} // namespace
} // namespace bristlow
