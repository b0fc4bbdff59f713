// Random words with a wanted property. Where the lists hold none that fits, strings of letters are made up.
#pragma once

#include "grid/model/box_cell.h"
#include "rules/text/vocabulary/word_lists.h"

#include <functional>

namespace bristlow {

using WordList = std::vector<std::string>;

namespace Words {

// --- Plain draws. Nothing repeats until its list is used up, and a count below 1 gives nothing. ---

WordList getUniqueWords(int count, const WordList& possibleWords);
std::string getUniqueLetters(int count, std::string_view possibleLetters);
WordList getTwoLetterWords(int count);
WordList getThreeLetterWords(int count);
WordList getTwoOrThreeLetterWords(int count);
WordList getPalindromeWords(int count);
std::vector<Noun> getSingularPluralWords(int count);
std::vector<Punctuation> getPunctuations(int count);
/// Each is one of the palindromes (or of ours, given none) with one of its own letters added at an end.
WordList getNonPalindromeConfusingWords(int count, WordList models);

// --- Draws by letter ---

/// As a length: two or three letters.
inline constexpr int SHORT_WORD = 0;

WordList getWordsStartingWithSpecificLetter(int count, int lettersInWordCount, char letter);
/// A listed word qualifies only if it has the letter nowhere else.
WordList getWordsEndingWithSpecificLetter(int count, int lettersInWordCount, char letter);
WordList getWordsContainingSpecificLetter(int count, int lettersInWordCount, char letter);
WordList getWordsNotContainingSpecificLetter(int count, int lettersInWordCount, char letter);

WordList getWordsStartingWithVowels(int count, int lettersInWordCount);
WordList getWordsEndingWithVowels(int count, int lettersInWordCount);
WordList getWordsContainingVowels(int count, int lettersInWordCount);
WordList getWordsStartingWithConsonants(int count, int lettersInWordCount);
WordList getWordsEndingWithConsonants(int count, int lettersInWordCount);
WordList getWordsContainingConsonants(int count, int lettersInWordCount);

// --- Made-up words ---

using CharacterSource = std::function<char()>;

/// A small one.
char drawLetter();
std::string createWordWithLetterCount(int length, const CharacterSource& drawCharacter = drawLetter);
/// The other characters may happen to be the letter too.
std::string createWordContainingSpecificLetter(char letter, int length, const CharacterSource& drawOther = drawLetter);

// --- Into cells, one for each character. All but a, e, i, o and u count as consonants. ---

CellWord convertStringIntoGridBlockCreationInfo(std::string_view text, bool setVowelConsonantStatus = false);
std::vector<CellWord> convertStringsIntoGridBlockCreationInfos(const WordList& words,
                                                               bool setVowelConsonantStatus = false);

} // namespace Words

} // namespace bristlow
