/*
 * Checks when achievements complete, how their progress reads, and which of them are offered as
 * the next objectives. Most tests push made-up game figures through finish(), which merges them
 * into the lifetime statistics and lets the manager mark what is now complete. Others drive a
 * single evaluator with playFor(), or mark achievements directly. Results are compared by lane
 * rank, where the thousands digit is the lane. Calling restart() between steps shows that a result
 * comes from saved data and not from memory.
 */
#include "engine/text/label.h"
#include "foundation/settings/settings.h"
#include "foundation/storage/player_prefs_x.h"
#include "foundation/storage/z_player_prefs.h"
#include "foundation/util/util.h"
#include "stats/achievements/achievement_catalogue.h"
#include "stats/achievements/achievement_manager.h"
#include "stats/achievements/evaluators.h"
#include "stats/statistics_test.h"

#include <set>

namespace bristlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using List = AchievementManager::List;

const std::string STREAK = "FINISH_X_CONSECUTIVE_GAMES_WITH_MIN_Y_SCORE_ACHIEVEMENT_1";

class AchievementsTest : public StatisticsTest {
protected:
    static AchievementManager& manager() { return *AchievementManager::currentAchievementManager; }

    static Achievement& tier(const std::string& id)
    {
        // Ids are saved with this prefix, which the tests leave out. An unknown id throws, so a
        // misspelt one fails its test at once and no null pointer is dereferenced.
        Achievement* achievement = manager().getAchievementForId("BRISTLOW_2_" + id);
        return achievement ? *achievement : throw std::invalid_argument(id);
    }

    static std::string progressOf(const std::string& id)
    {
        return plainTextOf(tier(id).progressDisplay()->getFormattedProgressDisplayString());
    }

    static std::vector<int> ranksOf(const List& achievements)
    {
        std::vector<int> ranks;
        for (const Achievement* achievement : achievements)
            ranks.push_back(achievement->achievementLaneRank());
        return ranks;
    }

    List finish(CurrentGameWorldStatistics share)
    {
        // Overrides any world the caller gave, so each finished game counts as a marathon game.
        share.worldId = MARATHON_WORLD_ID;
        return manager().markAndReturnCompletedAchievementsAfterCurrentGameRun(play({share}));
    }

    void finishGames(int count, int score)
    {
        for (int i = 0; i < count; ++i)
            finish({.totalScore = score});
    }

    void forgetEverything()
    {
        ZPlayerPrefs::DeleteAll();
        restart();
    }

    /// A game in which the one figure that this type of achievement is about has this value.
    CurrentGameStatistics& playFor(std::string_view type, const AchievementTier& goal, int value)
    {
        // Yields the value when the type's name contains the subject and 0 otherwise, so a figure
        // that the achievement is not about cannot complete it by accident.
        const auto about = [&](std::string_view subject) { return type.find(subject) != type.npos ? value : 0; };
        statistics().getShopStatistics().powerUpBoughtWithInGameCurrency(POWERUP_TYPE::TIME_ADD, about("TRADE"));
        // Replaces the game of the previous call, so a reference returned earlier is no longer
        // valid after this line.
        CurrentGameStatistics& game = game_.emplace();
        game.startWorldId = MARATHON_WORLD_ID;
        game.setTotalScore(about("SCORE"));
        game.markScoreChanged(about("WITHOUT_AIDS"));
        game.setMoustacheLength(static_cast<float>(about("MOUSTACHE")));
        game.setInGameCurrencyCollected(about("CURRENCY"));
        game.setNumGridsCleared(about("GRIDS"));
        for (int i = 0; i < about("AIDS_USED"); ++i)
            game.markPowerUpUsed(POWERUP_TYPE::TWO_HINT);
        for (int i = 0; i < about("BONUS"); ++i)
            game.markBonusUsed(about("PARTICULAR") ? goal.bonusType : BONUS_TYPE::SCORE_ADD_BONUS, 1);
        game.gameOver();
        statistics().mergeAndSaveCurrentGameStatistics(game);
        return game;
    }

private:
    std::optional<CurrentGameStatistics> game_;
};

std::vector<const AchievementKind*> allKinds()
{
    auto kinds = registeredAchievementKinds();
    std::ranges::copy(unregisteredAchievementKinds(), std::back_inserter(kinds));
    return kinds;
}

