#include "stats/history/score_tracker.h"

#include "foundation/storage/player_prefs_x.h"
#include "stats/game/current_game_statistics.h"
#include "stats/history/kept_history.h"
#include "stats/truncated.h"

#include <bit>

namespace bristlow::ScoreTracker {

namespace {

constexpr bool ENCRYPTED = false;
constexpr std::array KEYS{ALL_SCORE_VALUES_SAVE_KEY, ALL_SCORE_DIFFICULTY_LEVELS_SAVE_KEY,
                          ALL_SCORE_GAME_MODES_SAVE_KEY};
using History = KeptHistory<KEYS.size(), std::vector<ScoreGraphDataPoint>>;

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

/// The member whose name this is, as saving writes it; nothing for any other spelling.
template <class Enum>
std::optional<Enum> namedMember(const std::vector<std::string>& names, std::size_t index)
{
    if (index >= names.size())
        return std::nullopt;
    for (const auto& member : EnumHelper::MEMBERS<Enum>)
        if (member.name == names[index])
            return member.value;
    return std::nullopt;
}

/// As the point reads back once saved.
ScoreGraphDataPoint asSaved(const ScoreGraphDataPoint& point)
{
    return {isMember(point.gameMode) ? point.gameMode : GAME_MODE::STORY_MODE,
            isMember(point.difficultyLevel) ? point.difficultyLevel : DifficultyLevel::DEFAULT,
            truncatedToInt(static_cast<float>(point.score))};
}

bool isSavedAsItIs(const ScoreGraphDataPoint& point)
{
    return isMember(point.gameMode) && isMember(point.difficultyLevel);
}

std::optional<History>& kept()
{
    static std::optional<History> history;
    return history;
}

History read()
{
    History history{.texts = {savedText(KEYS[0]), savedText(KEYS[1]), savedText(KEYS[2])}};
    const auto scores = PlayerPrefsX::GetFloatArray(KEYS[0], ENCRYPTED);
    const auto levels = PlayerPrefsX::GetStringArray(KEYS[1], ENCRYPTED);
    const auto modes = PlayerPrefsX::GetStringArray(KEYS[2], ENCRYPTED);
    if (scores.size() != levels.size())
        return history;

    history.asSaved = !scores.empty() && modes.size() == scores.size();
    history.entries.reserve(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const auto mode = namedMember<GAME_MODE>(modes, i);
        const auto level = namedMember<DifficultyLevel>(levels, i);
        const int score = truncatedToInt(scores[i]);
        history.asSaved =
            history.asSaved && mode && level &&
            std::bit_cast<std::uint32_t>(static_cast<float>(score)) == std::bit_cast<std::uint32_t>(scores[i]);
        // The slower reading, with its fallbacks, only for a name that saving does not write.
        history.entries.push_back({mode ? *mode : memberAt(modes, i, GAME_MODE::STORY_MODE),
                                   level ? *level : memberAt(levels, i, DifficultyLevel::DEFAULT), score});
    }
    // Whatever else the texts hold, such as letters after the last name, goes when they are packed again.
    history.asSaved = history.asSaved && history.texts[0] == PlayerPrefsX::packedFloatArray(scores) &&
                      history.texts[1] == PlayerPrefsX::packedStringArray(levels) &&
                      history.texts[2] == PlayerPrefsX::packedStringArray(modes);
    return history;
}

History& current()
{
    return currentHistory(kept(), KEYS, read);
}

} // namespace

std::vector<ScoreGraphDataPoint> getAllSavedScores()
{
    return current().entries;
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
    History history{.texts = {PlayerPrefsX::packedFloatArray(scores), *PlayerPrefsX::packedStringArray(levels),
                              *PlayerPrefsX::packedStringArray(modes)},
                    .asSaved = std::ranges::all_of(points, isSavedAsItIs)};
    saveTexts(KEYS, history.texts);
    history.entries.reserve(points.size());
    std::ranges::transform(points, std::back_inserter(history.entries), asSaved);
    kept() = std::move(history);
}

void addScoreStat(const CurrentGameStatistics& game)
{
    const ScoreGraphDataPoint point{game.currentGameMode, game.difficultyLevel, static_cast<int>(game.totalScore())};
    History& history = current();
    if (!history.asSaved || !isSavedAsItIs(point)) {
        auto points = history.entries;
        points.push_back(point);
        return saveAllScores(points);
    }
    // Only the ends of the texts change: a long history costs no more than a short one.
    history.texts[0] = PlayerPrefsX::withFloatsAppended(history.texts[0], {static_cast<float>(point.score)});
    history.texts[1] =
        *PlayerPrefsX::withStringsAppended(history.texts[1], {EnumHelper::getEnumNameAsString(point.difficultyLevel)});
    history.texts[2] =
        *PlayerPrefsX::withStringsAppended(history.texts[2], {EnumHelper::getEnumNameAsString(point.gameMode)});
    saveTexts(KEYS, history.texts);
    history.entries.push_back(asSaved(point));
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
    return getScoreDataPoints(current().entries, maxDatapoints);
}

} // namespace bristlow::ScoreTracker
