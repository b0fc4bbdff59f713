// What the letter and word rules make their blocks and their grids of.
#pragma once

#include "rules/text/count_rule.h"
#include "rules/text/vocabulary/words.h"

namespace bristlow {

/// The letters stand close together.
ContentPtr wordsContent(std::vector<CellWord> words);
/// The letters stand apart, by so many em or else by the usual gap.
ContentPtr spacedWordContent(CellWord word, std::optional<float> characterSpacing = {});
CellWord inCase(CellWord word, ALPHABET_CASE_STATUS letterCase);
/// Describes any letter; a rule adds what it is after.
BoxCell anyLetter();

/// Makes the content of a block that shows one word.
using WordLook = std::function<ContentPtr(const std::string& word)>;

ContentPtr inCapitals(const std::string& word);
/// Each cell also knows whether it is a vowel.
ContentPtr inCapitalsWithLetterTypes(const std::string& word);

/// Words with the property that a rule counts, and words meant to lack it.
struct WordPools {
    WordList counted;
    WordList others;
};

using PoolSource = std::function<WordPools(int countedWords, int otherWords)>;

/// Asks for a good half of counted words. A coin toss picks each block's pool for as long as both last.
Filler fromTwoPools(PoolSource drawPools, WordLook look = inCapitals);
/// Every block draws for itself, so words may repeat.
Filler blockByBlock(std::function<ContentPtr()> drawBlock);

} // namespace bristlow
