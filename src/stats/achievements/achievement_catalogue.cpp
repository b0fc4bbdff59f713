#include "stats/achievements/achievement_catalogue.h"

#include "session/api/moustache_length.h"
#include "stats/achievements/evaluators.h"
#include "stats/achievements/wording.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"

#include <algorithm>

namespace bristlow {

namespace {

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
    return [query](const Source& source, const AchievementTier& /*tier*/) {
        return static_cast<double>((source.*query)());
    };
}

int scoreIn32Bits(const Game& game, const AchievementTier& /*tier*/)
{
    return static_cast<int>(game.totalScore());
}

int firstQualifyingChain(const Game& game, const AchievementTier& tier)
{
    const auto& chains = game.scoreChainsWithoutUsingPowerUp;
    const auto chain = std::ranges::find_if(chains, [&](int score) { return score >= tier.minimum; });
    return chain == chains.end() ? 0 : *chain;
}

int aidsAtStart(const Game& game, const AchievementTier& tier)
{
    return game.powerUpsCountAtStartOfGame[tier.powerUpType];
}

int mostAidsAtStart(const Summary& lifetime, const AchievementTier& tier)
{
    return lifetime.highestPowerUpsCountAtStartOfGame()[tier.powerUpType];
}

int bonusesOfOneType(const Summary& lifetime, const AchievementTier& tier)
{
    return lifetime.numTimesBonusEarned()[tier.bonusType];
}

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
    .tiers = {{1, 4001, 1}, {2, 4010, 5}, {3, 4045, 10}, {4, 4155, 25}, {5, 4225, 50}},
};

const AchievementKind AidsUsedOverallLifetimeAchievement{
    .type = "AIDS_USED_OVERALL_LIFETIME_ACHIEVEMENT_TYPE",
    .lane = FOURTH,
    .evaluator = overLifetime(of(&Summary::totalPowerUpsUsed)),
    .text = localized("achievement.AidsUsedOverallLifetimeAchievement"),
    .tiers = {{1, 4050, 25}, {3, 4210, 100}, {5, 4320, 500}, {6, 4330, 1000}},
};

const AchievementKind BonusCollectedOverallLifetimeAchievement{
    .type = "BONUS_CLAIMED_OVERALL_LIFETIME_ACHIEVEMENT_TYPE",
    .lane = FOURTH,
    .evaluator = overLifetime(of(&Summary::totalTimesBonusEarned)),
    .text = localized("achievement.BonusCollectedOverallLifetimeAchievement"),
    .tiers = {{1, 4030, 25}, {2, 4060, 50}, {3, 4110, 100}, {5, 4240, 500}, {6, 4310, 1000}},
};

const AchievementKind CurrencyCollectedInGameAchievement{
    .type = "CURRENCY_COLLECTED_IN_ONE_GAME_ACHIEVEMENT_TYPE",
    .lane = THIRD,
    .evaluator = inOneGame(of(&Game::inGameCurrencyCollected), of(&Summary::highestInGameCurrencyCollected)),
    .text = localizedByCount("achievement.CurrencyCollectedInGameAchievement"),
    .tiers = {{1, 3001, 1}, {2, 3010, 5}, {3, 3040, 25}, {4, 3090, 50}, {5, 3190, 100}, {6, 3220, 250}},
};

const AchievementKind CurrencyCollectedOverallLifetimeAchievement{
    .type = "CURRENCY_COLLECTED_OVERALL_LIFETIME_ACHIEVEMENT_TYPE",
    .lane = THIRD,
    .evaluator = overLifetime(of(&Summary::totalInGameCurrencyCollected)),
    .text = localized("achievement.CurrencyCollectedOverallLifetimeAchievement"),
    .tiers = {{2, 3080, 100}, {4, 3140, 500}, {5, 3170, 1000}, {6, 3200, 5000}},
};

const AchievementKind FinishXConsecutiveGamesWithYMinScoreAchievement{
    .type = "FINISH_X_CONSECUTIVE_GAMES_WITH_MIN_Y_SCORE_ACHIEVEMENT_TYPE",
    .lane = SECOND,
    .evaluator = inConsecutiveGames(scoreIn32Bits),
    .text = localizedWithMinimum("achievement.FinishXConsecutiveGamesWithYMinScoreAchievement"),
    .tiers = {{1, 2050, 10, 1000}, {3, 2160, 10, 5000}, {5, 2260, 10, 10000}},
};

const AchievementKind FinishXGamesWithYMinScoreAchievement{
    .type = "FINISH_X_GAMES_WITH_MIN_Y_SCORE_ACHIEVEMENT_TYPE",
    .lane = SECOND,
    .evaluator = inSeveralGames(scoreIn32Bits),
    .text = localizedWithMinimum("achievement.FinishXGamesWithYMinScoreAchievement"),
    .tiers = {{3, 2150, 25, 5000}, {5, 2250, 25, 10000}, {6, 2290, 25, 25000}},
};

