/*
 * Keeps mode, difficulty and score of each finished game as three parallel packed texts, with one
 * kept history in memory that matches them. Reading first tries a strict pass that accepts just
 * what saving would have written, then a lenient one that fills gaps with defaults. The outcome of
 * that choice, asSaved, decides whether a new game is appended to the texts or the whole history
 * is packed again. The graph functions pick the newest usable points from the entries.
 */
#include "stats/history/score_tracker.h"

#include "foundation/storage/player_prefs_x.h"
#include "stats/game/current_game_statistics.h"
#include "stats/history/kept_history.h"
#include "stats/truncated.h"

#include <bit>

namespace bristlow::ScoreTracker {

namespace {

constexpr bool ENCRYPTED = false;
// The order is fixed for the whole file: index 0 is scores, 1 difficulties, 2 modes, in KEYS as in
// texts. A ScoreGraphDataPoint lists its fields the other way round, mode first.
constexpr std::array KEYS{ALL_SCORE_VALUES_SAVE_KEY, ALL_SCORE_DIFFICULTY_LEVELS_SAVE_KEY,
                          ALL_SCORE_GAME_MODES_SAVE_KEY};
using History = KeptHistory<KEYS.size(), std::vector<ScoreGraphDataPoint>>;

// Relies on getEnumNameAsString giving an empty name for a value that is not in the enum.
template <class Enum>
bool isMember(Enum value)
{
    return !EnumHelper::getEnumNameAsString(value).empty();
}

template <class Enum>
Enum memberAt(const std::vector<std::string>& names, std::size_t index, Enum fallback)
{
    // A missing name, as when the list of modes is shorter than the scores, gives the fallback
    // just as an unknown one does.
    const Enum value = index < names.size() ? EnumHelper::GetEnumValue(names[index], fallback) : fallback;
    return isMember(value) ? value : fallback;
}

/// The member whose name this is, as saving writes it; nothing for any other spelling.
template <class Enum>
std::optional<Enum> namedMember(std::string_view name)
{
    for (const auto& member : EnumHelper::MEMBERS<Enum>)
        if (member.name == name)
            return member.value;
    return std::nullopt;
}

/// As the point reads back once saved.
ScoreGraphDataPoint asSaved(const ScoreGraphDataPoint& point)
{
    // Scores are stored as floats, which hold every whole number only up to 16777216. A score of
    // 16777217 becomes 16777216 here, so the kept entry equals what a later start would read.
    return {isMember(point.gameMode) ? point.gameMode : GAME_MODE::STORY_MODE,
            isMember(point.difficultyLevel) ? point.difficultyLevel : DifficultyLevel::DEFAULT,
            truncatedToInt(static_cast<float>(point.score))};
}

// The score plays no part, because asSaved() already rounds it the way storage does. An unknown
// enum value is different: its empty name would be written, and readNames would refuse it.
bool isSavedAsItIs(const ScoreGraphDataPoint& point)
{
    return isMember(point.gameMode) && isMember(point.difficultyLevel);
}

std::optional<History>& kept()
{
    static std::optional<History> history;
    return history;
}

bool isWhole(float score)
{
    // Comparing bits instead of values also turns away -0.0, whose integer 0 converts back to
    // +0.0. A score of 12.5 fails because it comes back as 12, and NaN because no integer converts
    // to it.
    return std::bit_cast<std::uint32_t>(static_cast<float>(truncatedToInt(score))) ==
           std::bit_cast<std::uint32_t>(score);
}

/// Sets a field of each entry from the names stored under the key: false unless each is a member's own name, one for
/// each entry, and they are stored just as saving them writes them.
template <auto FIELD>
bool readNames(const char* key, std::vector<ScoreGraphDataPoint>& entries)
{
    using Enum = std::remove_reference_t<decltype(entries.front().*FIELD)>;
    std::size_t read = 0;
    const bool whole = PlayerPrefsX::forEachPackedString(key, [&](std::string_view name) {
        const auto member = namedMember<Enum>(name);
        // The count is checked before the write, so a surplus name cannot land past the last
        // entry.
        if (!member || read == entries.size())
            return false;
        entries[read++].*FIELD = *member;
        return true;
    });
    // Too few names also fail, since the remaining entries would silently keep their default
    // value.
    return whole && read == entries.size();
}

/// A history saved as it is written, read without a copy of each name; nothing for any other.
std::optional<History> readAsSaved()
{
    History history{.texts = {keptText(KEYS[0]), keptText(KEYS[1]), keptText(KEYS[2])}, .asSaved = true};
    const auto scores = PlayerPrefsX::GetFloatArray(KEYS[0], ENCRYPTED);
    // The packed text must match exactly, as addScoreStat will append to it unseen.
    if (scores.empty() || !std::ranges::all_of(scores, isWhole) ||
        history.texts[0] != PlayerPrefsX::packedFloatArray(scores))
        return std::nullopt;
    // The entries must have their final number before the names are read, because readNames
    // measures the names against it.
    history.entries.resize(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i)
        history.entries[i].score = truncatedToInt(scores[i]);
    if (!readNames<&ScoreGraphDataPoint::difficultyLevel>(KEYS[1], history.entries) ||
        !readNames<&ScoreGraphDataPoint::gameMode>(KEYS[2], history.entries))
        return std::nullopt;
    return history;
}

/// Damaged or foreign texts, read as far as they go; saving the history packs it whole again.
History readWithFallbacks()
{
    History history{.texts = {keptText(KEYS[0]), keptText(KEYS[1]), keptText(KEYS[2])}};
    const auto scores = PlayerPrefsX::GetFloatArray(KEYS[0], ENCRYPTED);
    const auto levels = PlayerPrefsX::GetStringArray(KEYS[1], ENCRYPTED);
    const auto modes = PlayerPrefsX::GetStringArray(KEYS[2], ENCRYPTED);
    // Without a difficulty for each score there is no telling which belongs to which, so no
    // entries are read. Modes are not held to this: a missing one becomes STORY_MODE.
    if (scores.size() != levels.size())
        return history;

    history.entries.reserve(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i)
        history.entries.push_back({memberAt(modes, i, GAME_MODE::STORY_MODE),
                                   memberAt(levels, i, DifficultyLevel::DEFAULT), truncatedToInt(scores[i])});
    return history;
}

History read()
{
    auto history = readAsSaved();
    return history ? std::move(*history) : readWithFallbacks();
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
    // Saving nothing leaves the stored history as it was.
    if (points.empty())
        return;
    std::vector<float> scores;
    std::vector<std::string> levels;
    std::vector<std::string> modes;
    // One push to each list per point keeps the three arrays aligned by index.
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
    // The entries take the form they will have when read back, not the form they were given in, so
    // the graph shows the same before and after a restart.
    std::ranges::transform(points, std::back_inserter(history.entries), asSaved);
    kept() = std::move(history);
}

void addScoreStat(const CurrentGameStatistics& game)
{
    const ScoreGraphDataPoint point{game.currentGameMode, game.difficultyLevel, static_cast<int>(game.totalScore())};
    History& history = current();
    // Appending is right only if the old texts are in the exact packed form and the new names can
    // be read back strictly. Otherwise the list is packed whole, which also puts defaults in place
    // of unreadable names among the older entries.
    if (!history.asSaved || !isSavedAsItIs(point)) {
        auto points = history.entries;
        points.push_back(point);
        return saveAllScores(points);
    }
    // Only the ends of the texts change: a long history costs no more than a short one.
    PlayerPrefsX::appendToPackedFloatArray(history.texts[0], {static_cast<float>(point.score)});
    PlayerPrefsX::appendToPackedStringArray(history.texts[1], {EnumHelper::getEnumNameAsString(point.difficultyLevel)});
    PlayerPrefsX::appendToPackedStringArray(history.texts[2], {EnumHelper::getEnumNameAsString(point.gameMode)});
    saveTexts(KEYS, history.texts);
    history.entries.push_back(asSaved(point));
}

void keepSavedScores()
{
    current();
}

std::vector<ScoreGraphDataPoint> getScoreDataPoints(const std::vector<ScoreGraphDataPoint>& allScores,
                                                    int maxDatapoints)
{
    std::vector<ScoreGraphDataPoint> points;
    // Walks from the newest backwards, and a point with an unknown mode or difficulty does not use
    // up a place. With five valid points and maxDatapoints 2 it takes the fifth and the fourth,
    // and the reversal below returns them as fourth, fifth. A limit of 0 or less gives none.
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
