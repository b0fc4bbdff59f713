#include "stats/history/score_tracker.h"

#include "foundation/storage/player_prefs_x.h"
#include "foundation/storage/z_player_prefs.h"
#include "stats/game/current_game_statistics.h"
#include "stats/truncated.h"

namespace bristlow::ScoreTracker {

namespace {

constexpr bool ENCRYPTED = false;

template <class Enum>
bool isMember(Enum value)
{
    return !EnumHelper::getEnumNameAsString(value).empty();
}

template <class Enum>
Enum memberAt(const std::vector<std::string>& names, std::size_t index, Enum fallback)
{
    const Enum value = index < names.size() ? EnumHelper::GetEnumValue(names[index], fallback) : fallback;
    return isMember(value) ? value : fallback;
}

} // namespace

std::vector<ScoreGraphDataPoint> getAllSavedScores()
{
    const auto scores = PlayerPrefsX::GetFloatArray(ALL_SCORE_VALUES_SAVE_KEY, ENCRYPTED);
    const auto levels = PlayerPrefsX::GetStringArray(ALL_SCORE_DIFFICULTY_LEVELS_SAVE_KEY, ENCRYPTED);
    const auto modes = PlayerPrefsX::GetStringArray(ALL_SCORE_GAME_MODES_SAVE_KEY, ENCRYPTED);
    if (scores.size() != levels.size())
        return {};

    std::vector<ScoreGraphDataPoint> points;
    points.reserve(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i)
        points.push_back({memberAt(modes, i, GAME_MODE::STORY_MODE), memberAt(levels, i, DifficultyLevel::DEFAULT),
                          truncatedToInt(scores[i])});
    return points;
}

void saveAllScores(const std::vector<ScoreGraphDataPoint>& points)
{
    if (points.empty())
        return;
    std::vector<float> scores;
    std::vector<std::string> levels;
    std::vector<std::string> modes;
    for (const ScoreGraphDataPoint& point : points) {
        scores.push_back(static_cast<float>(point.score));
        levels.push_back(EnumHelper::getEnumNameAsString(point.difficultyLevel));
        modes.push_back(EnumHelper::getEnumNameAsString(point.gameMode));
    }
    PlayerPrefsX::SetFloatArray(ALL_SCORE_VALUES_SAVE_KEY, scores, ENCRYPTED);
    PlayerPrefsX::SetStringArray(ALL_SCORE_DIFFICULTY_LEVELS_SAVE_KEY, levels, ENCRYPTED);
    PlayerPrefsX::SetStringArray(ALL_SCORE_GAME_MODES_SAVE_KEY, modes, ENCRYPTED);
    ZPlayerPrefs::Save();
}

void addScoreStat(const CurrentGameStatistics& game)
{
    auto points = getAllSavedScores();
    points.push_back({game.currentGameMode, game.difficultyLevel, static_cast<int>(game.totalScore())});
    saveAllScores(points);
}

std::vector<ScoreGraphDataPoint> getScoreDataPoints(const std::vector<ScoreGraphDataPoint>& allScores,
                                                    int maxDatapoints)
{
    std::vector<ScoreGraphDataPoint> points;
    for (auto point = allScores.rbegin(); point != allScores.rend() && std::ssize(points) < maxDatapoints; ++point)
        if (isMember(point->difficultyLevel) && isMember(point->gameMode))
            points.push_back(*point);
    std::ranges::reverse(points);
    return points;
}

std::vector<ScoreGraphDataPoint> getScoreGraphDataPoints(int maxDatapoints)
{
    return getScoreDataPoints(getAllSavedScores(), maxDatapoints);
}

} // namespace bristlow::ScoreTracker
