/*
 * Covers the two histories that grow by one entry per finished game: proficiency percentages and
 * scores. The first tests check the formula and the graph's grouping on plain values, and the rest
 * go through saved preferences. A score history is spread over three parallel texts for values,
 * difficulty levels and modes, and a parsed copy is kept between calls. Much of the checking is
 * therefore that the copy, the texts and a fresh read agree, and that uneven or unreadable texts
 * are repaired by fixed rules.
 */
#include "engine/storage/preferences.h"
#include "foundation/storage/player_prefs_x.h"
#include "stats/history/proficiency_stat.h"
#include "stats/history/proficiency_tracker.h"
#include "stats/history/score_tracker.h"
#include "stats/statistics_test.h"

#include <numeric>

namespace bristlow {
namespace {

using enum DifficultyLevel;
using enum GAME_MODE;
using testing::ElementsAre;
using testing::FloatNear;
using Point = ScoreGraphDataPoint;
using HistoryTest = StatisticsTest;

TEST(Proficiency, WeighsOnlyTheAspectsThatAGameHad)
{
    // Points and weight are given separately because both depend on the game: an aspect that did
    // not apply adds to neither. The first case is 10 / 175 * 100, or about 5.71 percent.
    struct Case {
        const char* what;
        ProficiencyStat game;
        float points;
        float weight;
    };
    const std::vector<Case> cases{
        {"no grid cleared", {.totalLevelsCountInAllWorldsInGame = 12}, 10, 175},
        {"short story",
         {.difficultyLevel = HARD, .numGridsSolved = 19, .totalLevelsCountInAllWorldsInGame = 61},
         100,
         175},
        {"long, no aids",
         {.difficultyLevel = KID_EASY, .numGridsSolved = 20, .totalLevelsCountInAllWorldsInGame = 75},
         70,
         195},
        {"everything",
         {.gameMode = INFINITY_MODE,
          .difficultyLevel = MEDIUM,
          .numGridsSolved = 20,
          .totalLevelsCountInAllWorldsInGame = 9,
          .totalTimeGivenToSolveGrid = 100,
          .totalTimeTakenToSolveGrid = 25,
          .bonusGainedCount = 1,
          .bonusMissedCount = 3,
          .totalPowerupsUsed = 8,
          .lifetimeGridsCleared = 1000},
         10 + 45 + 5 + 5 + 10,
         215},
        {"short burst", {.gameMode = BURST_MODE, .numGridsSolved = 9}, 9, 115},
        {"long burst", {.gameMode = BURST_MODE, .numGridsSolved = 10, .lifetimeGridsCleared = 9000}, 95, 185},
        {"24 failures", {.gameMode = BURST_MODE, .numGridsSolved = 5, .numGridsFailedToSolve = 24}, 55, 165},
        {"25 failures", {.gameMode = BURST_MODE, .numGridsSolved = 5, .numGridsFailedToSolve = 25}, 5, 165},
    };
    // The last two cases sit on either side of a limit. One more failure, from 24 to 25, cuts the
    // points from 55 to 5 while the weight stays at 165.
    for (const Case& each : cases)
        EXPECT_NEAR(each.game.calculateProficiency(), each.points / each.weight * 100, 1e-3) << each.what;
}

TEST(Proficiency, TheGraphShowsTheNewestGroupsWithTheirBestGamesWeighingMost)
{
    std::vector<float> games(110);
    std::iota(games.begin(), games.end(), 0.f);
    // The 110 games, numbered 0 to 109, fall into groups of three from the oldest on: 36 full ones
    // and a last one of two. Of these 37 groups the newest 35 are shown, so the first two, games 0
    // to 5, are left out.
    const auto points = ProficiencyTracker::getProficiencyWeightedAverageDataPoints(games, 35, 3);

    ASSERT_EQ(points.size(), 35U);
    // The first group shown is 6, 7, 8. Weights double towards the best game, so this is (32 + 14
    // + 6) / 7, about 7.43.
    EXPECT_NEAR(points.front(), (4 * 8 + 2 * 7 + 6) / 7.0, 1e-3);
    // Only 108 and 109 are in the last group, so the weights are 2 and 1 and the divisor is 3.
    EXPECT_NEAR(points.back(), (2 * 109 + 108) / 3.0, 1e-3);
}

TEST_F(HistoryTest, EachGameAddsOneEntryThatSurvivesARestart)
{
    // Both trackers get the same game before the restart, so each later game is appended to a
    // history that had to be read back from storage.
    const auto finish = [&](int score, int grids, GAME_MODE mode, DifficultyLevel level) {
        const auto& game =
            play({{.worldId = BASIC_WORLD_ID, .totalScore = score, .numGridsCleared = grids}}, mode, level);
        ProficiencyTracker::addProficiencyStat(game);
        ScoreTracker::addScoreStat(game);
        restart();
    };
    finish(0, 0, STORY_MODE, DEFAULT);
    finish(300, 3000, BURST_MODE, HARD);
    finish(16'777'217, 0, INFINITY_MODE, KID_EASY);

    // The last game earns 15 of 175 points, which is 1500 / 175 percent.
    EXPECT_THAT(ProficiencyTracker::getAllSavedProficiencies(), ElementsAre(0, 100, FloatNear(1500.f / 175, 1e-3f)));
    // Asks for the newest two of three entries. Scores are saved as floats, which cannot hold
    // 16,777,217 (2 to the 24th, plus 1), so it comes back one lower.
    EXPECT_THAT(ScoreTracker::getScoreGraphDataPoints(2),
                ElementsAre(Point{BURST_MODE, HARD, 300}, Point{INFINITY_MODE, KID_EASY, 16'777'216}));
    EXPECT_THAT(PlayerPrefsX::GetStringArray("ALL_SCORE_DIFFICULTY_LEVELS_SAVE_KEY", false),
                ElementsAre("DEFAULT", "HARD", "KID_EASY"));
}

TEST_F(HistoryTest, ADamagedScoreHistoryFallsBackOrStartsAfresh)
{
    using namespace ScoreTracker;
    // The values decide how many entries there are. A NaN score reads as 0, "hard" is no match for
    // HARD and falls back to DEFAULT, and the second entry, having no mode, falls back to
    // STORY_MODE.
    PlayerPrefsX::SetFloatArray(ALL_SCORE_VALUES_SAVE_KEY, {10, std::numeric_limits<float>::quiet_NaN()}, false);
    PlayerPrefsX::SetStringArray(ALL_SCORE_DIFFICULTY_LEVELS_SAVE_KEY, {"hard", "HARD"}, false);
    PlayerPrefsX::SetStringArray(ALL_SCORE_GAME_MODES_SAVE_KEY, {"BURST_MODE"}, false);
    EXPECT_THAT(getAllSavedScores(), ElementsAre(Point{BURST_MODE, DEFAULT, 10}, Point{STORY_MODE, HARD, 0}));

    // One level for two scores is a different matter from a missing mode: the old history is given
    // up, and only the game added next remains.
    PlayerPrefsX::SetStringArray(ALL_SCORE_DIFFICULTY_LEVELS_SAVE_KEY, {"HARD"}, false);
    addScoreStat(play({{.worldId = MARATHON_WORLD_ID, .totalScore = 70}}));
    EXPECT_THAT(getAllSavedScores(), ElementsAre(Point{STORY_MODE, DEFAULT, 70}));
}

/// The three texts of the score history, as saved.
std::vector<std::string> savedScoreTexts()
{
    using namespace ScoreTracker;
    // The order of values, levels and modes must match that of packedWhole(), since the two lists
    // are compared item by item.
    return {preferences().getString(ALL_SCORE_VALUES_SAVE_KEY),
            preferences().getString(ALL_SCORE_DIFFICULTY_LEVELS_SAVE_KEY),
            preferences().getString(ALL_SCORE_GAME_MODES_SAVE_KEY)};
}

/// What saving the history whole writes.
std::vector<std::string> packedWhole(const std::vector<float>& scores, const std::vector<std::string>& levels,
                                     const std::vector<std::string>& modes)
{
    return {PlayerPrefsX::packedFloatArray(scores), *PlayerPrefsX::packedStringArray(levels),
            *PlayerPrefsX::packedStringArray(modes)};
}

/// Reads the saved texts afresh: the history kept is dropped by a change to them, and they are put back as they were.
std::vector<Point> readAfresh()
{
    using namespace ScoreTracker;
    // Copied before the next write, which replaces the saved values. The read in between is needed
    // too: it is what notices the change, and without it the old text would be back before
    // anything had looked.
    const std::vector<std::string> texts = savedScoreTexts();
    preferences().setString(ALL_SCORE_VALUES_SAVE_KEY, "");
    EXPECT_THAT(getAllSavedScores(), testing::IsEmpty());
    preferences().setString(ALL_SCORE_VALUES_SAVE_KEY, texts[0]);
    return getAllSavedScores();
}

TEST_F(HistoryTest, GamesAddedToAKeptHistorySaveWhatSavingItWholeWouldAndReadBackAlike)
{
    // Enough games for every way that an array's bytes can end a group of Base64.
    std::vector<Point> games{{STORY_MODE, DEFAULT, 0},         {BURST_MODE, HARD, 300},  {INFINITY_MODE, KID_EASY, -5},
                             {STORY_MODE, MEDIUM, 16'777'217}, {BURST_MODE, DEFAULT, 7}, {INFINITY_MODE, HARD, 1}};
    std::vector<Point> expected;
    std::vector<float> scores;
    std::vector<std::string> levels;
    std::vector<std::string> modes;
    std::vector<float> proficiencies;
    for (const Point& game : games) {
        // The reference is used only within this pass, before the next call to play().
        const auto& played = play({{.worldId = BASIC_WORLD_ID, .totalScore = game.score, .numGridsCleared = 3}},
                                  game.gameMode, game.difficultyLevel);
        ProficiencyTracker::addProficiencyStat(played);
        ScoreTracker::addScoreStat(played);
        const float score = static_cast<float>(game.score);
        // Goes through float and back, as saving does, so 16,777,217 is expected as 16,777,216
        // while -5 keeps its sign.
        expected.push_back({game.gameMode, game.difficultyLevel, static_cast<int>(score)});
        scores.push_back(score);
        levels.emplace_back(nameOf(game.difficultyLevel));
        modes.emplace_back(nameOf(game.gameMode));
        // Worked out directly from the game, without the tracker, to have something independent to
        // compare the saved text with.
        proficiencies.push_back(ProficiencyDataPoint(played).proficiency());

        // Compared after each game and not just at the end, so a fault in appending shows at the
        // length where it first occurs.
        EXPECT_EQ(savedScoreTexts(), packedWhole(scores, levels, modes)) << expected.size() << " games";
        EXPECT_EQ(preferences().getString(ProficiencyTracker::ALL_PROFICIENCIES_SAVE_KEY),
                  PlayerPrefsX::packedFloatArray(proficiencies));
        EXPECT_EQ(ScoreTracker::getAllSavedScores(), expected);
    }
    // As saving the history whole has always written it.
    EXPECT_THAT(savedScoreTexts(),
                ElementsAre("AAAAAAAAAJZDAACgwAAAgEsAAOBAAACAPw==", "AwcECAYHBA==|DEFAULTHARDKID_EASYMEDIUMDEFAULTHARD",
                            "AwoKDQoKDQ==|STORY_MODEBURST_MODEINFINITY_MODESTORY_MODEBURST_MODEINFINITY_MODE"));
    // The same history is read in three ways: from the kept copy in the loop, from the texts here,
    // and after a restart below.
    EXPECT_EQ(readAfresh(), expected);
    restart();
    EXPECT_EQ(ScoreTracker::getAllSavedScores(), expected);
    EXPECT_EQ(ProficiencyTracker::getAllSavedProficiencies(), proficiencies);
}

TEST_F(HistoryTest, AHistoryWrittenBehindTheKeptOneIsReadAndAddedToAsItNowIs)
{
    using namespace ScoreTracker;
    saveAllScores({{STORY_MODE, DEFAULT, 1}, {STORY_MODE, DEFAULT, 2}});
    // This read also makes sure that a parsed history of two games is being kept when the texts
    // are replaced underneath it.
    ASSERT_EQ(getAllSavedScores().size(), 2U);
    PlayerPrefsX::SetFloatArray(ALL_SCORE_VALUES_SAVE_KEY, {5}, false);
    PlayerPrefsX::SetStringArray(ALL_SCORE_DIFFICULTY_LEVELS_SAVE_KEY, {"HARD"}, false);
    PlayerPrefsX::SetStringArray(ALL_SCORE_GAME_MODES_SAVE_KEY, {"BURST_MODE"}, false);
    PlayerPrefsX::SetFloatArray(ProficiencyTracker::ALL_PROFICIENCIES_SAVE_KEY, {50}, false);
    EXPECT_THAT(getAllSavedScores(), ElementsAre(Point{BURST_MODE, HARD, 5}));

    const auto& game = play({{.worldId = MARATHON_WORLD_ID, .totalScore = 70}});
    addScoreStat(game);
    ProficiencyTracker::addProficiencyStat(game);
    // The new game follows the 5 that was written directly. Had the add worked from the kept copy,
    // the two old entries would have come back.
    EXPECT_THAT(getAllSavedScores(), ElementsAre(Point{BURST_MODE, HARD, 5}, Point{STORY_MODE, DEFAULT, 70}));
    EXPECT_THAT(ProficiencyTracker::getAllSavedProficiencies(), ElementsAre(50, testing::_));
}

TEST_F(HistoryTest, AHistoryThatReadsWithFallbacksIsSavedWholeAsItReads)
{
    using namespace ScoreTracker;
    // Each case gives the texts as found and the names expected once one more game is added. Empty
    // savedLevels stands for a history that is dropped altogether.
    struct Case {
        const char* what;
        std::string levels;
        std::string modes;
        std::vector<float> scores;
        std::vector<std::string> savedLevels;
        std::vector<std::string> savedModes;
        /// After the scores' text, which reads past it.
        std::string scoresEnd;
    };
    const std::string hard = *PlayerPrefsX::packedStringArray({"HARD"});
    const std::string burst = *PlayerPrefsX::packedStringArray({"BURST_MODE"});
    // Modes are forgiving and levels are not. A missing mode becomes STORY_MODE and a surplus one
    // is cut off, but a wrong number of levels loses the whole history. A level may also be given
    // as a number: "40" reads as HARD and is saved under its name.
    const std::vector<Case> cases{
        {"letters after the last name", hard + "xyz", burst, {3}, {"HARD"}, {"BURST_MODE"}},
        {"a level by its number", *PlayerPrefsX::packedStringArray({"40"}), burst, {3}, {"HARD"}, {"BURST_MODE"}},
        {"a level spelt otherwise",
         *PlayerPrefsX::packedStringArray({"hard"}),
         burst,
         {3},
         {"DEFAULT"},
         {"BURST_MODE"}},
        {"a score with a fraction", hard, burst, {3.75f}, {"HARD"}, {"BURST_MODE"}},
        {"a line's end after the scores", hard, burst, {3}, {"HARD"}, {"BURST_MODE"}, "\n"},
        {"a score that is not a number",
         hard,
         burst,
         {std::numeric_limits<float>::quiet_NaN()},
         {"HARD"},
         {"BURST_MODE"}},
        {"no modes", hard, "", {3}, {"HARD"}, {"STORY_MODE"}},
        {"a mode too many",
         hard,
         *PlayerPrefsX::packedStringArray({"BURST_MODE", "BURST_MODE"}),
         {3},
         {"HARD"},
         {"BURST_MODE"}},
        {"no levels", "", burst, {3}, {}, {}},
        {"a level too many", *PlayerPrefsX::packedStringArray({"HARD", "HARD"}), burst, {3}, {}, {}},
        {"damaged levels", hard.substr(1), burst, {3}, {}, {}},
    };
    for (const Case& each : cases) {
        // All three texts are written anew for each case, so nothing carries over from the case
        // before.
        preferences().setString(ALL_SCORE_VALUES_SAVE_KEY,
                                PlayerPrefsX::packedFloatArray(each.scores) + each.scoresEnd);
        preferences().setString(ALL_SCORE_DIFFICULTY_LEVELS_SAVE_KEY, each.levels);
        preferences().setString(ALL_SCORE_GAME_MODES_SAVE_KEY, each.modes);
        addScoreStat(play({{.worldId = MARATHON_WORLD_ID, .totalScore = 70}}));

        // What saving it whole has always written: what reads of the old history, then the new game.
        std::vector<float> scores;
        // Both branches give a temporary vector, which the loop keeps alive. A dropped history
        // contributes no old scores.
        for (const float score : each.savedLevels.empty() ? std::vector<float>{} : each.scores)
            scores.push_back(std::isnan(score) ? 0 : std::trunc(score));
        scores.push_back(70);
        auto levels = each.savedLevels;
        levels.emplace_back("DEFAULT");
        auto modes = each.savedModes;
        modes.emplace_back("STORY_MODE");
        EXPECT_EQ(savedScoreTexts(), packedWhole(scores, levels, modes)) << each.what;
    }

    // The proficiency history is repaired in the same way: adding a game rewrites the infinite
    // entry as 0 and keeps the 40.
    PlayerPrefsX::SetFloatArray(ProficiencyTracker::ALL_PROFICIENCIES_SAVE_KEY,
                                {40, std::numeric_limits<float>::infinity()}, false);
    ProficiencyTracker::addProficiencyStat(play({{.worldId = MARATHON_WORLD_ID}}));
    EXPECT_THAT(PlayerPrefsX::GetFloatArray(ProficiencyTracker::ALL_PROFICIENCIES_SAVE_KEY, false),
                ElementsAre(40, 0, testing::_));
}

} // namespace
} // namespace bristlow
