// What the boosters' quantities mean in play. Each function defaults to the step in use; the booster screens
// pass the quantity of a step that is not bought yet.
#pragma once

#include "economy/api/booster_type.h"
#include "economy/api/powerup_type.h"

#include <optional>

namespace bristlow::BoosterEffects {

/// Nothing stands for "no such booster", and gives the feature's plain behaviour.
using Quantity = std::optional<float>;
Quantity inUse(BOOSTER_TYPE type);

// --- The game ---

int getInitialBonusScore(Quantity points = inUse(BOOSTER_TYPE::INITIAL_BONUS_SCORE_BOOST));
float getScoreMultiplier(Quantity factor = inUse(BOOSTER_TYPE::SCORE_MULTIPLIER_BOOST));
int getDiamondMultiplier(Quantity factor = inUse(BOOSTER_TYPE::DIAMONDS_MULTIPLIER));
/// Before the diamond multiplier.
int getDiamondsForGridsCleared(int grids, Quantity gridsPerDiamond = inUse(BOOSTER_TYPE::DIAMONDS_PER_NUM_GRIDS_BOOST));
/// Seconds added to every grid.
int getBoostTime(Quantity seconds = inUse(BOOSTER_TYPE::TIME_ADD_BOOST));
int getNumLivesAtStartOFGame(Quantity lives = inUse(BOOSTER_TYPE::INCREASE_NUM_LIVES_PER_GAME_BOOST));

// --- Prices ---

/// The discount is rounded down.
int getEffectiveCost(int actualCost, Quantity percentOff);
/// One unit in the shop, before any discount.
int getAidBaseCost(POWERUP_TYPE aid);

// --- The aids ---

/// The three boosters that every aid has.
struct AidBoosters {
    BOOSTER_TYPE reduceCost;
    BOOSTER_TYPE increaseLimit;
    BOOSTER_TYPE freeUnits;
};
AidBoosters boostersOf(POWERUP_TYPE aid);

inline constexpr int DEFAULT_MAX_COUNT = 4;
int getEffectiveMaxUseCountInOneGame(Quantity uses);
int getEffectiveSystemGivenPowerupsCountInOneGame(Quantity units);
int getTimeToBeAdded(Quantity seconds = inUse(BOOSTER_TYPE::INCREASE_TIME_ADDED_IN_TIME_ADD_AID_BOOST));
int getMaxNumOpportunites(Quantity swipes = inUse(BOOSTER_TYPE::INCREASE_SWIPES_IN_MULTIPLE_SWIPE_AID_BOOST));
int getNumHints(Quantity lines = inUse(BOOSTER_TYPE::REDUCE_HINT_OPTIONS_IN_HINT_AID_BOOST));

// --- Continuing a lost game ---

inline constexpr int IN_GAME_CURRENCY_ACTUAL_COST_TO_CONTINUE_GAME = 30;
int getInGameCurrencyCostToContinueGame(Quantity percentOff = inUse(BOOSTER_TYPE::REDUCE_COST_TO_CONTINUE_GAME_BOOST));
int getNumberOfTimesContinueGameOptionShouldBeShownInOneGame(
    Quantity offers = inUse(BOOSTER_TYPE::MULTIPLE_CONTINUE_GAME_OPTIONS_BOOST));
/// Every so many games; 0 for every game and -1 for now and then. Only ever displayed.
int getFrequencyForContinueGameOptionToBeShown(Quantity games);

} // namespace bristlow::BoosterEffects