TEST_F(AchievementsTest, EveryKindCompletesAtItsThresholdAndNotBefore)
{
    for (const AchievementKind* kind : allKinds()) {
        if (kind->tiers.empty())
            continue;
        SCOPED_TRACE(kind->type);
        // Lifetime records add up over games, so without this the games played for one kind would
        // count towards the next.
        forgetEverything();
        const AchievementTier& goal = kind->tiers.back();
        const auto achievement = kind->evaluator(*kind, goal);
        const auto completesWith = [&](int value) {
            const CurrentGameStatistics& game = playFor(kind->type, goal, value);
            achievement->doProcessStatistics(game);
            return achievement->isAchievementCompletedNow(&game);
        };

        if (goal.minimum > 0) {
            // A game one point short must not count. After it, the goal has to be met by exactly
            // the target number of games at the minimum, and not one sooner.
            EXPECT_FALSE(completesWith(goal.minimum - 1));
            for (int games = 1; games <= goal.target; ++games)
                EXPECT_EQ(completesWith(goal.minimum), games == goal.target) << games;
        } else {
            const bool addsUp = kind->type.find("LIFETIME") != std::string_view::npos;
            // With a target of 10, the games are worth 9, 1 and 10. After the second, a lifetime
            // goal has 9 + 1 = 10 and completes, while a goal for a single game sees only 1. The
            // third game completes either sort.
            EXPECT_FALSE(completesWith(goal.target - 1));
            EXPECT_EQ(completesWith(1), addsUp);
            EXPECT_TRUE(completesWith(goal.target));
        }
        EXPECT_EQ(achievement->getProgressPercentage(nullptr), 100) << "the records alone show it too";
    }
}

TEST_F(AchievementsTest, EveryTierHasItsOwnIdRankAndWording)
{
    std::set<std::string> ids;
    std::set<int> ranks;
    std::set<std::string> texts;
    for (const Achievement* achievement : manager().allAchievements()) {
        ids.insert(achievement->achievmentId());
        ranks.insert(achievement->achievementLaneRank());
        texts.insert(achievement->getAchievementText());
    }
    // Sets drop duplicates, so a shared id, rank or text among the 50 tiers would make one of the
    // sizes fall short.
    EXPECT_THAT((std::vector{ids.size(), ranks.size(), texts.size()}), testing::Each(50));

    for (const AchievementKind* kind : allKinds())
        for (const auto& achievement : kind->getAchievementList())
            EXPECT_THAT(plainTextOf(achievement->getAchievementText()), testing::MatchesRegex("[^{}<>]+"));
    EXPECT_EQ(plainTextOf(tier(STREAK).getAchievementText()), "Score 1000 or more in 10 games in a row");
    EXPECT_EQ(plainTextOf(tier("MOUSTACHE_LENGTH_OVERALL_LIFETIME_ACHIEVEMENT_2").getAchievementText()),
              "Grow 50m of moustache in all");
}

TEST_F(AchievementsTest, CompletionIsAnnouncedOnceAndKeptWithItsDate)
{
    const DateTime when = WallClock::now();
    statistics().getShopStatistics().powerUpBoughtWithInGameCurrency(POWERUP_TYPE::TIME_ADD, 1);
    EXPECT_THAT(ranksOf(finish({.totalScore = 1000, .inGameCurrencyCollected = 1})),
                ElementsAre(3001, 2001, 2010, 3020));

    // The same feats are repeated 30 hours later. They must not be announced again, and the saved
    // date must remain that of the first completion.
    device().now = device().now + std::chrono::hours(30);
    restart();
    EXPECT_THAT(finish({.totalScore = 1000, .inGameCurrencyCollected = 1}), IsEmpty());
    // The display order differs from the order of the announcement: 2001 comes before 3001 here.
    EXPECT_THAT(ranksOf(manager().getSortedCompletedAchievementListForDisplay()), ElementsAre(2001, 3001, 2010, 3020));
    EXPECT_EQ(Util::getDate("BRISTLOW_2_TRADE_DIAMONDS_FOR_AIDS_LIFETIME_ACHIEVEMENT_1_COMPLETION_DATE"), when);
}

TEST_F(AchievementsTest, AStreakSurvivesARestartButNotAPoorGame)
{
    finishGames(9, 5000);
    restart();
    EXPECT_EQ(progressOf(STREAK), "9 / 10");
    // The online service is sent 0 for a streak of 9 out of 10, although the local display shows
    // the partial progress.
    EXPECT_EQ(tier(STREAK).getProgressPercentageToSendToOnlineGameService(nullptr), 0);

    finishGames(1, 999);
    finishGames(1, 6000);
    // The 999 falls below the minimum of 1000 and wipes the nine saved scores, so the list holds
    // just the 6000 that came after it.
    EXPECT_THAT(PlayerPrefsX::GetFloatArray("BRISTLOW_2_" + STREAK +
                                            "_FINISH_X_CONSECUTIVE_GAMES_WITH_MIN_Y_SCORE_ACHIEVEMENT_TYPE"),
                ElementsAre(6000));
    // Goals without the streak rule keep counting across the poor game: nine games at 5000 and one
    // at 6000 make 10. Tier 5 counts none of them, as its minimum is above 6000.
    EXPECT_EQ(progressOf("FINISH_X_GAMES_WITH_MIN_Y_SCORE_ACHIEVEMENT_3"), "10 / 25");
    EXPECT_EQ(progressOf("FINISH_X_GAMES_WITH_MIN_Y_SCORE_ACHIEVEMENT_5"), "0 / 25");

    // The 6000 and these nine make ten in a row. The game with 0 points that follows can no longer
    // undo the completion.
    finishGames(9, 1000);
    finishGames(1, 0);
    EXPECT_TRUE(tier(STREAK).isAchievementMarkedAsCompletePreviously());
    EXPECT_EQ(progressOf(STREAK), "10 / 10");
}