const AchievementKind GridsClearedOverallLifetimeAchievement{
    .type = "GRIDS_CLEARED_OVERALL_LIFETIME_ACHIEVEMENT_TYPE",
    .lane = THIRD,
    .evaluator = overLifetime(of(&Summary::totalNumGridsCleared)),
    .text = localized("achievement.GridsClearedOverallLifetimeAchievement"),
    .tiers = {{1, 3030, 100}, {2, 3060, 250}, {3, 3110, 500}, {4, 3130, 1000}, {5, 3160, 2500}, {6, 3180, 5000}},
};

const AchievementKind MoustacheLengthOverallLifetimeAchievement{
    .type = "MOUSTACHE_LENGTH_OVERALL_LIFETIME_ACHIEVEMENT_TYPE",
    .lane = FIRST,
    .evaluator = overLifetime(of(&Summary::totalMoustacheLength), Shown::IN_METRES),
    .text = localizedInMetres("achievement.MoustacheLengthOverallLifetimeAchievement"),
    .tiers = {{1, 1040, 1000}, {2, 1080, 5000}, {3, 1130, 10000}, {4, 1220, 50000}},
};

const AchievementKind ScoreReachedInGameAchievement{
    .type = "SCORE_REACHED_IN_ONE_GAME_ACHIEVEMENT_TYPE",
    .lane = SECOND,
    .evaluator = inOneGame(of(&Game::totalScore), of(&Summary::highestScore)),
    .text = localized("achievement.ScoreReachedInGameAchievement"),
    .tiers = {{1, 2001, 100}, {2, 2010, 1000}, {3, 2030, 5000}, {4, 2120, 10000}, {5, 2280, 25000}, {6, 2310, 50000}},
};

const AchievementKind TradeDiamondsForAidsOverallLifetimeAchievement{
    .type = "TRADE_DIAMONDS_FOR_AIDS_OVERALL_LIFETIME_ACHIEVEMENT_TYPE",
    .lane = THIRD,
    .evaluator = overLifetime(aidsBought),
    .text = localizedByCount("achievement.TradeDiamondsForAidsOverallLifetimeAchievement"),
    .tiers = {{1, 3020, 1}, {3, 3120, 50}, {4, 3150, 100}, {5, 3210, 500}},
    .idFormat = "TRADE_DIAMONDS_FOR_AIDS_LIFETIME_ACHIEVEMENT_{}",
};

// --- The kinds in reserve. ---

const AchievementKind CollectXBonusWithoutBreakInGameAchievement{
    .type = "COLLECT_X_BONUS_WITHOUT_BREAK_IN_ONE_GAME_ACHIEVEMENT_TYPE",
    .lane = FOURTH,
    .evaluator = inOneGame(of(&Game::highestNumBonusClaimedWithoutMissingAnyBonus),
                           of(&Summary::highestNumBonusClaimedWithoutMissingAnyBonus)),
    .text = english("Collect {target} Bonuses in a row without losing any opportunity in between in a single game!"),
    .tiers = {{1, 4020, 3}, {2, 4040, 5}, {4, 4220, 10}, {6, 4280, 25}},
};

const AchievementKind MoustacheLengthInGameAchievement{
    .type = "MOUSTACHE_LENGTH_IN_ONE_GAME_ACHIEVEMENT_TYPE",
    .lane = FIRST,
    .evaluator = inOneGame(of(&Game::moustacheLength), of(&Summary::highestMoustacheLength)),
    .text = english("Grow the Moustache to a length of {targetLength} in a single game!"),
    .tiers = {{1, 1010, 25}, {3, 1050, 100}, {5, 1170, 300}, {6, 1230, 450}},
};

const AchievementKind FullMoustacheLengthInGameAchievement{
    .type = "FULL_MOUSTACHE_LENGTH_IN_ONE_GAME_ACHIEVEMENT_TYPE",
    .lane = FIRST,
    .evaluator = inOneGame(of(&Game::moustacheLength), of(&Summary::highestMoustacheLength)),
    .text = english("Grow the Moustache to its Full Length of {targetLength} in a single game!"),
    .tiers = {{1, 1250, static_cast<int>(MAX_MOUSTACHE_LENGTH)}},
    .idFormat = "FULL_MOUSTACHE_LENGTH_IN_ONE_GAME_ACHIEVEMENT",
};

const AchievementKind ScoreXWithoutAidsInGameAchievement{
    .type = "SCORE_MIN_X_WITHOUT_AIDS_IN_ONE_GAME_ACHIEVEMENT_TYPE",
    .lane = SECOND,
    .evaluator = inOneGame(of(&Game::highestScoreWithoutUsingPowerUp), of(&Summary::highestScoreWithoutUsingPowerUp)),
    .text = english("Score {target} without using any Aid in a single game!"),
    .tiers = {{1, 2020, 1000}, {3, 2130, 5000}, {5, 2230, 10000}},
};

const AchievementKind StartGameWithMaxAllowedAidsAchievement{
    .type = "START_GAME_WITH_MAX_ALLOWED_AIDS_ACHIEVEMENT_TYPE",
    .lane = FOURTH,
    .evaluator = inOneGame(aidsAtStart, mostAidsAtStart),
    .text = startWithAidsText,
};

