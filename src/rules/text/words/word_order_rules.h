// Find the line whose words are in order: by the alphabet, by their last letters or by their lengths.
#pragma once

#include "rules/core/operator_combination.h"
#include "rules/text/vocabulary/words.h"

namespace bristlow {

/// Plants an ordered line in one colour, and fills the rest of the grid with copies of its words.
class WordOrderRule : public OperatorCombination {
protected:
    WordOrderRule() : OperatorCombination(1, 1) {}

    /// Drawn before the line's place; a rule whose words have no set size draws none.
    virtual int getWordSizeBasedOnNumRowColumns() const { return 0; }
    /// In line order: strictly rising, or turned round when a coin shows 1.
    virtual WordList getSelectedMatchConditionWords(int count, int wordSize) const = 0;

    Puzzle generateInfoWrapper(int numRows, int numColumns, const Styles& styles) final;
};

class AlphaReverseOrderWordMatchOperatorCombination : public WordOrderRule {
public:
    AlphaReverseOrderWordMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;

protected:
    RuleSentence sentence() const override;
    int getWordSizeBasedOnNumRowColumns() const override;
    WordList getSelectedMatchConditionWords(int count, int wordSize) const override;
};

class LastLetterAlphaReverseOrderMatchOperatorCombination : public WordOrderRule {
public:
    LastLetterAlphaReverseOrderMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;

protected:
    RuleSentence sentence() const override;
    int getWordSizeBasedOnNumRowColumns() const override;
    WordList getSelectedMatchConditionWords(int count, int wordSize) const override;
};

class LettersInWordCountOrderMatchOperatorCombination : public WordOrderRule {
public:
    LettersInWordCountOrderMatchOperatorCombination(int gridStyles, int resultStyles);

    RuleTraits traits() const override;

protected:
    RuleSentence sentence() const override;
    WordList getSelectedMatchConditionWords(int count, int wordSize) const override;
};

} // namespace bristlow
