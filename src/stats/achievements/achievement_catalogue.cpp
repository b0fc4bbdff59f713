/*
 * Holds the table of goals as constant data: each kind joins one or two measuring functions to a
 * rule from evaluators, a wording and its tiers. A measure takes a game or the saved lifetime
 * summary, plus the tier in question, so tiers of one kind can read different entries. Building
 * the table measures nothing; getAchievementList later calls the kind's evaluator once for each
 * tier to make the goals. Those goals keep a reference to their kind, which is why the kinds are
 * constants that live as long as the program. The two functions at the end hand out pointers to
 * them, and AchievementManager takes its goals from the first list.
 */
#include "stats/achievements/achievement_catalogue.h"

#include "session/api/moustache_length.h"
#include "stats/achievements/achievement_constants.h"
#include "stats/achievements/evaluators.h"
#include "stats/achievements/wording.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"

#include <algorithm>

namespace bristlow {

namespace {

using namespace AchievementConstants;
using namespace evaluators;
using namespace wording;
using enum AchievementLane;
using enum BONUS_TYPE;
using Game = CurrentGameStatistics;
using Summary = StatisticsSummary;

// --- What is measured. ---

template <class Source, class Value>
auto of(Value (Source::*query)() const)
{
    // The source follows from the member pointer: of(&Game::totalScore) measures a game,
    // of(&Summary::highestScore) the saved summary. The tier is accepted but ignored, so that
    // these have the same shape as the measures below that need it. Counts, lengths and scores all
    // come out as double.
    return [query](const Source& source, const AchievementTier& /*tier*/) {
        return static_cast<double>((source.*query)());
    };
}

// Serves the two kinds that count games with a minimum score, and gives them an int.
// ScoreReachedInGameAchievement reads the same total through of(), as a double.
int scoreIn32Bits(const Game& game, const AchievementTier& /*tier*/)
{
    return static_cast<int>(game.totalScore());
}

// Gives the first chain that reaches the tier's minimum, not the best one: with a minimum of 1000
// and chains of 400, 1200 and 3000 the result is 1200. That is enough for kinds that only ask
// whether a game qualifies, but it is no measure of a highest score.
int firstQualifyingChain(const Game& game, const AchievementTier& tier)
{
    const auto& chains = game.scoreChainsWithoutUsingPowerUp;
    const auto chain = std::ranges::find_if(chains, [&](int score) { return score >= tier.minimum; });
    // Zero stands for "no chain qualifies", also when the game has no chains. It works because
    // each tier measured this way has a minimum above zero.
    return chain == chains.end() ? 0 : *chain;
}

// The tier chooses which aid is counted, so a tier of this kind has to set powerUpType; left out,
// it is the enum's zero value and that entry is read.
int aidsAtStart(const Game& game, const AchievementTier& tier)
{
    return game.powerUpsCountAtStartOfGame[tier.powerUpType];
}

// The saved counterpart of aidsAtStart. Both must index by the same field of the tier, or the game
// and the saved best would be about different aids.
int mostAidsAtStart(const Summary& lifetime, const AchievementTier& tier)
{
    return lifetime.highestPowerUpsCountAtStartOfGame()[tier.powerUpType];
}

// Looks up one bonus by the tier's bonusType, where totalTimesBonusEarned gives a single figure
// for the whole kind.
int bonusesOfOneType(const Summary& lifetime, const AchievementTier& tier)
{
    return lifetime.numTimesBonusEarned()[tier.bonusType];
}

// Purchases are kept with the shop statistics and not in the summary, so the argument is ignored
// and the current StatisticsManager is asked instead. That pointer must be set before the progress
// of such a goal is read. As buying needs no game, this figure can grow between two games.
int aidsBought(const Summary& /*lifetime*/, const AchievementTier& /*tier*/)
{
    return StatisticsManager::currentStatisticsManager->getShopStatistics().totalPowerUpsTradedForInGameCurrency();
}

// --- The kinds in the game. A tier reads {number, lane rank, target, minimum in each game}. ---

const AchievementKind AidsUsedInGameAchievement{
    .type = "AIDS_USED_IN_ONE_GAME_ACHIEVEMENT_TYPE",
    .lane = FOURTH,
    .evaluator = inOneGame(of(&Game::totalPowerUpsUsedInGame), of(&Summary::highestTotalPowerUpsUsed)),
    .text = localizedByCount("achievement.AidsUsedInGameAchievement"),
    .tiers = {{1, ACHIEVEMENT_FOURTH_LANE_RANK_1, 1},
              {2, ACHIEVEMENT_FOURTH_LANE_RANK_2, 5},
              {3, ACHIEVEMENT_FOURTH_LANE_RANK_5_A, 10},
              {4, ACHIEVEMENT_FOURTH_LANE_RANK_16_A, 25},
              {5, ACHIEVEMENT_FOURTH_LANE_RANK_23_A, 50}},
};

// Tier numbers may have gaps, here 1, 3, 5 and 6. They end the saved identifiers, so closing a gap
// by renumbering would cut players off from what they have completed.
const AchievementKind AidsUsedOverallLifetimeAchievement{
    .type = "AIDS_USED_OVERALL_LIFETIME_ACHIEVEMENT_TYPE",
    .lane = FOURTH,
    .evaluator = overLifetime(of(&Summary::totalPowerUpsUsed)),
    .text = localized("achievement.AidsUsedOverallLifetimeAchievement"),
    .tiers = {{1, ACHIEVEMENT_FOURTH_LANE_RANK_6, 25},
              {3, ACHIEVEMENT_FOURTH_LANE_RANK_22, 100},
              {5, ACHIEVEMENT_FOURTH_LANE_RANK_33, 500},
              {6, ACHIEVEMENT_FOURTH_LANE_RANK_34, 1000}},
};

// The ranks weave the kinds of a lane together: RANK_4 here comes before the 25 aids of RANK_6
// above, and RANK_7 here follows it. Moving a tier means choosing another rank, not another line
// in this table.
const AchievementKind BonusCollectedOverallLifetimeAchievement{
    .type = "BONUS_CLAIMED_OVERALL_LIFETIME_ACHIEVEMENT_TYPE",
    .lane = FOURTH,
    .evaluator = overLifetime(of(&Summary::totalTimesBonusEarned)),
    .text = localized("achievement.BonusCollectedOverallLifetimeAchievement"),
    .tiers = {{1, ACHIEVEMENT_FOURTH_LANE_RANK_4, 25},
              {2, ACHIEVEMENT_FOURTH_LANE_RANK_7, 50},
              {3, ACHIEVEMENT_FOURTH_LANE_RANK_12, 100},
              {5, ACHIEVEMENT_FOURTH_LANE_RANK_25, 500},
              {6, ACHIEVEMENT_FOURTH_LANE_RANK_32, 1000}},
};

// The first measure reads the game being played or judged, the second the best saved figure, which
// is all there is to go by when no game is given. The two must be about the same quantity.
const AchievementKind CurrencyCollectedInGameAchievement{
    .type = "CURRENCY_COLLECTED_IN_ONE_GAME_ACHIEVEMENT_TYPE",
    .lane = THIRD,
    .evaluator = inOneGame(of(&Game::inGameCurrencyCollected), of(&Summary::highestInGameCurrencyCollected)),
    .text = localizedByCount("achievement.CurrencyCollectedInGameAchievement"),
    .tiers = {{1, ACHIEVEMENT_THIRD_LANE_RANK_1, 1},
              {2, ACHIEVEMENT_THIRD_LANE_RANK_2, 5},
              {3, ACHIEVEMENT_THIRD_LANE_RANK_5, 25},
              {4, ACHIEVEMENT_THIRD_LANE_RANK_10, 50},
              {5, ACHIEVEMENT_THIRD_LANE_RANK_20, 100},
              {6, ACHIEVEMENT_THIRD_LANE_RANK_23, 250}},
};

// One measure is enough here, as the rule works on the lifetime total. The numbers start at 2,
// which is fine because nothing expects a tier 1.
const AchievementKind CurrencyCollectedOverallLifetimeAchievement{
    .type = "CURRENCY_COLLECTED_OVERALL_LIFETIME_ACHIEVEMENT_TYPE",
    .lane = THIRD,
    .evaluator = overLifetime(of(&Summary::totalInGameCurrencyCollected)),
    .text = localized("achievement.CurrencyCollectedOverallLifetimeAchievement"),
    .tiers = {{2, ACHIEVEMENT_THIRD_LANE_RANK_9, 100},
              {4, ACHIEVEMENT_THIRD_LANE_RANK_15, 500},
              {5, ACHIEVEMENT_THIRD_LANE_RANK_18, 1000},
              {6, ACHIEVEMENT_THIRD_LANE_RANK_21, 5000}},
};

// With a minimum, the target counts games: tier 1 asks for 10 games in a row of at least 1000
// points each, not for a score of 10.
const AchievementKind FinishXConsecutiveGamesWithYMinScoreAchievement{
    .type = "FINISH_X_CONSECUTIVE_GAMES_WITH_MIN_Y_SCORE_ACHIEVEMENT_TYPE",
    .lane = SECOND,
    .evaluator = inConsecutiveGames(scoreIn32Bits),
    .text = localizedWithMinimum("achievement.FinishXConsecutiveGamesWithYMinScoreAchievement"),
    .tiers = {{1, ACHIEVEMENT_SECOND_LANE_RANK_6, 10, 1000},
              {3, ACHIEVEMENT_SECOND_LANE_RANK_17, 10, 5000},
              {5, ACHIEVEMENT_SECOND_LANE_RANK_27, 10, 10000}},
};

// Uses the same measure as the streak above, but the 25 games need not follow one another. The
// 5000 point tier holds RANK_16, just ahead of the streak's RANK_17, so the looser goal is offered
// first; RANK_26 and RANK_27 do the same for 10000.
const AchievementKind FinishXGamesWithYMinScoreAchievement{
    .type = "FINISH_X_GAMES_WITH_MIN_Y_SCORE_ACHIEVEMENT_TYPE",
    .lane = SECOND,
    .evaluator = inSeveralGames(scoreIn32Bits),
    .text = localizedWithMinimum("achievement.FinishXGamesWithYMinScoreAchievement"),
    .tiers = {{3, ACHIEVEMENT_SECOND_LANE_RANK_16, 25, 5000},
              {5, ACHIEVEMENT_SECOND_LANE_RANK_26, 25, 10000},
              {6, ACHIEVEMENT_SECOND_LANE_RANK_30, 25, 25000}},
};

const AchievementKind GridsClearedOverallLifetimeAchievement{
    .type = "GRIDS_CLEARED_OVERALL_LIFETIME_ACHIEVEMENT_TYPE",
    .lane = THIRD,
    .evaluator = overLifetime(of(&Summary::totalNumGridsCleared)),
    .text = localized("achievement.GridsClearedOverallLifetimeAchievement"),
    .tiers = {{1, ACHIEVEMENT_THIRD_LANE_RANK_4, 100},
              {2, ACHIEVEMENT_THIRD_LANE_RANK_7, 250},
              {3, ACHIEVEMENT_THIRD_LANE_RANK_12, 500},
              {4, ACHIEVEMENT_THIRD_LANE_RANK_14, 1000},
              {5, ACHIEVEMENT_THIRD_LANE_RANK_17, 2500},
              {6, ACHIEVEMENT_THIRD_LANE_RANK_19, 5000}},
};

// The evaluator and the wording are both told to use metres. Change them together, or a row's
// progress and its text would disagree about the unit.
const AchievementKind MoustacheLengthOverallLifetimeAchievement{
    .type = "MOUSTACHE_LENGTH_OVERALL_LIFETIME_ACHIEVEMENT_TYPE",
    .lane = FIRST,
    .evaluator = overLifetime(of(&Summary::totalMoustacheLength), Shown::IN_METRES),
    .text = localizedInMetres("achievement.MoustacheLengthOverallLifetimeAchievement"),
    .tiers = {{1, ACHIEVEMENT_FIRST_LANE_RANK_5, 1000},
              {2, ACHIEVEMENT_FIRST_LANE_RANK_9, 5000},
              {3, ACHIEVEMENT_FIRST_LANE_RANK_14, 10000},
              {4, ACHIEVEMENT_FIRST_LANE_RANK_23, 50000}},
};

// All six tiers look at the same score, so one good game can complete several: 6000 points reach
// the targets 100, 1000 and 5000 at once.
const AchievementKind ScoreReachedInGameAchievement{
    .type = "SCORE_REACHED_IN_ONE_GAME_ACHIEVEMENT_TYPE",
    .lane = SECOND,
    .evaluator = inOneGame(of(&Game::totalScore), of(&Summary::highestScore)),
    .text = localized("achievement.ScoreReachedInGameAchievement"),
    .tiers = {{1, ACHIEVEMENT_SECOND_LANE_RANK_1, 100},
              {2, ACHIEVEMENT_SECOND_LANE_RANK_2, 1000},
              {3, ACHIEVEMENT_SECOND_LANE_RANK_4, 5000},
              {4, ACHIEVEMENT_SECOND_LANE_RANK_13, 10000},
              {5, ACHIEVEMENT_SECOND_LANE_RANK_29, 25000},
              {6, ACHIEVEMENT_SECOND_LANE_RANK_32, 50000}},
};

// The type says OVERALL_LIFETIME but the saved identifiers say only LIFETIME, so the format is
// spelled out. Without it tier 1 would get an identifier built from the type, and progress saved
// under the present one would no longer be found.
const AchievementKind TradeDiamondsForAidsOverallLifetimeAchievement{
    .type = "TRADE_DIAMONDS_FOR_AIDS_OVERALL_LIFETIME_ACHIEVEMENT_TYPE",
    .lane = THIRD,
    .evaluator = overLifetime(aidsBought),
    .text = localizedByCount("achievement.TradeDiamondsForAidsOverallLifetimeAchievement"),
    .tiers = {{1, ACHIEVEMENT_THIRD_LANE_RANK_3, 1},
              {3, ACHIEVEMENT_THIRD_LANE_RANK_13, 50},
              {4, ACHIEVEMENT_THIRD_LANE_RANK_16, 100},
              {5, ACHIEVEMENT_THIRD_LANE_RANK_22, 500}},
    .idFormat = "TRADE_DIAMONDS_FOR_AIDS_LIFETIME_ACHIEVEMENT_{}",
};

// --- The kinds in reserve. ---

const AchievementKind CollectXBonusWithoutBreakInGameAchievement{
    .type = "COLLECT_X_BONUS_WITHOUT_BREAK_IN_ONE_GAME_ACHIEVEMENT_TYPE",
    .lane = FOURTH,
    .evaluator = inOneGame(of(&Game::highestNumBonusClaimedWithoutMissingAnyBonus),
                           of(&Summary::highestNumBonusClaimedWithoutMissingAnyBonus)),
    .text = english("Collect {target} Bonuses in a row without losing any opportunity in between in a single game!"),
    .tiers = {{1, ACHIEVEMENT_FOURTH_LANE_RANK_3, 3},
              {2, ACHIEVEMENT_FOURTH_LANE_RANK_5, 5},
              {4, ACHIEVEMENT_FOURTH_LANE_RANK_23, 10},
              {6, ACHIEVEMENT_FOURTH_LANE_RANK_29, 25}},
};

// The braces in the text name what is filled in: {targetLength} is the target worded as a length,
// where {target} is used for plain counts and scores.
const AchievementKind MoustacheLengthInGameAchievement{
    .type = "MOUSTACHE_LENGTH_IN_ONE_GAME_ACHIEVEMENT_TYPE",
    .lane = FIRST,
    .evaluator = inOneGame(of(&Game::moustacheLength), of(&Summary::highestMoustacheLength)),
    .text = english("Grow the Moustache to a length of {targetLength} in a single game!"),
    .tiers = {{1, ACHIEVEMENT_FIRST_LANE_RANK_2, 25},
              {3, ACHIEVEMENT_FIRST_LANE_RANK_6, 100},
              {5, ACHIEVEMENT_FIRST_LANE_RANK_18, 300},
              {6, ACHIEVEMENT_FIRST_LANE_RANK_24, 450}},
};

// Measures the same as the kind above, but its one target follows MAX_MOUSTACHE_LENGTH, cut to a
// whole number. The format has no place for the tier's number, so a second tier would get the same
// identifier as the first.
const AchievementKind FullMoustacheLengthInGameAchievement{
    .type = "FULL_MOUSTACHE_LENGTH_IN_ONE_GAME_ACHIEVEMENT_TYPE",
    .lane = FIRST,
    .evaluator = inOneGame(of(&Game::moustacheLength), of(&Summary::highestMoustacheLength)),
    .text = english("Grow the Moustache to its Full Length of {targetLength} in a single game!"),
    .tiers = {{1, ACHIEVEMENT_FIRST_LANE_RANK_26, static_cast<int>(MAX_MOUSTACHE_LENGTH)}},
    .idFormat = "FULL_MOUSTACHE_LENGTH_IN_ONE_GAME_ACHIEVEMENT",
};

// Both measures are the variants without aids, so points that do not count towards those figures
// do not help here, however high the total score is.
const AchievementKind ScoreXWithoutAidsInGameAchievement{
    .type = "SCORE_MIN_X_WITHOUT_AIDS_IN_ONE_GAME_ACHIEVEMENT_TYPE",
    .lane = SECOND,
    .evaluator = inOneGame(of(&Game::highestScoreWithoutUsingPowerUp), of(&Summary::highestScoreWithoutUsingPowerUp)),
    .text = english("Score {target} without using any Aid in a single game!"),
    .tiers = {{1, ACHIEVEMENT_SECOND_LANE_RANK_3, 1000},
              {3, ACHIEVEMENT_SECOND_LANE_RANK_14, 5000},
              {5, ACHIEVEMENT_SECOND_LANE_RANK_24, 10000}},
};

// Has no tiers, so getAchievementList returns an empty list for it. A tier added here must name
// its aid in powerUpType, which both measures index by.
const AchievementKind StartGameWithMaxAllowedAidsAchievement{
    .type = "START_GAME_WITH_MAX_ALLOWED_AIDS_ACHIEVEMENT_TYPE",
    .lane = FOURTH,
    .evaluator = inOneGame(aidsAtStart, mostAidsAtStart),
    .text = startWithAidsText,
};

// Has neither tiers nor a text. Its wording is an empty std::function, which throws
// std::bad_function_call when called, so a tier needs more than a line in a table here.
const AchievementKind LevelReachedInGameAchievement{
    .type = "LEVEL_REACHED_IN_ONE_GAME_ACHIEVEMENT_TYPE",
    .lane = FIRST,
    .evaluator = levelReached(),
};

// The 0 fills the place of the minimum, which this kind does not use, so that the bonus lands in
// the field after it. The numbers do not follow the ranks: RANK_35 belongs to tier 6, so that one
// would be offered first.
const AchievementKind ParticularBonusCollectedOverallLifetimeAchievement{
    .type = "PARTICULAR_BONUS_CLAIMED_OVERALL_LIFETIME_ACHIEVEMENT_TYPE",
    .lane = FOURTH,
    .evaluator = overLifetime(bonusesOfOneType),
    .text = collectBonusText,
    .tiers = {{1, ACHIEVEMENT_FOURTH_LANE_RANK_38, 100, 0, TIME_FREEZE_POWERUP_ADD_BONUS},
              {2, ACHIEVEMENT_FOURTH_LANE_RANK_39, 100, 0, TIME_ADD_POWERUP_ADD_BONUS},
              {3, ACHIEVEMENT_FOURTH_LANE_RANK_40, 100, 0, TWO_CHANCES_POWERUP_ADD_BONUS},
              {4, ACHIEVEMENT_FOURTH_LANE_RANK_36, 100, 0, TWO_CHANCES_POWERUP_ADD_BONUS},
              {5, ACHIEVEMENT_FOURTH_LANE_RANK_37, 100, 0, SCORE_MULTIPLY_BONUS},
              {6, ACHIEVEMENT_FOURTH_LANE_RANK_35, 100, 0, IN_GAME_CURRENCY_ADD_BONUS}},
};

// A game counts once any single chain reaches the minimum; points from several shorter chains are
// not added up. Tier 1 asks for 25 such games with a chain of 1000 or more.
const AchievementKind FinishXGamesWithYMinScoreWithoutAidsAchievement{
    .type = "FINISH_X_GAMES_WITH_MIN_Y_SCORE_WITHOUT_AIDS_ACHIEVEMENT_TYPE",
    .lane = SECOND,
    .evaluator = inSeveralGames(firstQualifyingChain),
    .text = english("Score minimum {minimum} without using any Aid per game in {target} games over lifetime"),
    .tiers = {{1, ACHIEVEMENT_SECOND_LANE_RANK_8, 25, 1000},
              {3, ACHIEVEMENT_SECOND_LANE_RANK_15, 25, 5000},
              {5, ACHIEVEMENT_SECOND_LANE_RANK_28, 25, 10000}},
};

// The target need not rise with the tiers: it drops from 15 games to 10 where the minimum goes
// from 2500 to 5000. Unlike its neighbours in reserve, this kind already takes its text by key.
const AchievementKind FinishXConsecutiveGamesWithYMinScoreWithoutAidsAchievement{
    .type = "FINISH_X_CONSECUTIVE_GAMES_WITH_MIN_Y_SCORE_WITHOUT_AIDS_ACHIEVEMENT_TYPE",
    .lane = SECOND,
    .evaluator = inConsecutiveGames(firstQualifyingChain),
    .text = localizedWithMinimum("achievement.FinishXConsecutiveGamesWithYMinScoreWithoutAidsAchievement"),
    .tiers = {{1, ACHIEVEMENT_SECOND_LANE_RANK_9, 15, 1000},
              {2, ACHIEVEMENT_SECOND_LANE_RANK_10, 15, 2500},
              {3, ACHIEVEMENT_SECOND_LANE_RANK_18, 10, 5000}},
};

// Here {minimum} is the number of bonuses in each game and {target} the number of games, so tier 1
// reads "minimum 3 Bonuses per game in 25 games".
const AchievementKind FinishXGamesWithYMinBonusClaimedAchievement{
    .type = "FINISH_X_GAMES_WITH_MIN_Y_BONUS_CLAIMED_ACHIEVEMENT_TYPE",
    .lane = FOURTH,
    .evaluator = inSeveralGames(of(&Game::totalBonusEarnedInGame)),
    .text = english("Collect minimum {minimum} Bonuses per game in {target} games over lifetime"),
    .tiers = {{1, ACHIEVEMENT_FOURTH_LANE_RANK_8, 25, 3},
              {2, ACHIEVEMENT_FOURTH_LANE_RANK_10, 25, 5},
              {3, ACHIEVEMENT_FOURTH_LANE_RANK_18, 25, 10},
              {4, ACHIEVEMENT_FOURTH_LANE_RANK_26, 25, 15},
              {5, ACHIEVEMENT_FOURTH_LANE_RANK_30, 25, 25}},
};

// Each tier holds the rank right after the tier above with the same minimum: 3 bonuses are at
// RANK_8 and RANK_9, 10 at RANK_18 and RANK_19, 25 at RANK_30 and RANK_31.
const AchievementKind FinishXConsecutiveGamesWithYMinBonusClaimedAchievement{
    .type = "FINISH_X_CONSECUTIVE_GAMES_WITH_MIN_Y_BONUS_CLAIMED_ACHIEVEMENT_TYPE",
    .lane = FOURTH,
    .evaluator = inConsecutiveGames(of(&Game::totalBonusEarnedInGame)),
    .text = english("Collect minimum {minimum} Bonuses in every game for {target} consecutive games!"),
    .tiers = {{1, ACHIEVEMENT_FOURTH_LANE_RANK_9, 10, 3},
              {3, ACHIEVEMENT_FOURTH_LANE_RANK_19, 10, 10},
              {5, ACHIEVEMENT_FOURTH_LANE_RANK_31, 10, 25}},
};

// The minimum is a length and is worded through {minimumLength}, while {target} stays a plain
// number of games.
const AchievementKind FinishXGamesWithYMinMoustacheLengthAchievement{
    .type = "FINISH_X_GAMES_WITH_MIN_Y_MOUSTACHE_LENGTH_ACHIEVEMENT_TYPE",
    .lane = FIRST,
    .evaluator = inSeveralGames(of(&Game::moustacheLength)),
    .text = english("Grow the Moustache length to {minimumLength} per game in {target} games over lifetime!"),
    .tiers = {{3, ACHIEVEMENT_FIRST_LANE_RANK_16, 25, 150}, {5, ACHIEVEMENT_FIRST_LANE_RANK_22, 25, 300}},
};

// The harder tier asks for a shorter streak: 10 games of 100 for tier 2, but 5 games of 300 for
// tier 5.
const AchievementKind FinishXConsecutiveGamesWithYMoustacheLengthAchievement{
    .type = "FINISH_X_CONSECUTIVE_GAMES_WITH_MIN_Y_MOUSTACHE_LENGTH_ACHIEVEMENT_TYPE",
    .lane = FIRST,
    .evaluator = inConsecutiveGames(of(&Game::moustacheLength)),
    .text = english("Grow the Moustache to a length of {minimumLength} in every game for {target} consecutive games!"),
    .tiers = {{2, ACHIEVEMENT_FIRST_LANE_RANK_12, 10, 100}, {5, ACHIEVEMENT_FIRST_LANE_RANK_25, 5, 300}},
};

} // namespace

// To bring a kind into the game, list it here and take it off the list below. The order also
// decides the order in which goals completed by the same game are returned.
std::vector<const AchievementKind*> registeredAchievementKinds()
{
    // The pointers are never null and stay valid until the program ends; only the vector is new on
    // each call.
    return {
        &AidsUsedInGameAchievement,
        &AidsUsedOverallLifetimeAchievement,
        &BonusCollectedOverallLifetimeAchievement,
        &CurrencyCollectedInGameAchievement,
        &CurrencyCollectedOverallLifetimeAchievement,
        &FinishXConsecutiveGamesWithYMinScoreAchievement,
        &FinishXGamesWithYMinScoreAchievement,
        &GridsClearedOverallLifetimeAchievement,
        &MoustacheLengthOverallLifetimeAchievement,
        &ScoreReachedInGameAchievement,
        &TradeDiamondsForAidsOverallLifetimeAchievement,
    };
}

// AchievementManager does not read this list. The ranks of these tiers are already distinct from
// those in the game, so a kind can move up without a clash in its lane.
std::vector<const AchievementKind*> unregisteredAchievementKinds()
{
    return {
        &CollectXBonusWithoutBreakInGameAchievement,
        &MoustacheLengthInGameAchievement,
        &FullMoustacheLengthInGameAchievement,
        &ScoreXWithoutAidsInGameAchievement,
        &StartGameWithMaxAllowedAidsAchievement,
        &LevelReachedInGameAchievement,
        &ParticularBonusCollectedOverallLifetimeAchievement,
        &FinishXGamesWithYMinScoreWithoutAidsAchievement,
        &FinishXConsecutiveGamesWithYMinScoreWithoutAidsAchievement,
        &FinishXGamesWithYMinBonusClaimedAchievement,
        &FinishXConsecutiveGamesWithYMinBonusClaimedAchievement,
        &FinishXGamesWithYMinMoustacheLengthAchievement,
        &FinishXConsecutiveGamesWithYMoustacheLengthAchievement,
    };
}

} // namespace bristlow
