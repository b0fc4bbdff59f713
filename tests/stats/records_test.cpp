/*
 * Plays invented games and checks which figures reach the save file and which come back from it.
 * The fixture compares the preferences before and after an action, while restart() makes the
 * statistics load again from what was saved. A check made before a restart therefore speaks of the
 * figures in memory, and one made after it of the stored keys, so the order of playing, restarting
 * and checking matters. ZPlayerPrefs takes plain keys, whereas preferences() holds keys and values
 * in encrypted form, and a test that mixes the two has to convert between them.
 */
#include "engine/storage/preferences.h"
#include "foundation/storage/z_player_prefs.h"
#include "stats/counters/session_statistics.h"
#include "stats/statistics_test.h"

namespace bristlow {
namespace {

using enum BONUS_TYPE;
using enum DifficultyLevel;
using enum GAME_MODE;
using enum POWERUP_TYPE;
using Aids = Tally<POWERUP_TYPE>;
using Entries = std::map<std::string, std::string>;

class RecordsTest : public StatisticsTest {
protected:
    /// What the action changes in the save file, decrypted.
    Entries changesBy(const std::function<void()>& action)
    {
        // This has to be a copy taken before the action, or both sides of the comparison would be
        // the same map. The second pass runs over the entries that exist afterwards, so a new key
        // and a changed value are reported, but a deleted key is not, nor is a key rewritten with
        // the same stored text.
        const auto before = preferences().entries();
        action();
        Entries changes;
        for (const auto& [key, value] : preferences().entries())
            if (!before.contains(key) || before.at(key) != value)
                changes[ZPlayerPrefs::Decrypt(key)] = ZPlayerPrefs::Decrypt(preferences().getString(key));
        return changes;
    }
};

TEST_F(RecordsTest, EveryFigureOfAGameGoesUnderItsOwnKey)
{
    // Nearly every figure has a number of its own, so a value saved under the wrong key shows up
    // in the comparison. The earned-or-burned aid is negative to prove that the sign is kept.
    CurrentGameStatistics game;
    game.currentGameMode = BURST_MODE;
    game.difficultyLevel = HARD;
    game.powerUpsCountAtStartOfGame = {{TWO_SWIPE, 16}};
    game.scoreChainsWithoutUsingPowerUp = {17};
    game.bonusClaimedCountChainsWithoutMissingAnyBonus = {18};
    game.worldStatistics = {{.worldId = TIME_WORLD_ID,
                             .totalScore = 2,
                             .levelNum = 3,
                             .moustacheLength = 4.5,
                             .inGameCurrencyCollected = 5,
                             .powerUpsUsed = {{TIME_ADD, 6}},
                             .powerUpsEarnedOrBurned = {{TWO_HINT, -7}},
                             .numGridsCleared = 8,
                             .numGridsFailedToClear = 9,
                             .totalTimePlayed = 12.3456789,
                             .totalTimeGivenToSolveTheGrids = 11,
                             .actualTimeTakenToClearTheGrids = 10,
                             .bonusEarned = {{SCORE_ADD_BONUS, 13}},
                             .bonusEarnedFactorCount = {{SCORE_ADD_BONUS, 14}},
                             .bonusMissed = {{SCORE_ADD_BONUS, 15}}}};

    // The two prefixes differ in more than the world: the level prefix ends in an underscore and
    // the world prefix does not, so world keys read "HARDTOTAL_SCORE". Saved games are found by
    // these exact strings, and a tidier spelling would lose them.
    const std::string level = "BURST_MODE__HARD_";
    const std::string world = "BURST_MODE__TIME_WORLD_ID_HARD";
    // The whole map is compared, so an extra key fails the test as surely as a missing one. The 15
    // missed bonuses have no entry here, which means that a merge must not write them. The play
    // time of 12.3456789 is expected as "12.34568", seven significant digits.
    Entries expected{
        {level + "HIGHEST_TOTAL_LEVELS_COUNT_IN_GAME", "3"},
        {level + "HIGHEST_TOTAL_POWERUPS_USED_NUM_SUFFIX", "6"},
        {level + "TWO_SWIPEHIGHEST_COUNT_OF_AID_GAME_STARTED_WITH_SUFFIX", "16"},
        {level + "HIGHEST_SCORE_IN_GAME_WITHOUT_USING_ANY_AID", "17"},
        {level + "HIGHEST_NUM_BONUS_CLAIMED_IN_GAME_WITHOUT_MISSING_ANY_BONUS", "18"},
        {world + "TOTAL_SCORE", "2"},
        {world + "TOTAL_LEVELS_REACHED_COUNT", "3"},
        {world + "HIGHEST_LEVEL_REACHED", "3"},
        {world + "TOTAL_MOUSTACHE_LENGTH", "4.5"},
        {world + "TOTAL_DIAMONDS_COLLECTED", "5"},
        {world + "TIME_ADDPOWERUP_USED_NUM_SUFFIX", "6"},
        {world + "TWO_HINTPOWERUP_EARNED_BURNED_NUM_SUFFIX", "-7"},
        {world + "TOTAL_NUM_GRID_SWIPED_CORRECTLY", "8"},
        {world + "TOTAL_NUM_GRID_FAILED_TO_SWIPE_CORRECTLY", "9"},
        {world + "TOTAL_TIME_PLAYED", "12.34568"},
        {world + "TOTAL_TIME_GIVEN_TO_CLEAR_GRIDS", "11"},
        {world + "TOTAL_TIME_TAKEN_TO_CLEAR_GRIDS", "10"},
        {world + "SCORE_ADD_BONUSNUM_TIMES_BONUS_EARNED", "13"},
        {world + "SCORE_ADD_BONUSNUM_TIMES_BONUS_EARNED_FACTOR_COUNT", "14"},
    };
    // These records are kept twice, once for the level over all worlds and once for the single
    // world. With one world in the game both hold the same numbers. The cumulative aid record also
    // writes a 0 for each aid the game did not use, while the individual record writes only
    // TIME_ADD.
    for (const std::string& record : {level, world})
        expected.insert({
            {record + "TOTAL_NUM_GAMES_PLAYED", "1"},
            {record + "HIGHEST_SCORE", "2"},
            {record + "HIGHEST_MOUSTACHE_LENGTH", "4.5"},
            {record + "HIGHEST_DIAMOND_COLLECTED", "5"},
            {record + "HIGHEST_GRID_SWIPED_CORRECTLY", "8"},
            {record + "HIGHEST_GRIDS_FAILED_TO_SWIPE_CORRECTLY", "9"},
            {record + "HIGHEST_TIME_PLAYED", "12.34568"},
            {record + "TIME_ADDHIGHEST_POWERUP_USED_NUM_INDIVIDUAL_COUNT_SUFFIX", "6"},
            {record + "TIME_ADDHIGHEST_POWERUP_USED_NUM_CUMULATIVE_COUNT_SUFFIX", "6"},
            {record + "TIME_FREEZEHIGHEST_POWERUP_USED_NUM_CUMULATIVE_COUNT_SUFFIX", "0"},
            {record + "TWO_HINTHIGHEST_POWERUP_USED_NUM_CUMULATIVE_COUNT_SUFFIX", "0"},
            {record + "TWO_SWIPEHIGHEST_POWERUP_USED_NUM_CUMULATIVE_COUNT_SUFFIX", "0"},
        });
    EXPECT_EQ(changesBy([&] { statistics().mergeAndSaveCurrentGameStatistics(game); }), expected);
}

TEST_F(RecordsTest, AMergeWritesOnlyWhatItChanged)
{
    play({{.worldId = MARATHON_WORLD_ID, .totalScore = 500, .levelNum = 2}});
    // Writing the equalled best again would bring this back.
    ZPlayerPrefs::DeleteKey("_DEFAULT_HIGHEST_SCORE");

    // The second game equals the best score of 500 and reaches no level, so only the two game
    // counts and the world's total change: 500 + 500 = 1000. The level has no total score key of
    // its own. Story mode adds no name to the keys, which is why they begin with an underscore.
    EXPECT_EQ(changesBy([&] { play({{.worldId = MARATHON_WORLD_ID, .totalScore = 500}}); }),
              (Entries{{"_DEFAULT_TOTAL_NUM_GAMES_PLAYED", "2"},
                       {"_MARATHON_WORLD_ID_DEFAULTTOTAL_NUM_GAMES_PLAYED", "2"},
                       {"_MARATHON_WORLD_ID_DEFAULTTOTAL_SCORE", "1000"}}));
}

TEST_F(RecordsTest, TotalsBestsAndAveragesSurviveARestart)
{
    // Without a game both divisors are zero, and the averages must come out as 0 instead of
    // dividing.
    EXPECT_EQ(lifetime().averageScorePerGame(), 0);
    EXPECT_EQ(lifetime().percentageTimeToClearTheGrid(), 0);

    play({{.worldId = MARATHON_WORLD_ID,
           .totalScore = 900,
           .moustacheLength = 30,
           .numGridsCleared = 4,
           .totalTimeGivenToSolveTheGrids = 30,
           .actualTimeTakenToClearTheGrids = 5}});
    // One game may span several worlds. This one counts as a single game with a score of 600 + 400
    // = 1000 and 2 + 3 = 5 levels, the highest level count of the three games.
    play({{.worldId = BASIC_WORLD_ID, .totalScore = 600, .levelNum = 2, .numGridsCleared = 1},
          {.worldId = CIRCLES_WORLD_ID, .totalScore = 400, .levelNum = 3, .numGridsCleared = 2}},
         INFINITY_MODE, DEFAULT);
    play({{.worldId = BASIC_WORLD_ID,
           .totalScore = 1000,
           .moustacheLength = 1.5,
           .numGridsCleared = 4,
           .totalTimeGivenToSolveTheGrids = 10,
           .actualTimeTakenToClearTheGrids = 15}},
         INFINITY_MODE, HARD);
    restart();

    // Averages are cut, not rounded: 900 + 1000 + 1000 = 2900 over 3 games gives 966, and 4 + 3 +
    // 4 = 11 grids give 3. The moustache average keeps its fraction, 31.5 / 3 = 10.5. Time taken
    // against time given is 20 of 40, so 50 percent.
    EXPECT_EQ(lifetime().totalGamesPlayed(), 3);
    EXPECT_EQ(lifetime().totalScore(), 2900);
    EXPECT_EQ(lifetime().averageScorePerGame(), 966);
    EXPECT_EQ(lifetime().averageGridsClearedPerGame(), 3);
    EXPECT_FLOAT_EQ(lifetime().averageMoustacheLengthPerGame(), 10.5);
    EXPECT_EQ(lifetime().percentageTimeToClearTheGrid(), 50);
    EXPECT_EQ(lifetime().highestTotalLevelsCountInGame(), 5);
    EXPECT_EQ(lifetime().getGameModeForHighestScore(), INFINITY_MODE);
    EXPECT_EQ(lifetime().getHighestNumGridsClearedOverall().gameMode, STORY_MODE) << "the first of equals";
    EXPECT_EQ(lifetime().getHighestScoreForGameMode(BURST_MODE), 0);

    const GameModeStatistics& infinity = *statistics().getStatisticsForGameMode(INFINITY_MODE);
    EXPECT_EQ(infinity.totalGamesPlayed(), 2);
    EXPECT_EQ(infinity.getHighestScoreForDifficultyLevel(DEFAULT), 1000);
    EXPECT_EQ(infinity.getDifficultyLevelForHighestScore(), HARD) << "HARD has a lower number than DEFAULT";
    // Infinity mode took 15 of the 10 given, which would be 150 percent; the figure stops at 100.
    EXPECT_EQ(infinity.percentageTimeToClearTheGrid(), 100);

    auto level = *statistics().getStatisticsForGameModeAndDifficultyLevel(INFINITY_MODE, DEFAULT);
    // Each world is averaged over its own share of the game, 600 and 400, not over the game's
    // 1000.
    EXPECT_EQ(level.getWorldStatisticsObjectForId(BASIC_WORLD_ID).averageScorePerGameInWorld(), 600);
    EXPECT_EQ(level.getWorldStatisticsObjectForId(CIRCLES_WORLD_ID).averageScorePerGameInWorld(), 400);
}

TEST_F(RecordsTest, ScoresAreSavedInThirtyTwoBits)
{
    using Score = std::pair<std::int64_t, std::int64_t>;
    // The second score is 2^32 + 5. In memory it stays whole, but the save keeps just the low 32
    // bits, so 5 returns after the restart. The first score is the largest that survives
    // unchanged. Clearing the preferences and restarting first keeps the earlier score out of the
    // next round.
    for (const auto& [score, saved] : {Score{2'147'483'647, 2'147'483'647}, Score{(std::int64_t{1} << 32) + 5, 5}}) {
        ZPlayerPrefs::DeleteAll();
        restart();
        play({{.worldId = MARATHON_WORLD_ID, .totalScore = score}});
        EXPECT_EQ(lifetime().highestScore(), score);
        restart();
        EXPECT_EQ(lifetime().highestScore(), saved) << score;
        EXPECT_EQ(lifetime().totalScore(), saved) << score;
    }
}

TEST_F(RecordsTest, TheGameWithTheMostAidsIsKeptWhole)
{
    // The games use 2, 3 and 3 aids. The second beats the first in total and is stored with its
    // full breakdown; the third only equals it and must not replace it. The individual record
    // instead takes the best of each aid from whichever game had it, so TIME_ADD stays 2 there
    // although the kept game used 1.
    for (const Aids& used : {Aids{{TIME_ADD, 2}}, Aids{{TWO_HINT, 2}, {TIME_ADD, 1}}, Aids{{TWO_SWIPE, 3}}})
        play({{.worldId = MARATHON_WORLD_ID, .powerUpsUsed = used}});
    restart();

    const auto& record = statistics().getStatisticsForGameModeAndDifficultyLevel(STORY_MODE, DEFAULT)->record;
    EXPECT_EQ(record.highestPowerUpsUsedCumulativeCount, (Aids{{TWO_HINT, 2}, {TIME_ADD, 1}}));
    EXPECT_EQ(record.highestPowerUpsUsedIndividualCount, (Aids{{TWO_HINT, 2}, {TIME_ADD, 2}, {TWO_SWIPE, 3}}));
    EXPECT_EQ(lifetime().highestTotalPowerUpsUsed(), 3);
    EXPECT_EQ(lifetime().totalPowerUpsUsed(), 8);
}

TEST_F(RecordsTest, TheInventoryAddsUpTheStartPurchasesGiftsAndGames)
{
    statistics().getShopStatistics().powerUpBoughtWithInGameCurrency(TWO_HINT, 2);
    statistics().getShopStatistics().powerUpEarnedThroughGift(Aids{{TWO_HINT, 1}, {TIME_ADD, 4}});
    play({{.worldId = MARATHON_WORLD_ID, .powerUpsEarnedOrBurned = {{TWO_HINT, -3}, {TWO_SWIPE, -5}}}});
    play({{.worldId = TIME_WORLD_ID, .powerUpsEarnedOrBurned = {{TWO_HINT, 1}}}}, BURST_MODE);
    restart();

    // Each aid starts with 1. TWO_HINT comes to 1 + 2 bought + 1 gift - 3 + 1 = 2, and TIME_ADD to
    // 1 + 4 = 5. TWO_SWIPE would be 1 - 5 = -4 and is left out of the available aids.
    EXPECT_EQ(statistics().getPowerUpsAvailableToUse(), (Aids{{TIME_FREEZE, 1}, {TIME_ADD, 5}, {TWO_HINT, 2}}));
    EXPECT_EQ(ZPlayerPrefs::GetInt("TWO_HINTNUM_POWERUP_BOUGHT_WITH_IN_GAME_CURRENCY"), 2);
    EXPECT_EQ(ZPlayerPrefs::GetInt("TIME_ADDNUM_POWERUPS_EARNED_THROUGH_FREE_GIFTS_REWARDS"), 4);
    EXPECT_EQ(ZPlayerPrefs::GetInt("INITIAL_POWERUP_COUNT_GIVEN_TO_USER_SAVE_KEY"), 1);

    // The starting count is read from the save, so a stored 3 takes the place of the usual 1 after
    // a restart.
    ZPlayerPrefs::SetInt("INITIAL_POWERUP_COUNT_GIVEN_TO_USER_SAVE_KEY", 3);
    restart();
    EXPECT_EQ(statistics().getNumPowerUpsAvailableToUse(TIME_FREEZE), 3);
}

TEST_F(RecordsTest, DamagedEntriesLoadAsZeroAndLeaveTheRestAlone)
{
    play({{.worldId = MARATHON_WORLD_ID,
           .totalScore = 700,
           .moustacheLength = 3,
           .numGridsCleared = 6,
           .totalTimePlayed = 9}});
    // This goes past ZPlayerPrefs to put plain text where cipher text belongs. The next two
    // entries are encrypted properly but do not hold usable numbers, "nan" being the one that a
    // floating-point parser may well accept.
    preferences().setString(*ZPlayerPrefs::Encrypt("_MARATHON_WORLD_ID_DEFAULTTOTAL_SCORE"), "not cipher text");
    ZPlayerPrefs::SetString("_MARATHON_WORLD_ID_DEFAULTTOTAL_MOUSTACHE_LENGTH", "nan");
    ZPlayerPrefs::SetString("_DEFAULT_HIGHEST_GRID_SWIPED_CORRECTLY", "six");
    ZPlayerPrefs::SetInt("_HARD_TOTAL_NUM_GAMES_PLAYED", std::numeric_limits<int>::max());
    restart();

    EXPECT_EQ(lifetime().totalScore(), 0);
    EXPECT_EQ(lifetime().totalMoustacheLength(), 0);
    EXPECT_EQ(lifetime().highestNumGridsCleared(), 0);
    // The game just played adds 1 to the stored maximum, and the sum over the levels has to stop
    // at the limit, since signed overflow is undefined in C++.
    EXPECT_EQ(lifetime().totalGamesPlayed(), std::numeric_limits<int>::max());
    EXPECT_EQ(lifetime().highestScore(), 700);
    // The total of 6 grids survives although the record for one game was damaged, because the two
    // are stored under separate keys.
    EXPECT_EQ(lifetime().totalNumGridsCleared(), 6);
    EXPECT_EQ(lifetime().totalTimePlayed(), 9);
}

TEST_F(RecordsTest, AWorldThatWasNotListedAtTheStartKeepsItsTotals)
{
    play({{.worldId = "UNLISTED_WORLD_ID", .totalScore = 700}});
    restart();
    // The second game runs after the restart, so the 700 must have been loaded before 50 is added;
    // starting again from zero would leave 50.
    play({{.worldId = "UNLISTED_WORLD_ID", .totalScore = 50}});
    EXPECT_EQ(lifetime().totalScore(), 750);
}

TEST_F(RecordsTest, CountersCarryOnAfterARestart)
{
    const auto report = [] {
        statistics().getAnalyticStatistics().markRewardedVideoResult(AdShowResult::INCENTIVIZED_RESULT_COMPLETE);
        statistics().getAnalyticStatistics().giftOfferDeclined(GIFT_TYPE::REWARDED_VIDEO_VIEW_OFFER);
    };
    report();
    restart();

    // The same report runs once before the restart and once after it. The stored 2 shows that
    // counting went on from the saved 1.
    EXPECT_EQ(changesBy(report), (Entries{{"INCENTIVIZED_RESULT_COMPLETE_REWARDED_VIDEO_SHOW_RESULT_COUNT_SUFFIX", "2"},
                                          {"REWARDED_VIDEO_VIEW_OFFER_GIFT_TYPE_OFFER_DECLINED_COUNT_SUFFIX", "2"}}));
    EXPECT_EQ(SessionStatistics::currentSessionStatistics->totalNumSessionsTillDateIncludingCurrent, 2);
    EXPECT_EQ(ZPlayerPrefs::GetInt("TOTAL_NUM_SESSIONS"), 2);
}

} // namespace
} // namespace bristlow
