/*
 * Holds the table that groups boosters into categories, finds a category by type and works out how
 * far its boosters have been upgraded. The table is built once, on first use, and everything
 * handed out afterwards refers to it. The aids' four categories are made first, because the entry
 * for the aids' main screen needs all of their boosters together.
 */
#include "economy/booster_screens/booster_categories.h"

#include "economy/upgrades/booster_effects.h"
#include "economy/upgrades/booster_manager.h"
#include "foundation/resources/prefab_paths.h"

#include <stdexcept>

namespace bristlow {
namespace {

using enum BOOSTER_MAIN_SCREENS_TYPE;
using enum BOOSTER_TYPE;
using BoosterEffects::AidBoosters;
using Paths = PrefabPaths;

// The member pointer selects which of an aid's boosters to collect, so one function serves limits,
// costs and free units. The result has one entry for each aid, in the order of ALL_POWERUP_TYPES.
std::vector<BOOSTER_TYPE> forEveryAid(BOOSTER_TYPE AidBoosters::*kind)
{
    std::vector<BOOSTER_TYPE> boosters;
    boosters.reserve(ALL_POWERUP_TYPES.size());
    for (const POWERUP_TYPE aid : ALL_POWERUP_TYPES)
        boosters.push_back(BoosterEffects::boostersOf(aid).*kind);
    return boosters;
}

std::vector<BoosterCategory> makeCategories()
{
    const std::vector<BoosterCategory> ofTheAids{
        {BOOST_AIDS_UPGRADE_POWERS_SCREEN,
         Paths::BOOSTER_SCREEN_AIDS_POWERS_BOOST_PREFAB_PATH,
         "boost.aidsMainScreen.upgradeAid.title",
         "bolt",
         {INCREASE_TIME_ADDED_IN_TIME_ADD_AID_BOOST, REDUCE_HINT_OPTIONS_IN_HINT_AID_BOOST,
          INCREASE_SWIPES_IN_MULTIPLE_SWIPE_AID_BOOST}},
        {BOOST_AIDS_INCREASE_LIMIT_SCREEN, Paths::BOOSTER_SCREEN_AIDS_LIMIT_BOOST_PREFAB_PATH,
         "boost.aidsMainScreen.increaseLimits.title", "layers", forEveryAid(&AidBoosters::increaseLimit)},
        {BOOST_AIDS_REDUCE_COST_SCREEN, Paths::BOOSTER_SCREEN_AIDS_COST_BOOST_PREFAB_PATH,
         "boost.aidsMainScreen.reduceCost.title", "sell", forEveryAid(&AidBoosters::reduceCost)},
        {BOOST_AIDS_FREE_UNITS_SCREEN, Paths::BOOSTER_SCREEN_AIDS_FREE_BOOST_PREFAB_PATH,
         "boost.aidsMainScreen.free.title", "redeem", forEveryAid(&AidBoosters::freeUnits)},
    };
    // Joins 3 upgrade boosters and 4 each for limits, costs and free units, 15 in all. The main
    // aids category thus averages over every booster of its four subcategories, not over their
    // four averages.
    std::vector<BOOSTER_TYPE> allAidBoosters;
    for (const BoosterCategory& category : ofTheAids)
        allAidBoosters.insert(allAidBoosters.end(), category.boosters.begin(), category.boosters.end());

    std::vector<BoosterCategory> categories{
        {BOOST_LIVES,
         Paths::BOOSTER_SCREEN_LIVES_BOOST_PREFAB_PATH,
         "boostMainScreen.lives",
         "favorite",
         {INCREASE_NUM_LIVES_PER_GAME_BOOST}},
        {BOOST_SCORE,
         Paths::BOOSTER_SCREEN_SCORE_BOOST_PREFAB_PATH,
         "boostMainScreen.score",
         "star",
         {INITIAL_BONUS_SCORE_BOOST, SCORE_MULTIPLIER_BOOST}},
        {BOOST_DIAMONDS,
         Paths::BOOSTER_SCREEN_DIAMONDS_BOOST_PREFAB_PATH,
         "boostMainScreen.diamonds",
         "diamond",
         {DIAMONDS_MULTIPLIER, DIAMONDS_PER_NUM_GRIDS_BOOST}},
        {BOOST_CONTINUE_OPTION,
         Paths::BOOSTER_SCREEN_CONTINUE_BOOST_PREFAB_PATH,
         "boostMainScreen.continue",
         "replay",
         {REDUCE_COST_TO_CONTINUE_GAME_BOOST, MULTIPLE_CONTINUE_GAME_OPTIONS_BOOST,
          FREQUENCY_OF_CONTINUE_GAME_OPTION_BOOST}},
        {BOOST_TIME, Paths::BOOSTER_SCREEN_TIME_BOOST_PREFAB_PATH, "boostMainScreen.time", "timer", {TIME_ADD_BOOST}},
        {BOOST_AIDS_MAIN_SCREEN, Paths::BOOSTER_SCREEN_AIDS_BOOST_MAIN_SCREEN_PREFAB_PATH, "boostMainScreen.aids",
         "lightbulb", allAidBoosters},
    };
    // The four aid categories follow the six above, and callers of boosterCategories() see them in
    // this order.
    categories.insert(categories.end(), ofTheAids.begin(), ofTheAids.end());
    return categories;
}

} // namespace

std::optional<float> BoosterCategory::getPercentageCompleted() const
{
    float sum = 0;
    float count = 0;
    for (const BOOSTER_TYPE boosterType : boosters) {
        // Boosters that don't exist or aren't on sale count neither in the sum nor in the divisor.
        // With 100 and 50 on sale and a third one not, the result is 75.
        if (const BaseBooster* booster = BoosterManager::getBoosterForType(boosterType);
            booster && booster->isOnSale()) {
            sum += booster->getPercentageCompletedBoost();
            ++count;
        }
    }
    // The check also avoids dividing by zero when no booster counted.
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

std::span<const BoosterCategory> boosterCategories()
{
    // A local static is initialized on the first call, and only once even with several threads.
    // The vector isn't changed afterwards, so spans and references into it stay valid until the
    // program shuts down.
    static const std::vector<BoosterCategory> categories = makeCategories();
    return categories;
}

const BoosterCategory& boosterCategory(BOOSTER_MAIN_SCREENS_TYPE type)
{
    for (const BoosterCategory& category : boosterCategories())
        if (category.type == type)
            return category;
    // Each enumerator except NONE has an entry in makeCategories; a new one without an entry would
    // end up here as well.
    throw std::out_of_range("No such category of boosters");
}

} // namespace bristlow
