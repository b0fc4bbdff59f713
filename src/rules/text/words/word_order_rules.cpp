/*
 * Plants one line whose words are in order and fills the other blocks from the same words.
 * WordOrderRule::generateInfoWrapper makes the draws, and the rules supply the word size and the
 * ordered words through their overrides. The operator chain set in a rule's constructor has to
 * read the same property that the rule orders its words by: the letter, the last letter or the
 * length.
 */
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

bool drawTurnRound()
{
    return Random::range(0, 2) == 1;
}

/// Different letters in alphabetical order, or the other way round.
std::string drawOrderedLetters(int count, std::string_view alphabet)
{
    // getUniqueLetters repeats letters once the alphabet is used up, so count must stay within it
    // for a strict order. M, C and Q become CMQ, or QMC when turned round.
    std::string letters = Words::getUniqueLetters(count, alphabet);
    std::ranges::sort(letters);
    if (drawTurnRound())
        std::ranges::reverse(letters);
    return letters;
}

ContentPtr wordBlockOf(const std::string& word)
{
    return spacedWordContent(Words::convertStringIntoGridBlockCreationInfo(word, true));
}

constexpr RuleTraits alphabeticalTraits(std::string_view id, PerceivedDifficulty difficulty)
{
    return orderRuleTraits(id, difficulty, ROW_COLUMN_COUNT_PLAYER_FRIENDLY, TargetDisplay::ALPHABETICAL_ORDER);
}

} // namespace

Puzzle WordOrderRule::generateInfoWrapper(int numRows, int numColumns, const Styles& styles)
{
    // The way, the word size, the line's place, then the line in a colour of its own; every other block then draws
    // its colour and one of the line's words.
    const SwipeDirection way = chooseDirection();
    const int wordSize = getWordSizeBasedOnNumRowColumns();
    // The place is a row number when the line runs along a row, and a column number otherwise.
    const Swipe line{way, Random::range(0, isAlongRow(way) ? numRows : numColumns)};
    const GridStyle lineStyle = Random::pick(styles);
    // There must be a word for each block of the line, since place indexes them unchecked below.
    const WordList words = getSelectedMatchConditionWords(line.length(numRows, numColumns), wordSize);
    // Every block is made alike, so that no look gives the planted line away.
    GridBlockMatrix blocks(numRows, numColumns);
    for (int row = 0; row < numRows; ++row) {
        for (int column = 0; column < numColumns; ++column) {
            // placeOf gives the block's position along the line, or nothing for a block off it.
            // Using that position as the index is what carries the order of the words into the
            // grid.
            if (const std::optional<int> place = line.placeOf(row, column)) {
                blocks.at(row, column) = {row, column, wordBlockOf(words[*place]), lineStyle};
                continue;
            }
            const GridStyle style = Random::pick(styles);
            blocks.at(row, column) = {row, column, wordBlockOf(Random::pick(words)), style};
        }
    }
    return puzzleOf(std::move(blocks), line);
}

// --- Single capitals ---

AlphaReverseOrderWordMatchOperatorCombination::AlphaReverseOrderWordMatchOperatorCombination(int, int)
{
    // The constructor's two style counts go unused, as WordOrderRule passes 1 and 1 to its base.
    useChain(WordsOrderOperator{});
}

RuleTraits AlphaReverseOrderWordMatchOperatorCombination::traits() const
{
    return alphabeticalTraits(ALPHA_REVERSE_ORDER_WORD_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL);
}

RuleSentence AlphaReverseOrderWordMatchOperatorCombination::sentence() const
{
    // Goes into the sentence, so it has to agree with the one-letter words that
    // getSelectedMatchConditionWords makes.
    constexpr int WORD_SIZE = 1;
    return getAlphaReverseAlphaWordsMatchRowColumnTextCondition(WORD_SIZE);
}

int AlphaReverseOrderWordMatchOperatorCombination::getWordSizeBasedOnNumRowColumns() const
{
    // One letter to a word, though it is drawn for.
    return Random::range(1, 2);
}

WordList AlphaReverseOrderWordMatchOperatorCombination::getSelectedMatchConditionWords(int count, int) const
{
    WordList words;
    for (const char letter : drawOrderedLetters(count, Glyphs::ALL_UPPERCASE))
        words.emplace_back(1, letter);
    return words;
}

// --- Last letters ---

LastLetterAlphaReverseOrderMatchOperatorCombination::LastLetterAlphaReverseOrderMatchOperatorCombination(int, int)
{
    // The last letters are taken first, so that the order check sees only those and not the whole
    // words.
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

int LastLetterAlphaReverseOrderMatchOperatorCombination::getWordSizeBasedOnNumRowColumns() const
{
    return Random::range(2, 5);
}

WordList LastLetterAlphaReverseOrderMatchOperatorCombination::getSelectedMatchConditionWords(int count,
                                                                                             int wordSize) const
{
    // Four-letter words ending in a given letter are too few, so a size of four gives three letters too.
    constexpr int LONGEST = 3;
    WordList words;
    // The letters are already in line order, so one word drawn for each keeps that order. A size
    // of 2 stays 2, while 3 and 4 both give three letters.
    for (const char letter : drawOrderedLetters(count, Glyphs::ALL_LOWERCASE))
        words.push_back(Words::getWordsEndingWithSpecificLetter(1, std::min(wordSize, LONGEST), letter).front());
    return words;
}

// --- Lengths ---

LettersInWordCountOrderMatchOperatorCombination::LettersInWordCountOrderMatchOperatorCombination(int, int)
{
    // Counting comes first, since NumbersOrderOperator needs numbers and the blocks hold words.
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

WordList LettersInWordCountOrderMatchOperatorCombination::getSelectedMatchConditionWords(int count, int) const
{
    WordList words;
    // Each length from 1 to count appears once, so 4 blocks get 1, 2, 3 and 4 letters, or 4, 3, 2
    // and 1 when turned round. The size argument is ignored, as the lengths follow from count
    // alone.
    for (int length = 1; length <= count; ++length)
        words.push_back(Words::createWordWithLetterCount(length));
    if (drawTurnRound())
        std::ranges::reverse(words);
    return words;
}

} // namespace bristlow
