// The letter and word rules, recounted from what the player sees: the words as shown and the sentence as shown.
#include "engine/text/label.h"
#include "rules/rule_test.h"
#include "rules/text/operators/text_parameters.h"

#include <cctype>

namespace bristlow {
namespace {

using Text = const std::string&;

std::string ruleNamed(std::string_view stem)
{
    return std::string(stem) + "MatchOperatorCombination";
}

const std::vector<CellWord>& wordsOf(const GridBlockInfo& block)
{
    return block.contentAs<WordsContent>()->gridBlockContentCreationInfo;
}

std::string shownIn(const GridBlockInfo& block)
{
    std::string shown;
    for (const BoxCell& cell : wordsOf(block).front())
        shown += plainTextOf(cell.getFormattedText());
    return shown;
}

char capital(char letter)
{
    return static_cast<char>(std::toupper(letter));
}

std::string capitals(std::string text)
{
    std::ranges::transform(text, text.begin(), capital);
    return text;
}

bool isVowel(char shown)
{
    return std::string_view("AEIOU").find(shown) != std::string_view::npos;
}

bool isPalindrome(Text word)
{
    return word == std::string(word.rbegin(), word.rend());
}

bool isPlural(Text word)
{
    return word.ends_with('S') || word.ends_with("MEN") || word == "FEET" || word == "MICE";
}

class WordRulesTest : public RuleTest {
protected:
    struct Recount {
        const char* stem;
        const char* says;
        /// Of one block's word. The sentence is in capitals.
        long (*count)(Text word, Text sentence);
    };

    static std::string sentenceOf(const OperatorCombination& rule) { return capitals(wordingOf(rule)); }

