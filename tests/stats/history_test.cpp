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
    for (const Case& each : cases)
        EXPECT_NEAR(each.game.calculateProficiency(), each.points / each.weight * 100, 1e-3) << each.what;
}

TEST(Proficiency, TheGraphShowsTheNewestGroupsWithTheirBestGamesWeighingMost)
{
    std::vector<float> games(110);
    std::iota(games.begin(), games.end(), 0.f);
    const auto points = ProficiencyTracker::getProficiencyWeightedAverageDataPoints(games, 35, 3);

    ASSERT_EQ(points.size(), 35U);
    EXPECT_NEAR(points.front(), (4 * 8 + 2 * 7 + 6) / 7.0, 1e-3);
    EXPECT_NEAR(points.back(), (2 * 109 + 108) / 3.0, 1e-3);
}

TEST_F(HistoryTest, EachGameAddsOneEntryThatSurvivesARestart)
{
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

    EXPECT_THAT(ProficiencyTracker::getAllSavedProficiencies(), ElementsAre(0, 100, FloatNear(1500.f / 175, 1e-3f)));
    EXPECT_THAT(ScoreTracker::getScoreGraphDataPoints(2),
                ElementsAre(Point{BURST_MODE, HARD, 300}, Point{INFINITY_MODE, KID_EASY, 16'777'216}));
    EXPECT_THAT(PlayerPrefsX::GetStringArray("ALL_SCORE_DIFFICULTY_LEVELS_SAVE_KEY", false),
                ElementsAre("DEFAULT", "HARD", "KID_EASY"));
}

TEST_F(HistoryTest, ADamagedScoreHistoryFallsBackOrStartsAfresh)
{
    using namespace ScoreTracker;
    PlayerPrefsX::SetFloatArray(ALL_SCORE_VALUES_SAVE_KEY, {10, std::numeric_limits<float>::quiet_NaN()}, false);
    PlayerPrefsX::SetStringArray(ALL_SCORE_DIFFICULTY_LEVELS_SAVE_KEY, {"hard", "HARD"}, false);
    PlayerPrefsX::SetStringArray(ALL_SCORE_GAME_MODES_SAVE_KEY, {"BURST_MODE"}, false);
    EXPECT_THAT(getAllSavedScores(), ElementsAre(Point{BURST_MODE, DEFAULT, 10}, Point{STORY_MODE, HARD, 0}));

    PlayerPrefsX::SetStringArray(ALL_SCORE_DIFFICULTY_LEVELS_SAVE_KEY, {"HARD"}, false);
    addScoreStat(play({{.worldId = MARATHON_WORLD_ID, .totalScore = 70}}));
    EXPECT_THAT(getAllSavedScores(), ElementsAre(Point{STORY_MODE, DEFAULT, 70}));
}

} // namespace
} // namespace bristlow
