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

/// Whichever form a rule counts, the singulars make the first pool.
WordPools drawForms(int singulars, int plurals)
{
    // Fewer nouns than blocks, so that a noun is often there in both forms.
    const std::vector<Noun> nouns = Words::getSingularPluralWords((singulars + plurals) * 3 / 4);
    const auto draw = [&](Form form, int count) {
        WordList words;
        while (std::ssize(words) < count)
            words.emplace_back(Random::pick(nouns).*form);
        return words;
    };
    WordPools pools;
    pools.first = draw(&Noun::singular, singulars);
    pools.second = draw(&Noun::plural, plurals);
    return pools;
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

CountRecipe countForm(Form counted, std::string_view id, RuleSentence sentence)
{
    const ShareOf share = counted == &Noun::singular ? ShareOf::FIRST_POOL : ShareOf::SECOND_POOL;
    return {.traits = smallGridTraits(id, PerceivedDifficulty::NORMAL),
            .sentence = std::move(sentence),
            .filler = fromTwoPools({.drawPools = drawForms, .share = share}),
            .counter = {chainOf(WordsMatchCountOperator{}), {getListOfMatchWords(counted)}}};
}

} // namespace

CountRecipe singularWordCount()
{
    return countForm(&Noun::singular, SINGULAR_WORD_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                     getSingularWordCountMatchRowColumnTextCondition());
}

CountRecipe pluralWordCount()
{
    return countForm(&Noun::plural, PLURAL_WORD_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                     getPluralWordCountMatchRowColumnTextCondition());
}

} // namespace bristlow
