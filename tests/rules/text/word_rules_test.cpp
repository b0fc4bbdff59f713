// The letter and word rules, recounted from what the player sees: the words as shown and the sentence as shown.
#include "engine/core/random.h"
#include "engine/text/label.h"
#include "foundation/util/util.h"
#include "rules/rule_test.h"
#include "rules/text/operators/text_parameters.h"
#include "rules/text/vocabulary/glyphs.h"
#include "rules/text/vocabulary/words.h"

#include <cctype>

namespace bristlow {
namespace {

using Text = const std::string&;

// VowelCount becomes VowelCountMatchOperatorCombination, the name that the rule is looked up by.
std::string ruleNamed(std::string_view stem)
{
    return std::string(stem) + "MatchOperatorCombination";
}

const std::vector<CellWord>& wordsOf(const GridBlockInfo& block)
{
    return block.contentAs<WordsContent>()->gridBlockContentCreationInfo;
}

// Reads the first word alone, cell by cell, with the formatting applied and then stripped, so that
// the letters come out in the case that the player sees. The block must hold at least one word.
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

// Knows capitals only and takes Y for a consonant, so it is right just for words that are shown in
// capitals.
bool isVowel(char shown)
{
    return std::string_view("AEIOU").find(shown) != std::string_view::npos;
}

bool isPalindrome(Text word)
{
    return word == std::string(word.rbegin(), word.rend());
}

// Goes by spelling, which is enough for the nouns in the game's list. A new noun whose singular
// ends in S, or one with another irregular plural, would need a case of its own.
bool isPlural(Text word)
{
    return word.ends_with('S') || word.ends_with("MEN") || word == "FEET" || word == "MICE";
}

/// As stored, whatever the case shown.
std::string storedIn(const GridBlockInfo& block)
{
    // The vocabulary functions return words in this form, so the replays are compared with it,
    // while the recounts use the shown form.
    std::string stored;
    for (const BoxCell& cell : wordsOf(block).front())
        stored += cell.text();
    return stored;
}

/// The words of a 3 x 3 grid of one colour, in reading order, and the answer.
std::pair<WordList, std::string> builtWordsAndAnswer(std::string_view stem, int seed)
{
    // Seeded before the rule is made, because some rules draw a letter, a mark or a length at that
    // point.
    Random::seed(seed);
    const GridCreationInfo recipe = sampleGrid(*findRuleByClassName(ruleNamed(stem)), {3, {}});
    WordList words;
    for (const GridBlockInfo& block : recipe.operatorCombination->grid())
        words.push_back(storedIn(block));
    return {words, recipe.operatorCombination->answer().name()};
}

WordList builtWords(std::string_view stem, int seed)
{
    return builtWordsAndAnswer(stem, seed).first;
}

/// Each block's words, each word with the place of its letters' alignment among left, center and right, then the
/// answer.
std::pair<std::vector<std::vector<std::pair<std::string, int>>>, std::string> builtAlignedWords(int seed)
{
    Random::seed(seed);
    const RulePtr rule = sampleGrid(*findRuleByClassName(ruleNamed("WordAlignmentCount")), {3, {}}).operatorCombination;
    std::vector<std::vector<std::pair<std::string, int>>> blocks;
    for (const GridBlockInfo& block : rule->grid()) {
        auto& words = blocks.emplace_back();
        for (const CellWord& word : wordsOf(block)) {
            std::string text;
            for (const BoxCell& cell : word)
                text += cell.text();
            // The place found here is 0, 1 or 2, the same numbers that the replay draws. An
            // alignment outside the three would give 3 and match no draw.
            const std::array places{ALIGNMENT_STATUS::LEFT, ALIGNMENT_STATUS::CENTER, ALIGNMENT_STATUS::RIGHT};
            words.emplace_back(text, std::ranges::find(places, word.front().alignmentStatus) - places.begin());
        }
    }
    return {blocks, rule->answer().name()};
}

/// So many two- and three-letter words: how many of them have two letters, those, the others, then all of them
/// shuffled from the end on a generator apart from the game's draws.
WordList twoOrThreeLetterWords(int count)
{
    // The upper bound is not included, so this gives 0 up to count. With one word asked for, the
    // draw decides between a two-letter and a three-letter word.
    const int twoLetters = Random::range(0, count + 1);
    // A kind with no words is not asked for at all, so the replay makes no call that the game
    // leaves out.
    WordList words = twoLetters > 0 ? Words::getTwoLetterWords(twoLetters) : WordList{};
    if (count - twoLetters > 0)
        std::ranges::copy(Words::getThreeLetterWords(count - twoLetters), std::back_inserter(words));
    std::mt19937_64 apart = Random::newGenerator();
    // Each position from the last down to the second swaps with itself or an earlier one. The
    // direction and the remainder must stay as they are, or the same seed gives another order.
    for (auto n = words.size(); n >= 2; --n)
        std::swap(words[n - 1], words[apart() % n]);
    return words;
}

/// The line that the count rules take their targets from: a way among all three, then its row or column.
std::string drawLineTaken()
{
    // The direction must be drawn before the line number, so it has a statement of its own. These
    // are the last draws of a grid, and a replay calls this after its words.
    const auto way = static_cast<SwipeDirection>(Random::range(0, 3));
    return Swipe{way, Random::range(0, 3)}.name();
}

constexpr int BLOCKS = 9;

void drawOneColour()
{
    // The result can only be 0 and is dropped. The call stands for the one that the grid makes, so
    // that the generator goes through the same steps.
    Random::range(0, 1);
}

/// Each block's number of words, which can only be one.
void drawWordCounts()
{
    // All nine are drawn together, ahead of the words, in the rules that draw them.
    for (int block = 0; block < BLOCKS; ++block)
        Random::range(1, 2);
}

int drawShare()
{
    // For nine blocks the bounds are 4 and 6, as 6.12 is cut to 6, so the share is 4 or 5 and the
    // other kind gets the remaining 5 or 4.
    return Random::range(BLOCKS / 2, static_cast<int>(BLOCKS * 0.68));
}

/// Which pool each block takes its word from: after its colour, a coin while both pools last; 0 is the first.
std::vector<int> drawPoolCoins(std::size_t firstWords, std::size_t secondWords)
{
    std::vector<int> pools;
    std::array<std::size_t, 2> left{firstWords, secondWords};
    for (int block = 0; block < BLOCKS; ++block) {
        drawOneColour();
        // The coin is drawn just while both pools have words. With pools of 5 and 4, once the five
        // are used up the other blocks take from the second pool without a draw. The two pools
        // need nine words between them.
        const int pool = left[0] > 0 && left[1] > 0 ? Random::range(0, 2) : left[0] > 0 ? 0 : 1;
        --left[pool];
        pools.push_back(pool);
    }
    return pools;
}

WordList fillFrom(const WordList& first, const WordList& second)
{
    // Takes each pool's words from its start, in order. The coins decide which pool is next, never
    // which word; at throws if a pool is asked for more than it has.
    WordList words;
    std::array<std::size_t, 2> next{};
    for (const int pool : drawPoolCoins(first.size(), second.size()))
        words.push_back((pool == 0 ? first : second).at(next[pool]++));
    return words;
}

class WordRulesTest : public RuleTest {
protected:
    // One rule with its recount. The stem leads to the class name, and the phrase must occur in
    // the capitalised sentence, so a count that happens to agree cannot hide a wrong sentence.
    struct Recount {
        const char* stem;
        const char* says;
        /// Of one block's word. The sentence is in capitals.
        long (*count)(Text word, Text sentence);
    };

