/*
 * Decides when a right answer earns praise and picks the phrase by level. Each answer counts
 * towards a randomly drawn gap, and when the gap is used up a phrase is given and a new gap drawn.
 * The first gap is drawn in onStart.
 */
#include "session/progress/positive_words_vocabulary.h"

#include "engine/core/random.h"

#include <array>

namespace bristlow {
namespace {

// Mild, warm and glowing.
constexpr std::array set1{"vocab.good",    "vocab.tooGood", "vocab.wellDone", "vocab.keepGoing", "vocab.wonderful",
                          "vocab.niceOne", "vocab.great",   "vocab.super",    "vocab.neat"};
constexpr std::array set2{"vocab.amazing",  "vocab.awesome", "vocab.excellent",   "vocab.superb",
                          "vocab.keepItUp", "vocab.goodJob", "vocab.keepPushing", "vocab.comeOn"};
constexpr std::array set3{"vocab.superDuper", "vocab.superExcellent", "vocab.acedIt", "vocab.splendid", "vocab.onFire"};

/// The highest rolls, of 0 to 100, that still give each kind of praise.
struct Odds {
    int mild = 0;
    int warm = 0;
};

Odds oddsAt(int level)
{
    if (level < 5)
        return {100, 100};
    // From level 5 to 9, rolls 0 to 40 are mild and the rest warm. From level 10, 0 to 20 are
    // mild, 21 to 50 warm and 51 to 100 glowing.
    return level < 10 ? Odds{40, 100} : Odds{20, 50};
}

} // namespace

std::string PositiveWordsVocabulary::retrievePhraseIfTime(int currentLevelNum)
{
    // The count is compared before it is raised: with a gap of 3, three answers get nothing and
    // the fourth gets a phrase.
    if (currentNumMisses_++ < nextPhraseAfterNumMisses_)
        return {};
    drawNextGap();
    return getRandomPhrase(currentLevelNum);
}

std::string PositiveWordsVocabulary::getRandomPhrase(int currentLevelNum)
{
    const Odds odds = oddsAt(currentLevelNum);
    // The upper bound is exclusive, so 100 is the highest roll.
    const int roll = Random::range(0, 101);
    if (roll <= odds.mild)
        return Random::pick(set1);
    return roll <= odds.warm ? Random::pick(set2) : Random::pick(set3);
}

void PositiveWordsVocabulary::DestroyStaticInstance()
{
    // Clears the pointer only if it still refers to this instance, so that a newer one stays
    // registered.
    if (currentPositiveWordsVocabulary == this)
        currentPositiveWordsVocabulary = nullptr;
}

void PositiveWordsVocabulary::drawNextGap()
{
    currentNumMisses_ = 0;
    nextPhraseAfterNumMisses_ = Random::range(minMisses, maxMisses + 1);
}

} // namespace bristlow
