// The operators that count cells, words and letters, on lines written out here.
#include "rules/core/fixed_rule.h"
#include "rules/text/operators/box_count_operators.h"
#include "rules/text/operators/letter_operators.h"
#include "rules/text/vocabulary/words.h"

#include <gmock/gmock.h>

namespace bristlow {
namespace {

using testing::ElementsAre;

// Gives one number for each colour, in the order in which the colours first appear: blue and then
// red for the lines below.
std::vector<int> run(const IOperator& chain, const Blocks& line, const Parameters& parameters)
{
    std::vector<int> numbers;
    for (const GridBlockInfo& result : chain.getOperatorResult(line, parameters, {}))
        numbers.push_back(numberOf(result));
    return numbers;
}

/// A blue, a red and a blue block, each with the words given for it; a block without words keeps its number.
Blocks lineOf(const std::vector<WordList>& wordsPerBlock)
{
    // A shorter list leaves the last blocks with their numbers. The line has three blocks, so more
    // than three entries would run past its end.
    Blocks line = gridOf({{7, red(7), 7}}).row(0);
    for (std::size_t block = 0; block < wordsPerBlock.size(); ++block)
        if (!wordsPerBlock[block].empty())
            line[block].gridBlockContentInfo = std::make_shared<WordsContent>(
                Words::convertStringsIntoGridBlockCreationInfos(wordsPerBlock[block], true));
    return line;
}

TEST(TextOperatorsTest, CellsAndWholeWordsAreCountedPerColour)
{
    BoxCell anyCharacter;
    anyCharacter.emptyStatus = EMPTY_STATUS::NOT_EMPTY;
    BoxCell vowel = anyCharacter;
    vowel.letterTypeStatus = ALPHABET_LETTER_TYPE_STATUS::VOWEL;
    const Blocks line = lineOf({{"cat", "dog"}, {"oz"}, {"ai"}});

    const NumberLetterBoxCountOperator cells;
    const WordBasedNumberLetterBoxCountOperator words;
    // Blue has cat, dog and ai, 3 + 3 + 2 = 8 cells, and red has the two of oz.
    EXPECT_THAT(run(cells, line, {matchParameter(anyCharacter)}), ElementsAre(8, 2));
    EXPECT_THAT(run(words, line, {matchParameter(anyCharacter)}), ElementsAre(3, 1));
    // The vowels are a, o, a and i in blue, and o in red.
    EXPECT_THAT(run(cells, line, {matchParameter(vowel)}), ElementsAre(4, 1));
    EXPECT_THAT(run(words, line, {matchParameter(vowel)}), ElementsAre(1, 0)) << "only ai is all vowels";
    // Without a description, or with a record of another kind, nothing is counted, yet every colour has its result.
    EXPECT_THAT(run(cells, line, {}), ElementsAre(0, 0));
    EXPECT_THAT(run(words, line, {numberParameter(1)}), ElementsAre(0, 0));
    // The last two blocks have numbers and no words; they add nothing, but red still gets its 0.
    EXPECT_THAT(run(cells, lineOf({{"cat"}}), {matchParameter(anyCharacter)}), ElementsAre(3, 0));
}

TEST(TextOperatorsTest, ALetterIsCountedOnTheStoredTextWithoutOverlaps)
{
    struct Case {
        WordList words;
        std::string letter;
        int counted;
        std::vector<int> expected;
    };
    // The words aha and bad have three a's between them, found with 0 and with 1 but not with 2.
    // Case counts, so "A" is not found. In "aaaa" the pair "aa" is counted twice, not three times,
    // as a match uses up its letters.
    const Case cases[]{
        {{"aha", "bad"}, "a", 0, {3, 0}}, {{"aha", "bad"}, "a", 1, {3, 0}}, {{"aha", "bad"}, "a", 2, {0, 0}},
        {{"aha", "bad"}, "A", 0, {0, 0}}, {{"aaaa"}, "aa", 0, {2, 0}},
    };
    for (const Case& test : cases) {
        const auto parameter =
            std::make_shared<NumberLetterBoxOperatorComboAdditionInfo>(BoxCell(test.letter), test.counted);
        EXPECT_EQ(run(SpecificLetterCountOperator{}, lineOf({test.words}), {parameter}), test.expected)
            << test.letter << " " << test.counted;
    }
    // Blue has cat, ox and dog, 3 + 2 + 3 = 8. The red block has no words.
    EXPECT_THAT(run(AllLettersCountOperator{}, lineOf({{"cat"}, {}, {"ox", "dog"}}), {EMPTY_OBJECT}),
                ElementsAre(8, 0));
}

TEST(TextOperatorsTest, FirstAndLastLettersKeepTheirCellsForTheNextOperator)
{
    BoxCell vowel;
    vowel.letterTypeStatus = ALPHABET_LETTER_TYPE_STATUS::VOWEL;
    const Blocks line = lineOf({{"ace", "ox"}, {"use"}, {"by"}});
    // One parameter for each operator of the chain, in its order; picking a letter needs none.
    const Parameters parameters{EMPTY_OBJECT, matchParameter(vowel)};
    // The first letters are a, o and b in blue and u in red, so 2 and 1 are vowels. The last ones
    // are e, x and y against e: y is no vowel here, which leaves 1 and 1.
    EXPECT_THAT(run(*chainOf(FirstLetterOperator{}, NumberLetterBoxCountOperator{}), line, parameters),
                ElementsAre(2, 1));
    EXPECT_THAT(run(*chainOf(LastLetterOperator{}, NumberLetterBoxCountOperator{}), line, parameters),
                ElementsAre(1, 1));
}

} // namespace
} // namespace bristlow