TEST_F(AchievementsTest, LifetimeProgressShowsTheRawCountOrTruncatedMetres)
{
    finish({.moustacheLength = 999.9f, .numGridsCleared = 130});
    // The count is not capped at the target.
    EXPECT_EQ(progressOf("GRIDS_CLEARED_OVERALL_LIFETIME_ACHIEVEMENT_1"), "130 / 100");
    // The length of 999.9 is 9.999 metres. Rounding would show 10.00m, as if the goal were met, so
    // the last digits are cut off.
    EXPECT_EQ(progressOf("MOUSTACHE_LENGTH_OVERALL_LIFETIME_ACHIEVEMENT_1"), "9.99m / 10m");
    EXPECT_EQ(tier("SCORE_REACHED_IN_ONE_GAME_ACHIEVEMENT_1").progressDisplay(), nullptr);
}

TEST_F(AchievementsTest, ObjectivesSkipWhatIsMetAndBorrowForAFinishedLane)
{
    const auto objectives = [] { return ranksOf(manager().getNextIncompleteAchievementSet()); };
    // One objective is offered per lane, in the order of the lanes.
    EXPECT_THAT(objectives(), ElementsAre(1040, 2001, 3001, 4001));

    finish({.inGameCurrencyCollected = 5});
    // Bought after the last finish(), so no completion pass has seen this purchase when the
    // objectives are asked for.
    statistics().getShopStatistics().powerUpBoughtWithInGameCurrency(POWERUP_TYPE::TIME_ADD, 1);
    EXPECT_THAT(objectives(), ElementsAre(1040, 2001, 3030, 4001));

    finish({.moustacheLength = 50000});
    // Nothing is left to offer in the first lane, so its place goes to 2010, the second lane's
    // next tier after the 2001 already on offer.
    EXPECT_THAT(objectives(), ElementsAre(2010, 2001, 3030, 4001));
    const auto display = ranksOf(manager().getSortedAllAchievementListForDisplay());
    // The full list opens with the same four, but the borrowed 2010 comes after those that stand
    // in for their own lanes.
    EXPECT_THAT(std::vector(display.begin(), display.begin() + 4), ElementsAre(2001, 3030, 4001, 2010));
    EXPECT_EQ(display.back(), 1220);

    for (Achievement* achievement : manager().allAchievements())
        achievement->markAchievementAsCompleted();
    restart();
    EXPECT_THAT(objectives(), IsEmpty());
}

TEST_F(AchievementsTest, AFinishedLaneBorrowsFromTheLanesAfterItFirst)
{
    for (Achievement* achievement : manager().allAchievements())
        if (achievement->lane() == AchievementLane::SECOND)
            achievement->markAchievementAsCompleted();
    restart();

    // The third lane's second tier, not the first lane's.
    EXPECT_THAT(ranksOf(manager().getNextIncompleteAchievementSet()), ElementsAre(1040, 3010, 3001, 4001));
}

TEST_F(AchievementsTest, ALevelGoalKeepsTheDifficultyItWasCompletedAt)
{
    const AchievementKind kind{.type = "LEVEL_TYPE", .evaluator = evaluators::levelReached()};
    // The level to reach depends on the difficulty: level 3 falls short of the 8 needed on
    // DEFAULT, yet meets the 3 needed on HARD.
    const auto goal =
        kind.evaluator(kind, {.levelsToReach = {{DifficultyLevel::HARD, 3}, {DifficultyLevel::DEFAULT, 8}}});
    CurrentGameStatistics game;
    game.setLevelNum(3);
    EXPECT_FALSE(goal->isAchievementCompletedNow(&game));

    Settings::setCurrentDifficultyLevel(DifficultyLevel::HARD);
    EXPECT_TRUE(goal->isAchievementCompletedNow(&game));
    goal->markAchievementAsCompleted();
    Settings::setCurrentDifficultyLevel(DifficultyLevel::DEFAULT);
    // Once completed, the goal stays at the 3 of HARD even though the current setting would ask
    // for 8.
    EXPECT_EQ(goal->getValueToReach(), 3);
}

} // namespace
} // namespace bristlow
