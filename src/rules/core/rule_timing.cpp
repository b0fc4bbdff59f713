/*
 * Works out two separate times in seconds. Solving time is looked up by difficulty level and grid
 * area; reading time is computed from the length of the text and shrinks with practice.
 */
#include "rules/core/rule_timing.h"

#include "foundation/settings/settings.h"
#include "rules/sentences/display/rule_panels.h"

#include <algorithm>
#include <array>

namespace bristlow {
namespace {

/// For grids of up to 2x2, 3x3 and 4x4, and for larger ones.
std::array<float, 4> gridSeconds(DifficultyLevel level)
{
    switch (level) {
    case DifficultyLevel::KID_EASY: return {20, 30, 40, 50};
    case DifficultyLevel::MEDIUM: return {8, 12, 15, 18};
    case DifficultyLevel::HARD: return {5, 8, 10, 12};
    default: return {10, 15, 20, 25};
    }
}

} // namespace

float getTimeForCurrentGridWithPerceivedDifficulty(PerceivedDifficulty perceivedDifficulty, int numRows, int numColumns)
{
    constexpr float UNKNOWN_DIFFICULTY_SECONDS = 5;
    constexpr std::array LARGEST_AREAS{4, 9, 16};
    switch (perceivedDifficulty) {
    case PerceivedDifficulty::VERY_EASY:
    case PerceivedDifficulty::EASY:
    case PerceivedDifficulty::NORMAL:
    case PerceivedDifficulty::HARD:
        // Finds the first area that is not smaller than the grid: 2x3 has 6 cells and gets index
        // 1, the 3x3 time. Above 16 cells the index is 3, which is still valid because gridSeconds
        // has one entry more than LARGEST_AREAS.
        const auto size = std::ranges::lower_bound(LARGEST_AREAS, numRows * numColumns) - LARGEST_AREAS.begin();
        return gridSeconds(Settings::currentDifficultyLevel())[size];
    }
    return UNKNOWN_DIFFICULTY_SECONDS;
}

float readingTimeFor(int characters, int words, int timesPlayed)
{
    constexpr float LETTERS_PER_SECOND = 17;
    constexpr float PLAYS_UNTIL_ONE_SECOND = 24;
    constexpr float LONGEST = 4;
    // Takes off one character for each gap between words: 40 characters in 7 words leave 34, so 2
    // seconds.
    const float firstTime = static_cast<float>(characters - words + 1) / LETTERS_PER_SECOND;
    if (firstTime <= 1)
        return DEFAULT_READING_SECONDS;
    const float savedByPractice = (firstTime - 1) / PLAYS_UNTIL_ONE_SECOND * static_cast<float>(timesPlayed);
    // Clamping comes after the saving. A first time of 2 seconds falls to 1.5 after 12 plays and
    // to 0 after 48, while one of 6 seconds stays at 4 for the first 9 plays.
    return std::clamp(firstTime - savedByPractice, 0.f, LONGEST);
}

float getReadingTimeBasedOnNumberOfCharacters(const Node& panel, int timesPlayed)
{
    const auto* texts = panel.findComponent<RuleDisplayTextContainer>();
    if (!texts || !texts->ruleDisplayTextGUI)
        return DEFAULT_READING_SECONDS;
    const Label& rule = *texts->ruleDisplayTextGUI;
    return readingTimeFor(rule.characterCount(), rule.wordCount(), timesPlayed);
}

} // namespace bristlow
