#include "rules/text/words/word_order_rules.h"

#include "engine/core/random.h"
#include "rules/core/operators/numeric_operators.h"
#include "rules/sentences/alphabet_sentences.h"
#include "rules/text/operators/letter_operators.h"
#include "rules/text/operators/word_operators.h"
#include "rules/text/text_rule_ids.h"
#include "rules/text/vocabulary/glyphs.h"
#include "rules/text/word_fillers.h"

#include <algorithm>

namespace bristlow {
namespace {

std::string drawSortedLetters(int count, std::string_view alphabet)
{
    std::string letters = Words::getUniqueLetters(count, alphabet);
    std::ranges::sort(letters);
    return letters;
}

constexpr RuleTraits alphabeticalTraits(std::string_view id, PerceivedDifficulty difficulty)
{
    return orderRuleTraits(id, difficulty, ROW_COLUMN_COUNT_PLAYER_FRIENDLY, TargetDisplay::ALPHABETICAL_ORDER);
}

} // namespace

Puzzle WordOrderRule::generateInfoWrapper(int numRows, int numColumns, const Styles& styles)
{
    const Swipe line = chooseLine(numRows, numColumns);
    WordList words = getSelectedMatchConditionWords(line.length(numRows, numColumns));
    if (Random::range(0, 2) == 1)
        std::ranges::reverse(words);

    // Every block is made alike, so that no look gives the planted line away.
    const auto contentAt = [&](int row, int column) {
        const std::optional<int> place = line.placeOf(row, column);
        return spacedWordContent(
            Words::convertStringIntoGridBlockCreationInfo(place ? words[*place] : Random::pick(words), true));
    };
    return puzzleOf(fillGrid(numRows, numColumns, styles, contentAt), line);
}

// --- Single capitals ---

AlphaReverseOrderWordMatchOperatorCombination::AlphaReverseOrderWordMatchOperatorCombination(int, int)
{
    useChain(WordsOrderOperator{});
}

RuleTraits AlphaReverseOrderWordMatchOperatorCombination::traits() const
{
    return alphabeticalTraits(ALPHA_REVERSE_ORDER_WORD_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL);
}

RuleSentence AlphaReverseOrderWordMatchOperatorCombination::sentence() const
{
    constexpr int WORD_SIZE = 1;
    return getAlphaReverseAlphaWordsMatchRowColumnTextCondition(WORD_SIZE);
}

WordList AlphaReverseOrderWordMatchOperatorCombination::getSelectedMatchConditionWords(int count) const
{
    WordList words;
    for (const char letter : drawSortedLetters(count, Glyphs::ALL_UPPERCASE))
        words.emplace_back(1, letter);
    return words;
}

// --- Last letters ---

LastLetterAlphaReverseOrderMatchOperatorCombination::LastLetterAlphaReverseOrderMatchOperatorCombination(int, int)
{
    useChain(LastLetterOperator{}, WordsOrderOperator{});
}

RuleTraits LastLetterAlphaReverseOrderMatchOperatorCombination::traits() const
{
    return alphabeticalTraits(LAST_LETTER_ALPHA_REVERSE_ORDER_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::HARD);
}

RuleSentence LastLetterAlphaReverseOrderMatchOperatorCombination::sentence() const
{
    return getLastLetterAlphaReverseOrderMatchRowColumnTextCondition();
}

WordList LastLetterAlphaReverseOrderMatchOperatorCombination::getSelectedMatchConditionWords(int count) const
{
    const int wordSize = Random::pick(std::array{2, 3, 3});
    WordList words;
    for (const char letter : drawSortedLetters(count, Glyphs::ALL_LOWERCASE))
        words.push_back(Words::getWordsEndingWithSpecificLetter(1, wordSize, letter).front());
    return words;
}

// --- Lengths ---

LettersInWordCountOrderMatchOperatorCombination::LettersInWordCountOrderMatchOperatorCombination(int, int)
{
    useChain(AllLettersCountOperator{}, NumbersOrderOperator{});
}

RuleTraits LettersInWordCountOrderMatchOperatorCombination::traits() const
{
    return orderRuleTraits(LETTERS_IN_WORD_COUNT_ORDER_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL);
}

RuleSentence LettersInWordCountOrderMatchOperatorCombination::sentence() const
{
    return getLettersInWordCountOrderMatchRowColumnTextCondition();
}

WordList LettersInWordCountOrderMatchOperatorCombination::getSelectedMatchConditionWords(int count) const
{
    WordList words;
    for (int length = 1; length <= count; ++length)
        words.push_back(Words::createWordWithLetterCount(length));
    return words;
}

} // namespace bristlow
