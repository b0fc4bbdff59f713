/*
 * Turns a booster's optional quantity into the number that the game or a shop screen works with.
 * Most functions pass through positiveOr, which drops the fraction and falls back to the feature's
 * plain value, while prices are built on getEffectiveCost. The quantity arrives as a parameter, so
 * the same arithmetic serves the step in use, which inUse fetches from BoosterManager, and a step
 * that is only being previewed.
 */
#include "economy/upgrades/booster_effects.h"

#include "economy/upgrades/booster_manager.h"

#include <stdexcept>

namespace bristlow::BoosterEffects {
namespace {

constexpr int TIME_FREEZE_POWER_UP_SHOP_ITEM_BASE_COST = 20;
constexpr int TIME_ADD_POWER_UP_SHOP_ITEM_BASE_COST = 10;
constexpr int TWO_HINTS_POWER_UP_SHOP_ITEM_BASE_COST = 10;
constexpr int TWO_CHANCES_POWER_UP_SHOP_ITEM_BASE_COST = 10;

// An empty quantity compares as less than 1, so it is never dereferenced. With a fallback of 2,
// nothing and 0.9 both give 2, while 3.7 gives 3.
int positiveOr(int fallback, Quantity quantity)
{
    return quantity >= 1 ? static_cast<int>(*quantity) : fallback;
}

} // namespace

Quantity inUse(BOOSTER_TYPE type)
{
    return BoosterManager::getRelevantQuantityValueFromCurrentUpgradeInUseForBoosterType(type);
}

int getInitialBonusScore(Quantity points)
{
    return positiveOr(0, points);
}

float getScoreMultiplier(Quantity factor)
{
    // Keeps the fraction, unlike the diamond multiplier: 1.5 stays 1.5. A factor below 1 is raised
    // to 1, so it cannot shrink the score.
    return std::max(factor.value_or(1), 1.f);
}

int getDiamondMultiplier(Quantity factor)
{
    return positiveOr(1, factor);
}

int getDiamondsForGridsCleared(int grids, Quantity gridsPerDiamond)
{
    // The comparison is false for an empty quantity as well as for 0, which guards both the
    // dereference and the division. At 3 grids per diamond, 7 grids give 2.
    return gridsPerDiamond > 0 ? static_cast<int>(static_cast<float>(grids) / *gridsPerDiamond) : 0;
}

int getBoostTime(Quantity seconds)
{
    return positiveOr(0, seconds);
}

int getNumLivesAtStartOFGame(Quantity lives)
{
    return positiveOr(1, lives);
}

int getEffectiveCost(int actualCost, Quantity percentOff)
{
    // Multiplies before dividing, because a percentage below 100 divided first would become 0 in
    // whole numbers. For a cost of 30 at 25 percent off, 750 / 100 gives a discount of 7 and a
    // price of 23.
    return actualCost - actualCost * positiveOr(0, percentOff) / 100;
}

int getAidBaseCost(POWERUP_TYPE aid)
{
    switch (aid) {
    case POWERUP_TYPE::TIME_FREEZE: return TIME_FREEZE_POWER_UP_SHOP_ITEM_BASE_COST;
    case POWERUP_TYPE::TIME_ADD: return TIME_ADD_POWER_UP_SHOP_ITEM_BASE_COST;
    case POWERUP_TYPE::TWO_HINT: return TWO_HINTS_POWER_UP_SHOP_ITEM_BASE_COST;
    case POWERUP_TYPE::TWO_SWIPE: return TWO_CHANCES_POWER_UP_SHOP_ITEM_BASE_COST;
    }
    throw std::invalid_argument("Unknown aid");
}

AidBoosters boostersOf(POWERUP_TYPE aid)
{
    using enum BOOSTER_TYPE;
    switch (aid) {
    case POWERUP_TYPE::TIME_FREEZE:
        // The values fill AidBoosters by position: cost, limit, free units. All three share one
        // type, so a swapped pair would still compile.
        return {REDUCE_COST_OF_TIME_FREEZE_AID_BOOST, INCREASE_LIMIT_OF_TIME_FREEZE_AID_BOOST,
                FREE_UNITS_OF_TIME_FREEZE_AID_PER_GAME_BOOST};
    case POWERUP_TYPE::TIME_ADD:
        return {REDUCE_COST_OF_TIME_ADD_AID_BOOST, INCREASE_LIMIT_OF_TIME_ADD_AID_BOOST,
                FREE_UNITS_OF_TIME_ADD_AID_PER_GAME_BOOST};
    case POWERUP_TYPE::TWO_HINT:
        return {REDUCE_COST_OF_HINT_AID_BOOST, INCREASE_LIMIT_OF_HINT_AID_BOOST, FREE_UNITS_OF_HINT_AID_PER_GAME_BOOST};
    case POWERUP_TYPE::TWO_SWIPE:
        return {REDUCE_COST_OF_MULTIPLE_SWIPE_AID_BOOST, INCREASE_LIMIT_OF_MULTIPLE_SWIPE_AID_BOOST,
                FREE_UNITS_OF_MULTIPLE_SWIPE_AID_PER_GAME_BOOST};
    }
    throw std::invalid_argument("Unknown aid");
}

int getEffectiveMaxUseCountInOneGame(Quantity uses)
{
    // No quantity and a small one differ here: nothing gives DEFAULT_MAX_COUNT, but a quantity
    // below 1 gives 0 uses.
    return uses ? positiveOr(0, uses) : DEFAULT_MAX_COUNT;
}

int getEffectiveSystemGivenPowerupsCountInOneGame(Quantity units)
{
    return positiveOr(0, units);
}

int getTimeToBeAdded(Quantity seconds)
{
    return positiveOr(0, seconds);
}

int getMaxNumOpportunites(Quantity swipes)
{
    return positiveOr(2, swipes);
}

int getNumHints(Quantity lines)
{
    return positiveOr(2, lines);
}

int getInGameCurrencyCostToContinueGame(Quantity percentOff)
{
    return getEffectiveCost(IN_GAME_CURRENCY_ACTUAL_COST_TO_CONTINUE_GAME, percentOff);
}

int getNumberOfTimesContinueGameOptionShouldBeShownInOneGame(Quantity offers)
{
    return positiveOr(1, offers);
}

int getFrequencyForContinueGameOptionToBeShown(Quantity games)
{
    // Bypasses positiveOr because 0 has a meaning of its own here and must not turn into the
    // fallback.
    return static_cast<int>(games.value_or(-1));
}

} // namespace bristlow::BoosterEffects