    static void expectRecount(const Recount& recount)
    {
        expectCountPerColor(ruleNamed(recount.stem), [&](const Blocks& group, const OperatorCombination& rule) {
            const std::string sentence = sentenceOf(rule);
            EXPECT_THAT(sentence, testing::HasSubstr(recount.says));
            long total = 0;
            for (const GridBlockInfo& block : group)
                total += recount.count(shownIn(block), sentence);
            return static_cast<int>(total);
        });
    }
};

char letterAskedFor(Text sentence)
{
    return sentence[sentence.find(" IN ALL WORDS") - 1];
}

char markAskedFor(Text sentence)
{
    static const std::map<std::string, char> marks{
        {"COLON", ':'},     {"COMMA", ','}, {"APOSTROPHE", '\''},   {"EXCLAMATION MARK", '!'},
        {"SEMICOLON", ';'}, {"SLASH", '/'}, {"QUESTION MARK", '?'}, {"FULL STOP/PERIOD", '.'},
        {"HYPHEN", '-'}};
    const std::size_t start = sentence.find('\'') + 1;
    return marks.at(sentence.substr(start, sentence.rfind('\'') - start));
}

TEST_F(WordRulesTest, TheJudgeAgreesWithARecountOfLetters)
{
    using std::ranges::count;
    using std::ranges::count_if;
    const Recount recounts[]{
        {"VowelCount", "OF VOWELS", [](Text w, Text) { return count_if(w, isVowel); }},
        {"ConsonantCount", "OF CONSONANTS", [](Text w, Text) { return count_if(w, std::not_fn(isVowel)); }},
        {"UpperCaseLetterCount", "UPPERCASE", [](Text w, Text) { return count_if(w, isupper); }},
        {"LowerCaseLetterCount", "LOWERCASE", [](Text w, Text) { return count_if(w, islower); }},
        {"TotalLettersCount", "OF LETTERS IN ALL", [](Text w, Text) { return std::ssize(w); }},
        {"SpecificLetterCount", "OF LETTER ", [](Text w, Text s) { return count(w, letterAskedFor(s)); }},
        {"NonSpecificLetterCount", "OTHER THAN",
         [](Text w, Text s) { return std::ssize(w) - count(w, letterAskedFor(s)); }},
        {"PunctuationCount", "PUNCTUATION", [](Text w, Text s) { return count(w, markAskedFor(s)); }},
    };
    for (const Recount& recount : recounts)
        expectRecount(recount);
}

TEST_F(WordRulesTest, TheJudgeAgreesWithARecountOfWords)
{
    const Recount recounts[]{
        {"FirstLetterVowelCount", "FIRST LETTER VOWEL", [](Text w, Text) -> long { return isVowel(w.front()); }},
        {"FirstLetterConsonantCount", "FIRST LETTER CONSONANT",
         [](Text w, Text) -> long { return !isVowel(w.front()); }},
        {"LastLetterVowelCount", "LAST LETTER VOWEL", [](Text w, Text) -> long { return isVowel(w.back()); }},
        {"LastLetterConsonantCount", "LAST LETTER CONSONANT", [](Text w, Text) -> long { return !isVowel(w.back()); }},
        {"FirstLetterSpecificLetterCount", "WORDS HAVING FIRST",
         [](Text w, Text s) -> long { return w.front() == s.back(); }},
        {"FirstLetterNonSpecificLetterCount", "NOT HAVING FIRST",
         [](Text w, Text s) -> long { return w.front() != s.back(); }},
        {"LastLetterSpecificLetterCount", "WORDS HAVING LAST",
         [](Text w, Text s) -> long { return w.back() == s.back(); }},
        {"LastLetterNonSpecificLetterCount", "NOT HAVING LAST",
         [](Text w, Text s) -> long { return w.back() != s.back(); }},
        {"PalindromeCount", "OF PALINDROMES", [](Text w, Text) -> long { return isPalindrome(w); }},
        {"NonPalindromeCount", "NOT PALINDROMES", [](Text w, Text) -> long { return !isPalindrome(w); }},
        {"BlocksWithPalindromeCount", "MIN 1 PALINDROME", [](Text w, Text) -> long { return isPalindrome(w); }},
        {"SingularWordCount", "SINGULAR", [](Text w, Text) -> long { return !isPlural(w); }},
        {"PluralWordCount", "PLURAL", [](Text w, Text) -> long { return isPlural(w); }},
        {"BlocksWithNLetterWordsCount", "WORDS WITH",
         [](Text w, Text s) -> long { return s.ends_with(fmt::format(" {} LETTERS ", w.size())); }},
        {"BlocksWithAlphabeticalOrderLettersInWordCount", "IN ALPHABETICAL",
         [](Text w, Text) -> long { return std::is_sorted(w.begin(), w.end()); }},
        {"BlocksWithRevAlphaOrderLettersInWordCount", "IN REVERSE",
         [](Text w, Text) -> long { return std::is_sorted(w.rbegin(), w.rend()); }},
    };
    for (const Recount& recount : recounts)
        expectRecount(recount);
}

TEST_F(WordRulesTest, AlignedWordsAreCountedOneByOneAndOnlySmallGridsHaveTwoToABlock)
{
    std::map<int, std::size_t> mostWords;
    expectCountPerColor(ruleNamed("WordAlignmentCount"), [&](const Blocks& group, const OperatorCombination& rule) {
        int count = 0;
        for (const GridBlockInfo& block : group) {
            std::size_t& most = mostWords[rule.grid().size()];
            most = std::max(most, wordsOf(block).size());
            for (const CellWord& word : wordsOf(block))
                for (const char* side : {"LEFT", "CENTER", "RIGHT"})
                    count += capitals(word.front().getFormattedText()).find(fmt::format("ALIGN=\"{}", side)) !=
                                 std::string::npos &&
                             sentenceOf(rule).find(side) != std::string::npos;
        }
        return count;
    });
    EXPECT_EQ(mostWords, (std::map<int, std::size_t>{{4, 2}, {9, 2}, {16, 1}}));
}

TEST_F(WordRulesTest, AGoodHalfOfTheWordsAreOfTheCountedKind)
{
    const std::pair<const char*, bool (*)(Text)> rules[]{
        {"FirstLetterVowelCount", [](Text w) { return isVowel(w.front()); }},
        {"LastLetterConsonantCount", [](Text w) { return !isVowel(w.back()); }},
        {"NonPalindromeCount", [](Text w) { return !isPalindrome(w); }},
        {"PluralWordCount", isPlural},
    };
    for (const auto& rule : rules) {
        std::map<int, std::set<long>> counts;
        forEachGrid(ruleNamed(rule.first), [&](const OperatorCombination& built) {
            counts[built.grid().size()].insert(std::ranges::count_if(built.grid(), rule.second, shownIn));
        });
        EXPECT_EQ(counts, (std::map<int, std::set<long>>{{4, {2}}, {9, {4, 5}}})) << rule.first;
    }
}

TEST_F(WordRulesTest, ARuleKeepsWhatItAsksForWhenItsGridIsBuiltAgain)
{
    for (const char* stem : {"SpecificLetterCount", "LastLetterNonSpecificLetterCount", "PunctuationCount",
                             "BlocksWithNLetterWordsCount", "WordAlignmentCount"}) {
        std::set<std::string> wordings;
        for (int round = 0; round < 20; ++round) {
            GridCreationInfo recipe = sampleGrid(*findRuleByClassName(ruleNamed(stem)), {3, {}});
            const std::string wording = wordingOf(*recipe.operatorCombination);
            recipe.getGridBlockInfoObjects(true);
            EXPECT_EQ(wordingOf(*recipe.operatorCombination), wording);
            wordings.insert(wording);
        }
        EXPECT_GT(wordings.size(), 2u) << stem << ": each new rule draws for itself";
    }
}

TEST_F(WordRulesTest, OrderIsStrictInOneColourAndOneLookAndFailsBackwards)
{
    const std::pair<const char*, int (*)(Text)> rules[]{
        {"AlphaReverseOrderWord", [](Text w) -> int { return w.front(); }},
        {"LastLetterAlphaReverseOrder", [](Text w) -> int { return w.back(); }},
        {"LettersInWordCountOrder", [](Text w) { return static_cast<int>(w.size()); }},
    };
    for (const auto& order : rules) {
        expectVerdicts(ruleNamed(order.first), [&](const Blocks& line, const OperatorCombination& rule) {
            const bool rising = numberOf(rule.targets().front()) == 0;
            const auto breaksOrder = [&](int before, int after) { return rising ? before >= after : before <= after; };
            const auto key = [&](const GridBlockInfo& block) { return order.second(shownIn(block)); };
            return std::ranges::adjacent_find(line, breaksOrder, key) == line.end();
        });
        forEachGrid(ruleNamed(order.first), [](OperatorCombination& rule) {
            const GridBlockInfo& first = rule.grid().at(0, 0);
            for (const GridBlockInfo& block : rule.grid()) {
                EXPECT_EQ(block.gridStyle, first.gridStyle);
                EXPECT_EQ(block.contentAs<WordsContent>()->characterSpacing,
                          first.contentAs<WordsContent>()->characterSpacing);
            }
            if (const auto row = rule.answer().correctRowNum()) {
                EXPECT_NE(rule.accepts({SwipeDirection::LEFT_TO_RIGHT, *row}),
                          rule.accepts({SwipeDirection::RIGHT_TO_LEFT, *row}));
            }
        });
    }
}

} // namespace
} // namespace bristlow
