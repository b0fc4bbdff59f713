/*
 * Keeps the rating of each finished game as one list of floats, in memory and in the player's
 * saved preferences. Reads and writes share a single kept history, which current() supplies and
 * saveAllProficiencies replaces. Adding a game appends to the packed text where the kept copy is
 * known to match it, and otherwise packs the whole list again. The averaging functions work on the
 * lists they are given, and only the graph function brings in the kept one.
 */
#include "stats/history/proficiency_tracker.h"

#include "foundation/storage/player_prefs_x.h"
#include "stats/history/kept_history.h"
#include "stats/history/proficiency_stat.h"

#include <algorithm>
#include <cmath>

namespace bristlow::ProficiencyTracker {

namespace {

constexpr bool ENCRYPTED = false;
constexpr std::array KEYS{ALL_PROFICIENCIES_SAVE_KEY};
using History = KeptHistory<KEYS.size(), std::vector<float>>;

bool isFinite(float value)
{
    return std::isfinite(value);
}

std::optional<History>& kept()
{
    static std::optional<History> history;
    return history;
}

History read()
{
    // asSaved promises that packing the entries again would give this very text, which is what
    // lets a later game simply be appended. An empty history never earns it.
    History history{.texts = {keptText(KEYS[0])},
                    .entries = PlayerPrefsX::GetFloatArray(ALL_PROFICIENCIES_SAVE_KEY, ENCRYPTED)};
    history.asSaved = !history.entries.empty() && std::ranges::all_of(history.entries, isFinite) &&
                      history.texts[0] == PlayerPrefsX::packedFloatArray(history.entries);
    // Damaged bytes can spell a value that can be neither sorted nor drawn.
    std::ranges::replace_if(
        history.entries, [](float value) { return !isFinite(value); }, 0.f);
    return history;
}

History& current()
{
    return currentHistory(kept(), KEYS, read);
}

} // namespace

std::vector<float> getAllSavedProficiencies()
{
    return current().entries;
}

void saveAllProficiencies(const std::vector<float>& values)
{
    // An empty list is ignored, so this function cannot be used to clear the history.
    if (values.empty())
        return;
    // The text is packed from the values as given, while the kept entries get 0 for a non-finite
    // one. The two then differ, so asSaved is false and the next game packs everything again.
    History history{.texts = {PlayerPrefsX::packedFloatArray(values)},
                    .entries = values,
                    .asSaved = std::ranges::all_of(values, isFinite)};
    saveTexts(KEYS, history.texts);
    std::ranges::replace_if(
        history.entries, [](float value) { return !isFinite(value); }, 0.f);
    kept() = std::move(history);
}

void addProficiencyStat(const CurrentGameStatistics& game)
{
    const float proficiency = ProficiencyDataPoint(game).proficiency();
    History& history = current();
    // The first game of all comes this way too, because read() does not mark an empty history as
    // asSaved.
    if (!history.asSaved || !isFinite(proficiency)) {
        auto values = history.entries;
        values.push_back(proficiency);
        return saveAllProficiencies(values);
    }
    // Only the end of the text changes: a long history costs no more than a short one.
    PlayerPrefsX::appendToPackedFloatArray(history.texts[0], {proficiency});
    saveTexts(KEYS, history.texts);
    history.entries.push_back(proficiency);
}

void keepSavedProficiencies()
{
    current();
}

float getProficiencyWeightedAverage(std::vector<float> values)
{
    if (values.empty())
        return 0;
    // Best first, since the largest weight goes to the first value. For 80 and 20 the weights are
    // 2/3 and 1/3, which gives 60 in either order of play.
    std::ranges::sort(values, std::greater{});
    // Halving from here makes the weights add up to 1: 4/7, 2/7 and 1/7 for three values.
    float weight = 0.5f / (1 - std::exp2(-static_cast<float>(values.size())));
    float average = 0;
    for (const float value : values) {
        average += value * weight;
        weight /= 2;
    }
    return average;
}

std::vector<float> getProficiencyWeightedAverageDataPoints(const std::vector<float>& allProficiencies,
                                                           int maxDatapoints, int groupSize)
{
    if (groupSize < 1)
        return {};
    const int games = static_cast<int>(allProficiencies.size());
    // Rounds up, so a started group counts. Seven games in groups of 3 make three groups; with
    // maxDatapoints 2 the loop starts at group 1 and averages games 4 to 6, then game 7 alone.
    const int groups = (games + groupSize - 1) / groupSize;
    std::vector<float> points;
    for (int group = std::max(0, groups - maxDatapoints); group < groups; ++group) {
        const int first = group * groupSize;
        const int end = std::min(first + groupSize, games);
        points.push_back(
            getProficiencyWeightedAverage({allProficiencies.begin() + first, allProficiencies.begin() + end}));
    }
    return points;
}

std::vector<float> getProficiencyGraphDataPoints(int maxDatapoints, int groupSize)
{
    return getProficiencyWeightedAverageDataPoints(current().entries, maxDatapoints, groupSize);
}

} // namespace bristlow::ProficiencyTracker