    static std::string sentenceOf(const OperatorCombination& rule) { return capitals(wordingOf(rule)); }

    // Sums the recount over the blocks of one colour and leaves the comparison with the rule's
    // targets to the base fixture. The sentence is read anew from each rule, since the letter or
    // mark asked for can differ between grids.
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
    // The letter stands right before the phrase, as E does in "LETTER E IN ALL WORDS". Use it just
    // for sentences with that phrase, because the index rests on finding it.
    return sentence[sentence.find(" IN ALL WORDS") - 1];
}

char markAskedFor(Text sentence)
{
    static const std::map<std::string, char> marks{
        {"COLON", ':'},     {"COMMA", ','}, {"APOSTROPHE", '\''},   {"EXCLAMATION MARK", '!'},
        {"SEMICOLON", ';'}, {"SLASH", '/'}, {"QUESTION MARK", '?'}, {"FULL STOP/PERIOD", '.'},
        {"HYPHEN", '-'}};
    // The name of the mark is what stands between the first and the last quote: 'COMMA' leads to a
    // comma. An unknown name makes at throw instead of counting the wrong mark.
    const std::size_t start = sentence.find('\'') + 1;
    return marks.at(sentence.substr(start, sentence.rfind('\'') - start));
}

TEST_F(WordRulesTest, TheJudgeAgreesWithARecountOfLetters)
{
    using std::ranges::count;
    using std::ranges::count_if;
    // The lambdas capture nothing, so they convert to the plain function pointer in Recount. The
    // upper and lower case rules work because the words are read as shown, not as stored.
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
    // Each recount gives 1 or 0 for a word. The return type is spelled out because a lambda
    // returning bool does not convert to the pointer type. Where the rule asks for a letter, it is
    // the last character of the sentence. The alphabetical tests let equal neighbours pass, and
    // the reverse one runs the same test from the end of the word.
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
    // The greatest number of words seen in a block, by the number of blocks in the grid.
    std::map<int, std::size_t> mostWords;
    expectCountPerColor(ruleNamed("WordAlignmentCount"), [&](const Blocks& group, const OperatorCombination& rule) {
        int count = 0;
        for (const GridBlockInfo& block : group) {
            std::size_t& most = mostWords[rule.grid().size()];
            most = std::max(most, wordsOf(block).size());
            // A word adds 1 for the side named both in its alignment tag and in the sentence. The
            // tag is put in capitals so that the same side name can be looked for in both texts.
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
        // Gathers the number of words of the counted kind in whole grids, not lines, by the number
        // of blocks.
        std::map<int, std::set<long>> counts;
        forEachGrid(ruleNamed(rule.first), [&](const OperatorCombination& built) {
            counts[built.grid().size()].insert(std::ranges::count_if(built.grid(), rule.second, shownIn));
        });
        // The bounds of drawShare worked out for four blocks are 2 and 2.72 cut to 2, which leaves
        // 2; for nine they give 4 or 5. Comparing whole maps also proves that both numbers occur
        // and that these rules come in no other grid size.
        EXPECT_EQ(counts, (std::map<int, std::set<long>>{{4, {2}}, {9, {4, 5}}})) << rule.first;
    }
}

TEST_F(WordRulesTest, AWordGridDrawsItsPoolsThenEachBlocksColourBeforeItsPoolCoin)
{
    using namespace Words;
    // The vowel pool is drawn first whichever kind is counted; the flag says whether it gets the
    // share or the rest. With a share of 5 and false, four words come from it and five from the
    // consonant pool.
    const auto vowelsFirst = [](WordList (*withVowels)(int, int), WordList (*withConsonants)(int, int), bool share) {
        return [=] {
            drawOneColour();
            drawWordCounts();
            const int shared = drawShare();
            // Kept in a variable because the order in which a call's arguments are worked out is
            // not fixed, and this pool must be drawn before the next.
            const WordList first = withVowels(share ? shared : BLOCKS - shared, SHORT_WORD);
            return fillFrom(first, withConsonants(share ? BLOCKS - shared : shared, SHORT_WORD));
        };
    };
    // These rules draw no word counts. The look-alikes are asked for last, as they depend on the
    // palindromes already drawn.
    const auto palindromesFirst = [](bool share) {
        return [=] {
            drawOneColour();
            const int shared = drawShare();
            const WordList palindromes = getPalindromeWords(share ? shared : BLOCKS - shared);
            return fillFrom(palindromes, getNonPalindromeConfusingWords(share ? BLOCKS - shared : shared, palindromes));
        };
    };
    const auto singularsFirst = [](bool share) {
        return [=] {
            drawOneColour();
            const int shared = drawShare();
            // Six nouns supply all nine words. Each pick may hit the same noun again, so words can
            // repeat.
            const std::vector<Noun> nouns = getSingularPluralWords(6);
            WordList singulars;
            WordList plurals;
            for (int word = 0; word < BLOCKS; ++word) {
                // The singulars are picked before the plurals, whichever of them is the counted
                // kind.
                if (word < (share ? shared : BLOCKS - shared))
                    singulars.emplace_back(Random::pick(nouns).singular);
                else
                    plurals.emplace_back(Random::pick(nouns).plural);
            }
            return fillFrom(singulars, plurals);
        };
    };
    const auto firstLetter = [] {
        // The letter belongs to the rule, so it is drawn ahead of everything in the grid.
        const char letter = drawLetter();
        drawOneColour();
        drawWordCounts();
        const int shared = drawShare();
        const WordList starting = getWordsStartingWithSpecificLetter(shared, SHORT_WORD, letter);
        // The remaining words are not chosen by their first letter and may start with the asked
        // one too, so the share is a lower limit here.
        return fillFrom(starting, twoOrThreeLetterWords(BLOCKS - shared));
    };
    const auto marks = [] {
        const char mark = getPunctuations(1).front().mark;
        const auto other = []() -> char {
            // One draw in five gives a capital, one a digit and three a punctuation mark.
            const int kind = Random::range(0, 5);
            return kind == 0   ? Random::pick(Glyphs::ALL_UPPERCASE)
                   : kind == 1 ? Random::pick(Glyphs::ALL_NUMBERS)
                               : Random::pick(Words::punctuation).mark;
        };
        drawOneColour();
        const int shared = drawShare();
        WordList marked;
        for (int made = 0; made < shared; ++made)
            marked.push_back(createWordContainingSpecificLetter(mark, Random::range(2, 5), other));
        // The second pool gets real words and as many made-up ones, twice what the share leaves
        // over. For a share of 4 that is 5 + 5 = 10 words, so it cannot run out in nine blocks,
        // the coin is drawn until the marked words are gone, and some marked words may stay
        // unused.
        WordList unmarked = getWordsNotContainingSpecificLetter(BLOCKS - shared, SHORT_WORD, mark);
        for (int made = 0; made < BLOCKS - shared; ++made)
            unmarked.push_back(createWordWithLetterCount(Random::range(2, 5), other));
        return fillFrom(marked, unmarked);
    };
    // The flag says whether the counted kind is the pool drawn first, which is why the two rules
    // of a pair differ in nothing else.
    const std::pair<const char*, std::function<WordList()>> cases[]{
        {"VowelCount", vowelsFirst(getWordsContainingVowels, getWordsContainingConsonants, true)},
        {"ConsonantCount", vowelsFirst(getWordsContainingVowels, getWordsContainingConsonants, false)},
        {"FirstLetterConsonantCount", vowelsFirst(getWordsStartingWithVowels, getWordsStartingWithConsonants, false)},
        {"LastLetterVowelCount", vowelsFirst(getWordsEndingWithVowels, getWordsEndingWithConsonants, true)},
        {"FirstLetterSpecificLetterCount", firstLetter},
        {"PalindromeCount", palindromesFirst(true)},
        {"NonPalindromeCount", palindromesFirst(false)},
        {"SingularWordCount", singularsFirst(true)},
        {"PluralWordCount", singularsFirst(false)},
        {"PunctuationCount", marks},
    };
    for (const auto& [stem, replay] : cases) {
        for (int seed = 1; seed <= 10; ++seed) {
            const auto built = builtWordsAndAnswer(stem, seed);
            // The game's grid is built first and the generator is then set back, so that the
            // replay starts from the same state.
            Random::seed(seed);
            const WordList words = replay();
            // The line is drawn here, after the words. It agrees with the game's answer just when
            // the replay has used the same draws up to this point, so it also shows up a draw too
            // many or too few.
            EXPECT_EQ(built, std::pair(words, drawLineTaken())) << stem << " " << seed;
        }
    }
}

TEST_F(WordRulesTest, AlignedWordsAreDrawnBlockByBlockAfterTheirColourAndCount)
{
    for (int seed = 1; seed <= 20; ++seed) {
        const auto built = builtAlignedWords(seed);
        Random::seed(seed);
        Random::range(0, 3); // The alignment asked for, when the rule is made.
        drawOneColour();
        std::vector<std::vector<std::pair<std::string, int>>> blocks;
        for (int block = 0; block < BLOCKS; ++block) {
            drawOneColour();
            auto& words = blocks.emplace_back();
            // One or two words. The place is filled in by a second loop, because the alignments
            // are drawn after all the words of the block.
            for (const std::string& word : twoOrThreeLetterWords(Random::range(1, 3)))
                words.emplace_back(word, 0);
            for (auto& word : words)
                word.second = Random::range(0, 3);
        }
        EXPECT_EQ(built, std::pair(blocks, drawLineTaken())) << seed;
    }
}

TEST_F(WordRulesTest, ASpecificLetterPoolIsShuffledWithoutTakingFromTheGamesDraws)
{
    for (int seed = 1; seed <= 10; ++seed) {
        Random::seed(seed);
        const char letter = Words::drawLetter();
        drawOneColour();
        drawWordCounts();
        const int containing = drawShare();
        WordList first = Words::getWordsContainingSpecificLetter(containing, Words::SHORT_WORD, letter);
        WordList second = Words::getWordsNotContainingSpecificLetter(BLOCKS - containing, Words::SHORT_WORD, letter);
        // The order of the words within a pool cannot be foretold here, but the coins can. So the
        // test checks the pool of each block first and the contents of the pools afterwards.
        const std::vector<int> pools = drawPoolCoins(first.size(), second.size());

        const WordList built = builtWords("SpecificLetterCount", seed);
        std::array<WordList, 2> taken;
        for (int block = 0; block < BLOCKS; ++block) {
            // A block from the second pool must lack the letter, and one from the first must have
            // it.
            EXPECT_EQ(built[block].find(letter) == std::string::npos, pools[block] == 1) << seed << " " << block;
            taken[pools[block]].push_back(built[block]);
        }
        // Sorting removes the shuffle from the comparison. The two pools have nine words together,
        // so the grid uses up each of them and the sorted lists must be equal.
        for (WordList* words : {&first, &second, &taken[0], &taken[1]})
            std::ranges::sort(*words);
        EXPECT_EQ(taken[0], first) << seed;
        EXPECT_EQ(taken[1], second) << seed;
    }
}

TEST_F(WordRulesTest, ABlockOfItsOwnDrawsItsColourFirst)
{
    // Makes a replay out of a way to draw one word: the grid's colour, then for each block its
    // colour and its word. Everything is captured by copy, because the result is called after this
    // function has returned.
    const auto eachBlock = [](std::function<std::string()> drawWord) {
        return [=] {
            drawOneColour();
            WordList words;
            for (int block = 0; block < BLOCKS; ++block) {
                drawOneColour();
                words.push_back(drawWord());
            }
            return words;
        };
    };
    const auto mixedCase = [] {
        const std::string word(Random::pick(Words::twoLetterWords));
        // One coin for the case of each letter. The results are not compared, as the stored text
        // does not show them, but the blocks after this one depend on the draws being made.
        for (std::size_t letter = 0; letter < word.size(); ++letter)
            Random::range(0, 2);
        return word;
    };
    const auto shortWord = [] {
        // Has a statement of its own so that the count is drawn before the word. It can only be 1.
        const int wordCount = Random::range(1, 2);
        return twoOrThreeLetterWords(wordCount).front();
    };
    const auto mostlyPalindromes = [] {
        drawOneColour();
        const int shared = drawShare();
        const WordList palindromes = Words::getPalindromeWords(shared);
        const WordList lookAlikes = Words::getNonPalindromeConfusingWords(BLOCKS - shared, palindromes);
        WordList words;
        for (int block = 0; block < BLOCKS; ++block) {
            drawOneColour();
            // The pools are not used up here: each block picks afresh, a palindrome in 60 of 100
            // cases, and a word may come again.
            words.push_back(Random::pick(Util::getProbabilityBoolValue(60) ? palindromes : lookAlikes));
        }
        return words;
    };
    // Sorted, sorted and turned round, or left as drawn, by bands of a draw from 0 to 100.
    const auto orderedLetters = [] {
        // Drawn before the letters although it is used after them. From 0 to 40 the letters are
        // sorted, from 41 to 80 they are also turned round, and from 81 to 100 they stay as drawn.
        const int band = Random::range(0, 101);
        std::string pool(Glyphs::ALL_UPPERCASE);
        std::string letters;
        for (int count = Random::range(2, 4); count > 0; --count) {
            // Each letter drawn leaves the pool, so the two or three letters differ and the next
            // range is smaller by one.
            const auto drawn = pool.begin() + Random::range(0, static_cast<int>(pool.size()));
            letters += *drawn;
            pool.erase(drawn);
        }
        if (band <= 80)
            std::ranges::sort(letters);
        if (band > 40 && band <= 80)
            std::ranges::reverse(letters);
        return letters;
    };
    // The rule draws its length when it is made, before the grid's colours.
    const auto wordsOfLength = [&] {
        const auto drawLength = [] { return Random::range(2, 6); };
        const int asked = drawLength();
        // Called on the spot, unlike the other uses of eachBlock, because the length has to be
        // drawn anew each time the replay runs.
        return eachBlock([=] {
            // Half of the blocks draw a length of their own, which may turn out to be the asked
            // one again.
            const int length = Random::range(0, 2) == 1 ? drawLength() : asked;
            // Lengths 4 and 5 are always made up, and the chance is then not drawn at all, so the
            // order of this condition matters. For lengths 2 and 3 it is drawn, and 70 in 100 take
            // a word from the lists.
            if (length > 3 || !Util::getProbabilityBoolValue(70))
                return Words::createWordWithLetterCount(length);
            return (length == 2 ? Words::getTwoLetterWords(1) : Words::getThreeLetterWords(1)).front();
        })();
    };
    const std::pair<const char*, std::function<WordList()>> cases[]{
        {"UpperCaseLetterCount", eachBlock(mixedCase)},
        {"TotalLettersCount", eachBlock(shortWord)},
        {"BlocksWithPalindromeCount", mostlyPalindromes},
        {"BlocksWithAlphabeticalOrderLettersInWordCount", eachBlock(orderedLetters)},
        {"BlocksWithNLetterWordsCount", wordsOfLength},
    };
    for (const auto& [stem, replay] : cases) {
        for (int seed = 1; seed <= 10; ++seed) {
            const auto built = builtWordsAndAnswer(stem, seed);
            Random::seed(seed);
            const WordList words = replay();
            EXPECT_EQ(built, std::pair(words, drawLineTaken())) << stem << " " << seed;
        }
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
            // Builds the grid anew for the same rule. If the rule drew its letter, mark, length or
            // side again at this point, its sentence would change.
            recipe.getGridBlockInfoObjects(true);
            EXPECT_EQ(wordingOf(*recipe.operatorCombination), wording);
            wordings.insert(wording);
        }
        EXPECT_GT(wordings.size(), 2u) << stem << ": each new rule draws for itself";
    }
}

TEST_F(WordRulesTest, OrderIsStrictInOneColourAndOneLookAndFailsBackwards)
{
    // What each rule orders its words by: the first letter, the last letter or the length.
    const std::pair<const char*, int (*)(Text)> rules[]{
        {"AlphaReverseOrderWord", [](Text w) -> int { return w.front(); }},
        {"LastLetterAlphaReverseOrder", [](Text w) -> int { return w.back(); }},
        {"LettersInWordCountOrder", [](Text w) { return static_cast<int>(w.size()); }},
    };
    for (const auto& order : rules) {
        expectVerdicts(ruleNamed(order.first), [&](const Blocks& line, const OperatorCombination& rule) {
            // A target of 0 asks for a rising line, any other number for a falling one.
            const bool rising = numberOf(rule.targets().front()) == 0;
            // Equal neighbours break both orders: lengths 3 and 3 are wrong for a rising line as
            // well as for a falling one.
            const auto breaksOrder = [&](int before, int after) { return rising ? before >= after : before <= after; };
            const auto key = [&](const GridBlockInfo& block) { return order.second(shownIn(block)); };
            return std::ranges::adjacent_find(line, breaksOrder, key) == line.end();
        });
        forEachGrid(ruleNamed(order.first), [](OperatorCombination& rule) {
            const GridBlockInfo& first = rule.grid().at(0, 0);
            for (const GridBlockInfo& block : rule.grid()) {
                // All blocks must share the first one's style and letter spacing, also those off
                // the answer line.
                EXPECT_EQ(block.gridStyle, first.gridStyle);
                EXPECT_EQ(block.contentAs<WordsContent>()->characterSpacing,
                          first.contentAs<WordsContent>()->characterSpacing);
            }
            // Checked when the answer is a row. A strictly ordered line rises in one direction and
            // falls in the other, so just one of the two swipes may be accepted.
            if (const auto row = rule.answer().correctRowNum()) {
                EXPECT_NE(rule.accepts({SwipeDirection::LEFT_TO_RIGHT, *row}),
                          rule.accepts({SwipeDirection::RIGHT_TO_LEFT, *row}));
            }
        });
    }
}

TEST_F(WordRulesTest, AnOrderedLineDrawsItsWordSizeThenItsPlaceThenItsColourThenItsWords)
{
    // So many different letters, in the order drawn, then put in order and turned round when a coin shows 1.
    const auto drawLetters = [](int count, std::string pool) {
        std::string letters;
        // The pool is a copy of the caller's and shrinks with each letter. No letter comes twice,
        // which a strict order needs.
        while (std::ssize(letters) < count) {
            const auto drawn = pool.begin() + Random::range(0, static_cast<int>(pool.size()));
            letters += *drawn;
            pool.erase(drawn);
        }
        std::ranges::sort(letters);
        if (Random::range(0, 2) == 1)
            std::ranges::reverse(letters);
        return letters;
    };
    // Gives one-letter words, one for each place on the line. The unnamed parameter is the word
    // size, which has no part here.
    const auto capitals = [&](int count, int) {
        WordList words;
        for (const char letter : drawLetters(count, std::string(Glyphs::ALL_UPPERCASE)))
            words.emplace_back(1, letter);
        return words;
    };
    // Sizes 3 and 4 both give three-letter words.
    const auto byLastLetters = [&](int count, int size) {
        // All the letters are drawn and put in order before the first word is asked for. Then each
        // letter gets one word that ends in it.
        WordList words;
        for (const char letter : drawLetters(count, std::string(Glyphs::ALL_LOWERCASE)))
            words.push_back(Words::getWordsEndingWithSpecificLetter(1, size == 2 ? 2 : 3, letter).front());
        return words;
    };
    const auto byLengths = [](int count, int) {
        WordList words;
        // Lengths 1 up to the side of the grid, each once, so the line is strict without any
        // sorting.
        for (int length = 1; length <= count; ++length)
            words.push_back(Words::createWordWithLetterCount(length));
        if (Random::range(0, 2) == 1)
            std::ranges::reverse(words);
        return words;
    };
    // The word size is drawn even where a single value is possible, as for the capitals. The rule
    // about lengths draws no size and gives 0 without touching the generator.
    const std::tuple<const char*, std::function<int()>, std::function<WordList(int count, int size)>> cases[]{
        {"AlphaReverseOrderWord", [] { return Random::range(1, 2); }, capitals},
        {"LastLetterAlphaReverseOrder", [] { return Random::range(2, 5); }, byLastLetters},
        {"LettersInWordCountOrder", [] { return 0; }, byLengths},
    };
    for (const auto& [stem, drawWordSize, drawLine] : cases) {
        for (const int side : {2, 3}) {
            for (int seed = 1; seed <= 10; ++seed) {
                Random::seed(seed);
                const RulePtr rule = sampleGrid(*findRuleByClassName(ruleNamed(stem)), {side, {}}).operatorCombination;
                std::pair<WordList, std::string> built{{}, rule->answer().name()};
                std::ranges::transform(rule->grid(), std::back_inserter(built.first), storedIn);

                Random::seed(seed);
                drawOneColour();
                const auto way = static_cast<SwipeDirection>(Random::range(0, 3));
                const int size = drawWordSize();
                // The number of the line is drawn after the word size, not together with the
                // direction, so the three draws stand in separate statements.
                const Swipe line{way, Random::range(0, side)};
                drawOneColour();
                const WordList onLine = drawLine(side, size);
                WordList words;
                for (int row = 0; row < side; ++row) {
                    for (int column = 0; column < side; ++column) {
                        // Gives the block's place along the swipe, or nothing if the block is off
                        // the line. Blocks on the line take their word in swipe order and draw
                        // nothing more.
                        const std::optional<int> place = line.placeOf(row, column);
                        if (place) {
                            words.push_back(onLine[*place]);
                            continue;
                        }
                        drawOneColour();
                        // The other blocks repeat words of the line, each after a colour draw of
                        // its own, so the grid has no word that the line lacks.
                        words.push_back(onLine[Random::range(0, side)]);
                    }
                }
                EXPECT_EQ(built, std::pair(words, line.name())) << stem << " " << side << " " << seed;
            }
        }
    }
}

} // namespace
} // namespace bristlow
