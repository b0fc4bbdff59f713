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

/// A grid's two pools of words. A coin of 0 takes the next word of the first, a 1 that of the second.
struct WordPools {
    WordList first;
    WordList second;
};

using PoolSource = std::function<WordPools(int firstWords, int secondWords)>;

/// The pool that the drawn share, a good half of the blocks, goes to.
enum class ShareOf { FIRST_POOL, SECOND_POOL };

struct TwoPools {
    PoolSource drawPools;
    WordLook look = inCapitals;
    ShareOf share = ShareOf::FIRST_POOL;
    /// Whether each block first draws its number of words, one at most, before the share is drawn.
    bool drawsWordsPerBlock = false;
};

/// A coin toss picks each block's pool, after its colour, for as long as both pools last.
Filler fromTwoPools(TwoPools recipe);
/// Every block draws for itself, after its colour, so words may repeat.
Filler blockByBlock(std::function<ContentPtr()> drawBlock);

} // namespace bristlow
