/*
 * Joins the records of all modes for the lifetime summary, and keeps lists of achievement values
 * in memory by save key. A list is read from the save on request or at the first addition, and
 * written back after a qualifying value. The modes are held by reference, so their vector must
 * outlive this object.
 */
#include "stats/records/overall_statistics.h"

#include "foundation/storage/player_prefs_x.h"
#include "foundation/storage/z_player_prefs.h"

namespace bristlow {

StatisticsSummary::Records OverallStatistics::records() const
{
    Records records;
    for (const GameModeStatistics& mode : gameModeStatistics_)
        std::ranges::copy(mode.records(), std::back_inserter(records));
    return records;
}

std::int64_t OverallStatistics::getHighestScoreForGameMode(GAME_MODE gameMode) const
{
    const auto mode = std::ranges::find(gameModeStatistics_, gameMode, &GameModeStatistics::gameMode);
    return mode == gameModeStatistics_.end() ? std::numeric_limits<std::int64_t>::min() : mode->highestScore();
}

void OverallStatistics::retrieveAchievementValueStore(const std::string& saveKey)
{
    achievementValuesStore_[saveKey] = PlayerPrefsX::GetFloatArray(saveKey);
}

// Looks up with find, so asking for a list that was not retrieved gives an empty one and leaves no
// entry behind.
std::vector<float> OverallStatistics::getAchievementValues(const std::string& saveKey) const
{
    const auto list = achievementValuesStore_.find(saveKey);
    return list == achievementValuesStore_.end() ? std::vector<float>{} : list->second;
}

void OverallStatistics::saveGreaterThanAchievementMinReqdValue(int minReqdValue, int currentValue,
                                                               int maxNumberOfValuesToKeep, const std::string& saveKey)
{
    if (currentValue < minReqdValue)
        return;
    // What was saved must come in first, or the write below would replace it with a list of one.
    if (!achievementValuesStore_.contains(saveKey))
        retrieveAchievementValueStore(saveKey);
    std::vector<float>& values = achievementValuesStore_[saveKey];
    // With room for 3, a fourth value is dropped and the list is saved as it was.
    if (std::ssize(values) < maxNumberOfValuesToKeep)
        values.push_back(static_cast<float>(currentValue));
    if (!values.empty())
        PlayerPrefsX::SetFloatArray(saveKey, values);
}

void OverallStatistics::clearSavedValues(const std::string& saveKey)
{
    ZPlayerPrefs::DeleteKey(saveKey);
}

} // namespace bristlow
