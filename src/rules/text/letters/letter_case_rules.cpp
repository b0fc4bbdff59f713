/*
 * Writes the recipes of two rules that share one way of filling the grid and differ in id,
 * sentence and counted case. Since both cases turn up in each rule's grids, the letters that do
 * not count act as decoys.
 */
#include "rules/text/letters/letter_case_rules.h"

#include "engine/core/random.h"
#include "rules/sentences/alphabet_sentences.h"
#include "rules/text/operators/box_count_operators.h"
#include "rules/text/text_rule_ids.h"
#include "rules/text/word_fillers.h"

namespace bristlow {
namespace {

using enum ALPHABET_CASE_STATUS;

ContentPtr drawMixedCaseWord()
{
    CellWord word = Words::convertStringIntoGridBlockCreationInfo(Random::pick(Words::twoLetterWords));
    for (BoxCell& cell : word) {
        // Each case has a face of its own, or a lone O could not be told from an o.
        cell.setFontBasedOnContentStatus = true;
        // The case is drawn for each letter, not for the word, so "no" can appear as no, No, nO or
        // NO.
        cell.caseStatus = Random::range(0, 2) == 0 ? LOWERCASE : UPPERCASE;
    }
    return spacedWordContent(std::move(word));
}

// Starts from a description that fits any letter and narrows it by case alone. The operator
// receives it as its single parameter, so one operator serves both rules.
Counter countCase(ALPHABET_CASE_STATUS letterCase)
{
    BoxCell description = anyLetter();
    description.caseStatus = letterCase;
    return {chainOf(NumberLetterBoxCountOperator{}), {matchParameter(description)}};
}

} // namespace

CountRecipe upperCaseLetterCount()
{
    return {.traits =
                smallGridTraits(UPPERCASE_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL),
            .sentence = getUpperCaseLetterCountMatchRowColumnTextCondition(),
            .filler = blockByBlock(drawMixedCaseWord),
            .counter = countCase(UPPERCASE)};
}

CountRecipe lowerCaseLetterCount()
{
    return {.traits =
                smallGridTraits(LOWER_CASE_LETTER_COUNT_MATCH_OPERATOR_COMBINATION_ID, PerceivedDifficulty::NORMAL),
            .sentence = getLowerCaseLetterCountMatchRowColumnTextCondition(),
            .filler = blockByBlock(drawMixedCaseWord),
            .counter = countCase(LOWERCASE)};
}

} // namespace bristlow
