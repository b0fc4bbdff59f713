#include "rules/text/words/singular_plural_rules.h"

#include "engine/core/random.h"
#include "rules/sentences/alphabet_sentences.h"
#include "rules/text/operators/word_operators.h"
#include "rules/text/text_rule_ids.h"
#include "rules/text/word_fillers.h"

namespace bristlow {
namespace {

using Words::Noun;
using Form = std::string_view Noun::*;

WordPools drawForms(Form counted, Form other, int countedWords, int otherWords)
{
    // Fewer nouns than blocks, so that a noun is often there in both forms.
    const std::vector<Noun> nouns = Words::getSingularPluralWords((countedWords + otherWords) * 3 / 4);
    const auto draw = [&](Form form, int count) {
        WordList words;
        while (std::ssize(words) < count)
            words.emplace_back(Random::pick(nouns).*form);
        return words;
    };
    return {draw(counted, countedWords), draw(other, otherWords)};
}

/// No singular is spelt like a plural, so the one list serves every grid.
ParameterPtr getListOfMatchWords(Form form)
{
    std::vector<CellWord> words;
    words.reserve(std::size(Words::singularPlural));
    for (const Noun& noun : Words::singularPlural)
        words.push_back(Words::convertStringIntoGridBlockCreationInfo(noun.*form));
    return std::make_shared<TextBasedNumberLetterBoxOperatorComboAdditionInfo>(std::move(words));
}

CountRecipe countForm(Form counted, Form other, std::string_view id, RuleSentence sentence)
{
    return {.traits = smallGridTraits(id, PerceivedDifficulty::NORMAL),
            .sentence = std::move(sentence),
            .filler = fromTwoPools(std::bind_front(drawForms, counted, other)),
            .counter = {chainOf(WordsMatchCountOperator{}), {getListOfMatchWords(counted)}}};
}

} // namespace

CountRecipe singularWordCount()
{
    return countForm(&Noun::singular, &Noun::plural, SINGULAR_WORD_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                     getSingularWordCountMatchRowColumnTextCondition());
}

CountRecipe pluralWordCount()
{
    return countForm(&Noun::plural, &Noun::singular, PLURAL_WORD_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                     getPluralWordCountMatchRowColumnTextCondition());
}

} // namespace bristlow
