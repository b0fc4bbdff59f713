/*
 * Draws words, letters, nouns and punctuation from the fixed lists, makes up words where the lists
 * have none that fit, and turns words into cells. The plain draws all go through drawUnique. The
 * draws by letter go through drawWithLetter, which a LetterPlace tells how to test a listed word
 * and how to build a new one; those for vowels or consonants repeat this for each letter and then
 * draw from the combined result.
 */
#include "rules/text/vocabulary/words.h"

#include "engine/core/random.h"
#include "rules/text/vocabulary/glyphs.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace bristlow::Words {
namespace {

// Draws without putting back until each entry has been used once, and only then allows repeats.
// With 3 entries and a count of 5, the first three results cover the list and the last two are
// picked freely. An empty list gives an empty result, whatever the count.
template <class Result, class Items>
Result drawUnique(int count, const Items& items)
{
    const int size = static_cast<int>(items.size());
    std::vector<int> unused(size);
    std::iota(unused.begin(), unused.end(), 0);

    Result drawn;
    while (size > 0 && std::ssize(drawn) < count) {
        if (unused.empty()) {
            drawn.push_back(typename Result::value_type(Random::pick(items)));
            continue;
        }
        // The upper bound of Random::range is not included, so this lands on an existing element.
        const auto position = unused.begin() + Random::range(0, static_cast<int>(unused.size()));
        // The explicit conversion is needed to make a std::string out of a std::string_view.
        drawn.push_back(typename Result::value_type(items[*position]));
        unused.erase(position);
    }
    return drawn;
}

void append(WordList& words, const WordList& more)
{
    words.insert(words.end(), more.begin(), more.end());
}

// The letter is part of the length: length 4 means the letter and three drawn ones. A length of 0
// or less still gives the letter alone.
std::string createWordStartingWithSpecificLetter(char letter, int length)
{
    return letter + createWordWithLetterCount(length - 1);
}

std::string createWordEndingWithSpecificLetter(char letter, int length)
{
    return createWordWithLetterCount(length - 1) + letter;
}

// Draws again whenever the unwanted letter comes up, so each place ends with one of the other 25.
std::string createWordNotContainingSpecificLetter(char letter, int length)
{
    return createWordWithLetterCount(length, [letter] {
        char drawn = drawLetter();
        while (drawn == letter)
            drawn = drawLetter();
        return drawn;
    });
}

/// Where a letter stands in a word: how to tell, and how to make such a word up.
struct LetterPlace {
    bool (*fits)(std::string_view word, char letter);
    std::string (*makeUp)(char letter, int length);
};

constexpr LetterPlace AT_START{[](std::string_view word, char letter) { return word.starts_with(letter); },
                               createWordStartingWithSpecificLetter};
constexpr LetterPlace AT_END{[](std::string_view word, char letter) { return word.find(letter) == word.size() - 1; },
                             createWordEndingWithSpecificLetter};
// The lambda is needed because createWordContainingSpecificLetter takes a third argument, which
// the type of `makeUp` has no room for.
constexpr LetterPlace ANYWHERE{
    Glyphs::contains, [](char letter, int length) { return createWordContainingSpecificLetter(letter, length); }};
constexpr LetterPlace NOWHERE{[](std::string_view word, char letter) { return !Glyphs::contains(word, letter); },
                              createWordNotContainingSpecificLetter};

// The length chooses the lists: below 2 offers both, 2 only the two-letter words, 3 only the
// three-letter words, and from 4 on neither, so the words are made up.
WordList drawWithLetter(const LetterPlace& place, int count, int length, char letter)
{
    std::vector<std::string_view> candidates;
    const auto offer = [&](std::span<const std::string_view> list) {
        for (const std::string_view word : list)
            if (place.fits(word, letter))
                candidates.push_back(word);
    };
    if (length <= 2)
        offer(twoLetterWords);
    if (length < 2 || length == 3)
        offer(threeLetterWords);
    // One fitting word is enough to stay with the lists. At length 2, only "oz" contains z, so a
    // count of 3 gives "oz" three times.
    if (!candidates.empty())
        return drawUnique<WordList>(count, candidates);

    // Drawn once, so all made-up words of one call have the same length. Where `length` is not
    // above SHORT_WORD, that is 2 or 3.
    const int madeUpLength = length > SHORT_WORD ? length : Random::range(2, 4);
    WordList words;
    while (std::ssize(words) < count)
        words.push_back(place.makeUp(letter, madeUpLength));
    return words;
}

/// Every letter offers as many words, so the rare letters come up as often as the common ones.
WordList drawWithAnyOf(std::string_view letters, const LetterPlace& place, int count, int length)
{
    WordList candidates;
    // Each letter supplies `count` words, as any one of them may end up giving the whole result.
    // For the five vowels and a count of 4, 4 words are drawn from 20.
    for (const char letter : letters)
        append(candidates, drawWithLetter(place, count, length, letter));
    return getUniqueWords(count, candidates);
}

} // namespace

// Unique by place in the list, not by text: a word listed twice can be drawn twice.
WordList getUniqueWords(int count, const WordList& possibleWords)
{
    return drawUnique<WordList>(count, possibleWords);
}

std::string getUniqueLetters(int count, std::string_view possibleLetters)
{
    return drawUnique<std::string>(count, possibleLetters);
}

WordList getTwoLetterWords(int count)
{
    return drawUnique<WordList>(count, twoLetterWords);
}

WordList getThreeLetterWords(int count)
{
    return drawUnique<WordList>(count, threeLetterWords);
}

