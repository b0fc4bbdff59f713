#include "rules/text/letters/punctuation_rule.h"

#include "engine/core/random.h"
#include "rules/sentences/alphabet_sentences.h"
#include "rules/text/operators/letter_operators.h"
#include "rules/text/text_rule_ids.h"
#include "rules/text/vocabulary/glyphs.h"
#include "rules/text/word_fillers.h"

namespace bristlow {
namespace {

/// In em. Marks are thin, and would run together at the usual gap.
constexpr float MARK_SPACING = 0.7f;

int drawLength()
{
    return Random::range(2, 5);
}

/// Three times in five a mark, which may be the counted one.
char drawOtherCharacter()
{
    switch (Random::range(0, 5)) {
    case 0: return Random::pick(Glyphs::ALL_UPPERCASE);
    case 1: return Random::pick(Glyphs::ALL_NUMBERS);
    default: return Random::pick(Words::punctuation).mark;
    }
}

/// The second pool has words to spare, so some of the marked strings may stay out of the grid.
WordPools drawStrings(char mark, int marked, int others)
{
    WordPools pools;
    for (int made = 0; made < marked; ++made)
        pools.first.push_back(Words::createWordContainingSpecificLetter(mark, drawLength(), drawOtherCharacter));
    pools.second = Words::getWordsNotContainingSpecificLetter(others, Words::SHORT_WORD, mark);
    for (int made = 0; made < others; ++made)
        pools.second.push_back(Words::createWordWithLetterCount(drawLength(), drawOtherCharacter));
    return pools;
}

ContentPtr widelySpaced(const std::string& text)
{
    return spacedWordContent(Words::convertStringIntoGridBlockCreationInfo(text), MARK_SPACING);
}

} // namespace

CountRecipe punctuationCount()
{
    const Words::Punctuation selectedPunctuation = Words::getPunctuations(1).front();
    const char mark = selectedPunctuation.mark;
    return {.traits = smallGridTraits(PUNCTUATION_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD),
            .sentence = getPunctuationCountMatchRowColumnTextCondition(selectedPunctuation.name),
            .filler = fromTwoPools({.drawPools = std::bind_front(drawStrings, mark), .look = widelySpaced}),
            .counter = {chainOf(SpecificLetterCountOperator{}), {letterParameter(mark, ExistStatus::THE_LETTER)}}};
}

} // namespace bristlow