const AchievementKind LevelReachedInGameAchievement{
    .type = "LEVEL_REACHED_IN_ONE_GAME_ACHIEVEMENT_TYPE",
    .lane = FIRST,
    .evaluator = levelReached(),
};

const AchievementKind ParticularBonusCollectedOverallLifetimeAchievement{
    .type = "PARTICULAR_BONUS_CLAIMED_OVERALL_LIFETIME_ACHIEVEMENT_TYPE",
    .lane = FOURTH,
    .evaluator = overLifetime(bonusesOfOneType),
    .text = collectBonusText,
    .tiers = {{1, 4370, 100, 0, TIME_FREEZE_POWERUP_ADD_BONUS},
              {2, 4380, 100, 0, TIME_ADD_POWERUP_ADD_BONUS},
              {3, 4390, 100, 0, TWO_CHANCES_POWERUP_ADD_BONUS},
              {4, 4350, 100, 0, TWO_CHANCES_POWERUP_ADD_BONUS},
              {5, 4360, 100, 0, SCORE_MULTIPLY_BONUS},
              {6, 4340, 100, 0, IN_GAME_CURRENCY_ADD_BONUS}},
};

const AchievementKind FinishXGamesWithYMinScoreWithoutAidsAchievement{
    .type = "FINISH_X_GAMES_WITH_MIN_Y_SCORE_WITHOUT_AIDS_ACHIEVEMENT_TYPE",
    .lane = SECOND,
    .evaluator = inSeveralGames(firstQualifyingChain),
    .text = english("Score minimum {minimum} without using any Aid per game in {target} games over lifetime"),
    .tiers = {{1, 2070, 25, 1000}, {3, 2140, 25, 5000}, {5, 2270, 25, 10000}},
};

const AchievementKind FinishXConsecutiveGamesWithYMinScoreWithoutAidsAchievement{
    .type = "FINISH_X_CONSECUTIVE_GAMES_WITH_MIN_Y_SCORE_WITHOUT_AIDS_ACHIEVEMENT_TYPE",
    .lane = SECOND,
    .evaluator = inConsecutiveGames(firstQualifyingChain),
    .text = localizedWithMinimum("achievement.FinishXConsecutiveGamesWithYMinScoreWithoutAidsAchievement"),
    .tiers = {{1, 2080, 15, 1000}, {2, 2090, 15, 2500}, {3, 2170, 10, 5000}},
};

const AchievementKind FinishXGamesWithYMinBonusClaimedAchievement{
    .type = "FINISH_X_GAMES_WITH_MIN_Y_BONUS_CLAIMED_ACHIEVEMENT_TYPE",
    .lane = FOURTH,
    .evaluator = inSeveralGames(of(&Game::totalBonusEarnedInGame)),
    .text = english("Collect minimum {minimum} Bonuses per game in {target} games over lifetime"),
    .tiers = {{1, 4070, 25, 3}, {2, 4090, 25, 5}, {3, 4170, 25, 10}, {4, 4250, 25, 15}, {5, 4290, 25, 25}},
};

const AchievementKind FinishXConsecutiveGamesWithYMinBonusClaimedAchievement{
    .type = "FINISH_X_CONSECUTIVE_GAMES_WITH_MIN_Y_BONUS_CLAIMED_ACHIEVEMENT_TYPE",
    .lane = FOURTH,
    .evaluator = inConsecutiveGames(of(&Game::totalBonusEarnedInGame)),
    .text = english("Collect minimum {minimum} Bonuses in every game for {target} consecutive games!"),
    .tiers = {{1, 4080, 10, 3}, {3, 4180, 10, 10}, {5, 4300, 10, 25}},
};

const AchievementKind FinishXGamesWithYMinMoustacheLengthAchievement{
    .type = "FINISH_X_GAMES_WITH_MIN_Y_MOUSTACHE_LENGTH_ACHIEVEMENT_TYPE",
    .lane = FIRST,
    .evaluator = inSeveralGames(of(&Game::moustacheLength)),
    .text = english("Grow the Moustache length to {minimumLength} per game in {target} games over lifetime!"),
    .tiers = {{3, 1150, 25, 150}, {5, 1210, 25, 300}},
};

const AchievementKind FinishXConsecutiveGamesWithYMoustacheLengthAchievement{
    .type = "FINISH_X_CONSECUTIVE_GAMES_WITH_MIN_Y_MOUSTACHE_LENGTH_ACHIEVEMENT_TYPE",
    .lane = FIRST,
    .evaluator = inConsecutiveGames(of(&Game::moustacheLength)),
    .text = english("Grow the Moustache to a length of {minimumLength} in every game for {target} consecutive games!"),
    .tiers = {{2, 1110, 10, 100}, {5, 1240, 5, 300}},
};

} // namespace

std::vector<const AchievementKind*> registeredAchievementKinds()
{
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