WordList getTwoOrThreeLetterWords(int count)
{
    // Anything from 0 to `count`, both included. For a count of 4 and a draw of 1, there is one
    // two-letter word and three of three letters.
    const int shorter = Random::range(0, count + 1);
    WordList words = getTwoLetterWords(shorter);
    append(words, getThreeLetterWords(count - shorter));
    // Apart from the game's draws: the words' order is no draw of its own.
    Random::shuffleApart(words);
    return words;
}

WordList getPalindromeWords(int count)
{
    return drawUnique<WordList>(count, palindromes);
}

std::vector<Noun> getSingularPluralWords(int count)
{
    return drawUnique<std::vector<Noun>>(count, singularPlural);
}

std::vector<Punctuation> getPunctuations(int count)
{
    return drawUnique<std::vector<Punctuation>>(count, punctuation);
}

// Spoils a palindrome by adding one of its own letters at either end, so "ana" may become "anan"
// or "nana". This works for any palindrome that is not one repeated letter. Without models from
// the caller, it uses entries of `palindromes`.
WordList getNonPalindromeConfusingWords(int count, WordList models)
{
    if (models.empty())
        models = getPalindromeWords(count);
    WordList words;
    while (std::ssize(words) < count) {
        const std::string model = Random::pick(models);
        const char extra = Random::pick(model);
        words.push_back(Random::range(0, 2) == 1 ? model + extra : extra + model);
    }
    return words;
}

WordList getWordsStartingWithSpecificLetter(int count, int lettersInWordCount, char letter)
{
    return drawWithLetter(AT_START, count, lettersInWordCount, letter);
}

WordList getWordsEndingWithSpecificLetter(int count, int lettersInWordCount, char letter)
{
    return drawWithLetter(AT_END, count, lettersInWordCount, letter);
}

WordList getWordsContainingSpecificLetter(int count, int lettersInWordCount, char letter)
{
    return drawWithLetter(ANYWHERE, count, lettersInWordCount, letter);
}

WordList getWordsNotContainingSpecificLetter(int count, int lettersInWordCount, char letter)
{
    return drawWithLetter(NOWHERE, count, lettersInWordCount, letter);
}

WordList getWordsStartingWithVowels(int count, int lettersInWordCount)
{
    return drawWithAnyOf(Glyphs::VOWELS_LOWERCASE, AT_START, count, lettersInWordCount);
}

WordList getWordsEndingWithVowels(int count, int lettersInWordCount)
{
    return drawWithAnyOf(Glyphs::VOWELS_LOWERCASE, AT_END, count, lettersInWordCount);
}

WordList getWordsContainingVowels(int count, int lettersInWordCount)
{
    return drawWithAnyOf(Glyphs::VOWELS_LOWERCASE, ANYWHERE, count, lettersInWordCount);
}

// Since y is not among the consonants here, "yes" is never offered as a word that starts with one.
WordList getWordsStartingWithConsonants(int count, int lettersInWordCount)
{
    return drawWithAnyOf(Glyphs::CONSONANTS_LOWERCASE, AT_START, count, lettersInWordCount);
}

WordList getWordsEndingWithConsonants(int count, int lettersInWordCount)
{
    return drawWithAnyOf(Glyphs::CONSONANTS_LOWERCASE, AT_END, count, lettersInWordCount);
}

WordList getWordsContainingConsonants(int count, int lettersInWordCount)
{
    return drawWithAnyOf(Glyphs::CONSONANTS_LOWERCASE, ANYWHERE, count, lettersInWordCount);
}

char drawLetter()
{
    return Random::pick(Glyphs::ALL_LOWERCASE);
}

std::string createWordWithLetterCount(int length, const CharacterSource& drawCharacter)
{
    // A negative length becomes 0; converted to an unsigned size it would ask for a huge string.
    std::string word(std::max(length, 0), ' ');
    std::ranges::generate(word, drawCharacter);
    return word;
}

// For length 3 the letter lands first with a chance of 1/2, second 1/4 and last 1/4. `drawOther`
// may give the same letter again, so it can occur more than once. Length 0 gives an empty word
// without the letter.
std::string createWordContainingSpecificLetter(char letter, int length, const CharacterSource& drawOther)
{
    // Until the letter is placed a coin is tossed for each place in turn; the last place is sure.
    std::string word;
    bool isPlaced = false;
    for (int place = 0; place < length; ++place) {
        // The coin comes first in the test, so it is tossed even at the last place; swapping the
        // two conditions would change how many random numbers are used.
        if (!isPlaced && (Random::range(0, 2) == 0 || place == length - 1)) {
            word += letter;
            isPlaced = true;
        } else {
            word += drawOther();
        }
    }
    return word;
}

// Makes one cell for each character, in order. The letter type is set only on request and expects
// small letters.
CellWord convertStringIntoGridBlockCreationInfo(std::string_view text, bool setVowelConsonantStatus)
{
    using enum ALPHABET_LETTER_TYPE_STATUS;
    CellWord cells;
    for (const char character : text) {
        BoxCell& cell = cells.emplace_back(std::string(1, character));
        cell.contentTypeStatus = CONTENT_TYPE_STATUS::ALPHABET_ONLY;
        // Whatever is not one of the five vowels becomes CONSONANT, q and y included, so "my" has
        // two consonants.
        if (setVowelConsonantStatus)
            cell.letterTypeStatus = Glyphs::contains(Glyphs::VOWELS_LOWERCASE, character) ? VOWEL : CONSONANT;
    }
    return cells;
}

// Keeps the order and number of the words; an empty string becomes a word without cells.
std::vector<CellWord> convertStringsIntoGridBlockCreationInfos(const WordList& words, bool setVowelConsonantStatus)
{
    std::vector<CellWord> converted;
    for (const std::string& word : words)
        converted.push_back(convertStringIntoGridBlockCreationInfo(word, setVowelConsonantStatus));
    return converted;
}

} // namespace bristlow::Words
