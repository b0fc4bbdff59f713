#include "stats/history/proficiency_tracker.h"

#include "foundation/storage/player_prefs_x.h"
#include "foundation/storage/z_player_prefs.h"
#include "stats/history/proficiency_stat.h"

#include <algorithm>
#include <cmath>

namespace bristlow::ProficiencyTracker {

namespace {

constexpr bool ENCRYPTED = false;

} // namespace

std::vector<float> getAllSavedProficiencies()
{
    auto values = PlayerPrefsX::GetFloatArray(ALL_PROFICIENCIES_SAVE_KEY, ENCRYPTED);
    // Damaged bytes can spell a value that can be neither sorted nor drawn.
    std::ranges::replace_if(
        values, [](float value) { return !std::isfinite(value); }, 0.f);
    return values;
}

void saveAllProficiencies(const std::vector<float>& values)
{
    if (values.empty())
        return;
    PlayerPrefsX::SetFloatArray(ALL_PROFICIENCIES_SAVE_KEY, values, ENCRYPTED);
    ZPlayerPrefs::Save();
}

void addProficiencyStat(const CurrentGameStatistics& game)
{
    auto values = getAllSavedProficiencies();
    values.push_back(ProficiencyDataPoint(game).proficiency());
    saveAllProficiencies(values);
}

float getProficiencyWeightedAverage(std::vector<float> values)
{
    if (values.empty())
        return 0;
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
    return getProficiencyWeightedAverageDataPoints(getAllSavedProficiencies(), maxDatapoints, groupSize);
}

} // namespace bristlow::ProficiencyTracker
