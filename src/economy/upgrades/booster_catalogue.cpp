/*
 * Describes the boosters as data: for each its ladder of steps, the stem of its text keys and the
 * function that turns a step's quantity into words. The small wording helpers are combined into
 * those functions, and most of them pass the quantity through an effect from BoosterEffects first.
 * Boosters that exist once per aid come from templates, which differ only in the aid. The list is
 * built on first use and then shared by all callers. Ids and the order of steps carry meaning,
 * since purchases are saved by id and ranks follow from position.
 */
#include "economy/upgrades/booster_catalogue.h"

#include "economy/upgrades/booster_effects.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/text/text_util.h"

namespace bristlow {
namespace {

using enum BOOSTER_TYPE;
using enum POWERUP_TYPE;
using namespace BoosterEffects;
using ValueText = BoosterDefinition::ValueText;
using Effect = int (*)(Quantity);

/// The rank of the default step.
constexpr int NOT_SOLD = 1;

// --- Ladders ---

struct Step {
    /// Saved, so it stays as it is even where it no longer matches the quantity.
    const char* idSuffix;
    // The unit depends on the booster: seconds, points, a factor or a percentage. Better steps are
    // found by comparing this number, not the text made from it.
    float quantity;
    // In diamonds. The first step of each ladder costs 0, as it is owned from the start.
    int price;
};

std::vector<Upgrade> ladder(const std::string& idPrefix, std::initializer_list<Step> steps)
{
    std::vector<Upgrade> upgrades;
    // The rank is the position, counted from 1 and read before the new step is added. A step
    // inserted in the middle raises the ranks after it, so a lastRankOnSale would then point at a
    // different step. Saved purchases are found by id and would not move.
    for (const Step& step : steps)
        upgrades.push_back(
            {idPrefix + step.idSuffix, step.quantity, step.price, static_cast<int>(upgrades.size()) + 1});
    return upgrades;
}

// The ids start with the enumerator's name: TIME_ADD_BOOST and the suffix "2_0" give
// "TIME_ADD_BOOST_UPGRADE_2_0". Renaming an enumerator therefore changes saved ids.
std::vector<Upgrade> ladder(BOOSTER_TYPE type, std::initializer_list<Step> steps)
{
    return ladder(EnumHelper::getEnumNameAsString(type) + "_UPGRADE_", steps);
}

// --- Wordings ---

std::string localized(std::string_view key, const LocalizationManager::Replacements& replacements = {})
{
    return LocalizationManager::getLocalizedTextWrappedInCorrectFont(key, replacements);
}

std::string number(int value)
{
    return TextUtil::getNumericTextWithCorrectFontTag(value);
}

// For boosters whose quantity is itself the value to show, so no effect function is involved.
std::string factor(float quantity)
{
    return TextUtil::getFloatNumericTextWithCorrectFontTag(quantity, 1) + "x";
}

// Shows what the step does and not its raw quantity: the effect turns the quantity into a whole
// number, which is then formatted.
ValueText count(Effect effect)
{
    return [effect](float quantity) { return number(effect(quantity)); };
}

ValueText seconds(Effect effect)
{
    return [effect](float quantity) { return number(effect(quantity)) + " " + localized("sec"); };
}

// Wraps another wording and keeps its own copy of it, so helpers can be nested:
// withPlus(seconds(getBoostTime)) gives the plus, the number and the localized unit.
ValueText withPlus(ValueText text)
{
    return [text = std::move(text)](float quantity) { return "+" + text(quantity); };
}

// Negative, 0 and 2 have phrases of their own. Any other result, such as 4, is put as a number
// into the general phrase.
std::string getFrequencyText(float quantity)
{
    const int frequency = getFrequencyForContinueGameOptionToBeShown(quantity);
    if (frequency < 0)
        return localized("boost.continue.frequency.current.value.random");
    if (frequency == 0)
        return localized("boost.continue.frequency.current.value.everyGame");
    if (frequency == 2)
        return localized("boost.continue.frequency.current.value.everyAltGame");
    return localized("boost.continue.frequency.current.value.everyNthGame", {number(frequency)});
}

// --- Boosters that stand alone ---

BoosterDefinition InitialBonusScoreBoost()
{
    // The five steps get ranks 1 to 5, and the worded value carries a plus because it is a bonus
    // on top of the score.
    return {
        .type = INITIAL_BONUS_SCORE_BOOST,
        .ladder =
            ladder(INITIAL_BONUS_SCORE_BOOST,
                   {{"DEFAULT_0", 0, 0}, {"100", 100, 5}, {"500", 500, 25}, {"1000", 1000, 100}, {"2500", 2500, 250}}),
        .keyStem = "boost.score.initial.",
        .value = withPlus(count(getInitialBonusScore)),
    };
}

// The suffixes write the factor with an underscore, 1_5_x for 1.5. They are only names: the
// quantity beside them is what counts.
BoosterDefinition ScoreMultiplierBoost()
{
    return {
        .type = SCORE_MULTIPLIER_BOOST,
        .ladder = ladder(SCORE_MULTIPLIER_BOOST, {{"DEFAULT_1", 1, 0},
                                                  {"1_5_x", 1.5, 25},
                                                  {"2_0_x", 2, 50},
                                                  {"2_5_x", 2.5, 100},
                                                  {"3_0_x", 3, 250},
                                                  {"4_0_x", 4, 500},
                                                  {"5_0_x", 5, 1000}}),
        .keyStem = "boost.score.multiplier.",
        .value = factor,
    };
}

// The prefix is written out because it differs from the enumerator's name, which would give
// DIAMONDS_MULTIPLIER_UPGRADE_ without BOOST. Switching to the other overload would change the ids
// and lose saved purchases.
BoosterDefinition DiamondMultiplierBoost()
{
    return {
        .type = DIAMONDS_MULTIPLIER,
        .ladder =
            ladder("DIAMONDS_MULTIPLIER_BOOST_UPGRADE_",
                   {{"DEFAULT_1", 1, 0}, {"2_0_x", 2, 100}, {"3_0_x", 3, 500}, {"4_0_x", 4, 1000}, {"5_0_x", 5, 2500}}),
        .keyStem = "boost.diamonds.multiplier.",
        .value = factor,
    };
}

/// Only the last step beats the default, so it is the only one offered to a new player.
BoosterDefinition DiamondsPerNumGridsBoost()
{
    // The default's quantity is 2, and 4, 3 and 2 are not below it. These steps stay in the ladder
    // for players who own them: someone using the step "4" is offered 3, then 2, then 1. Progress
    // is measured over the last step alone.
    return {
        .type = DIAMONDS_PER_NUM_GRIDS_BOOST,
        .ladder = ladder(DIAMONDS_PER_NUM_GRIDS_BOOST,
                         {{"DEFAULT_5", 2, 0}, {"4", 4, 5}, {"3", 3, 100}, {"2", 2, 1000}, {"1", 1, 2500}}),
        .lowerIsBetter = true,
        .keyStem = "boost.diamonds.frequency.",
        .value = [](float grids) { return number(static_cast<int>(grids)); },
    };
}

// Each step adds its seconds in place of the step before, not on top of it, since only one step is
// in use.
BoosterDefinition TimeAddBoost()
{
    return {
        .type = TIME_ADD_BOOST,
        .ladder = ladder(TIME_ADD_BOOST, {{"DEFAULT_0", 0, 0},
                                          {"2_0", 2, 5},
                                          {"5_0", 5, 50},
                                          {"7_0", 7, 100},
                                          {"10_0", 10, 250},
                                          {"15_0", 15, 500},
                                          {"25_0", 25, 1000}}),
        .keyStem = "boost.time.add.",
        .value = withPlus(seconds(getBoostTime)),
    };
}

// The quantity rises from 0 to 80 while the text shows the resulting cost. Steps are compared by
// quantity, so lowerIsBetter is not set.
BoosterDefinition ReduceCostContinueGameBoost()
{
    return {
        .type = REDUCE_COST_TO_CONTINUE_GAME_BOOST,
        .ladder = ladder(REDUCE_COST_TO_CONTINUE_GAME_BOOST,
                         {{"DEFAULT_0", 0, 0}, {"20", 20, 5}, {"40", 40, 50}, {"60", 60, 100}, {"80", 80, 250}}),
        .keyStem = "boost.continue.reduceCost.",
        .value = count(getInGameCurrencyCostToContinueGame),
        .hasValueText = true,
    };
}

BoosterDefinition MultipleContinueGameOptionBoost()
{
    return {
        .type = MULTIPLE_CONTINUE_GAME_OPTIONS_BOOST,
        .ladder = ladder(MULTIPLE_CONTINUE_GAME_OPTIONS_BOOST,
                         {{"DEFAULT_1", 1, 0}, {"2", 2, 50}, {"3", 3, 100}, {"4", 4, 250}, {"5", 5, 500}}),
        .keyStem = "boost.continue.multiple.",
        .value = count(getNumberOfTimesContinueGameOptionShouldBeShownInOneGame),
        .hasValueText = true,
    };
}

// The first two steps both have a quantity of 10, so the second is never offered and a new
// player's first purchase is 15 for 50 diamonds. Three steps count towards completion. The second
// keeps its place so that its id and the later ranks stay valid.
BoosterDefinition IncreaseTimeAddedInTimeAddAidBoost()
{
    return {
        .type = INCREASE_TIME_ADDED_IN_TIME_ADD_AID_BOOST,
        .ladder = ladder(INCREASE_TIME_ADDED_IN_TIME_ADD_AID_BOOST,
                         {{"DEFAULT_5", 10, 0}, {"10", 10, 5}, {"15", 15, 50}, {"20", 20, 100}, {"25", 25, 250}}),
        .keyStem = "boost.aids.increasePower.bonusTime.",
        .aid = TIME_ADD,
        .value = withPlus(seconds(getTimeToBeAdded)),
        .nextValue = seconds(getTimeToBeAdded),
    };
}

BoosterDefinition IncreaseSwipesInMultipleSwipeAidBoost()
{
    return {
        .type = INCREASE_SWIPES_IN_MULTIPLE_SWIPE_AID_BOOST,
        .ladder = ladder(INCREASE_SWIPES_IN_MULTIPLE_SWIPE_AID_BOOST,
                         {{"DEFAULT_2", 2, 0}, {"3", 3, 5}, {"4", 4, 25}, {"5", 5, 50}}),
        .keyStem = "boost.aids.increasePower.multiAttempt.",
        .aid = TWO_SWIPE,
        .value = count(getMaxNumOpportunites),
    };
}

// Fewer is better here, and lowerIsBetter is what puts the step on sale: without it 1 would not
// beat 2 and the booster would have nothing to sell.
BoosterDefinition ReduceHintOptionsInHintAidBoost()
{
    return {
        .type = REDUCE_HINT_OPTIONS_IN_HINT_AID_BOOST,
        .ladder = ladder(REDUCE_HINT_OPTIONS_IN_HINT_AID_BOOST, {{"DEFAULT_2", 2, 0}, {"1", 1, 1000}}),
        .lowerIsBetter = true,
        .keyStem = "boost.aids.increasePower.hint.",
        .aid = TWO_HINT,
        .value = withPlus(count(getNumHints)),
    };
}

/// The continue offer does not go by it.
BoosterDefinition FrequencyOfContinueGameOptionBoost()
{
    // With only rank 1 on sale there is no next step, and isOnSale is false. Steps with a saved
    // receipt still come into use. The default quantity of -1 lies outside the range of the other
    // steps, which runs from 6 down to 0.
    return {
        .type = FREQUENCY_OF_CONTINUE_GAME_OPTION_BOOST,
        .ladder = ladder(FREQUENCY_OF_CONTINUE_GAME_OPTION_BOOST,
                         {{"DEFAULT_0", -1, 0}, {"6", 6, 5}, {"4", 4, 25}, {"2", 2, 50}, {"0", 0, 100}}),
        .lastRankOnSale = NOT_SOLD,
        .keyStem = "boost.continue.frequency.",
        .value = getFrequencyText,
    };
}

/// No game mode takes lives away.
BoosterDefinition LivesBoost()
{
    // Not sold either, and hasExplanation is off, so the explanation text comes back empty and no
    // key for it is looked up.
    return {
        .type = INCREASE_NUM_LIVES_PER_GAME_BOOST,
        .ladder = ladder(INCREASE_NUM_LIVES_PER_GAME_BOOST,
                         {{"DEFAULT_1", 1, 0}, {"2", 2, 50}, {"3", 3, 250}, {"4", 4, 1000}, {"5", 5, 2500}}),
        .lastRankOnSale = NOT_SOLD,
        .keyStem = "boost.lives.add.",
        .value = count(getNumLivesAtStartOFGame),
        .hasExplanation = false,
    };
}

// --- Boosters that every aid has ---

template <POWERUP_TYPE AID>
BoosterDefinition reduceCostOf()
{
    // The aid is a template argument, so the lambda below can use it without capturing anything.
    // One body serves the four aids, and only the type and the base cost differ.
    const BOOSTER_TYPE type = boostersOf(AID).reduceCost;
    return {
        .type = type,
        .ladder = ladder(type, {{"DEFAULT_0", 0, 0}, {"20", 20, 5}, {"40", 40, 50}, {"60", 60, 500}, {"80", 80, 1000}}),
        .keyStem = "boost.aids.reduceCost.",
        .aid = AID,
        .value = [](float percentOff) { return number(getEffectiveCost(getAidBaseCost(AID), percentOff)); },
        .hasValueText = true,
    };
}

/// A game starts with one unit of each aid at most, so no limit is ever reached.
template <POWERUP_TYPE AID>
BoosterDefinition increaseLimitOf()
{
    // The seven steps are kept although only rank 1 is on sale: a receipt for a higher step can
    // only be matched while that step is in the ladder.
    const BOOSTER_TYPE type = boostersOf(AID).increaseLimit;
    return {
        .type = type,
        .ladder = ladder(type, {{"DEFAULT_1", 1, 0},
                                {"2", 2, 5},
                                {"3", 3, 10},
                                {"4", 4, 25},
                                {"5", 5, 50},
                                {"7", 7, 100},
                                {"10", 10, 250}}),
        .lastRankOnSale = NOT_SOLD,
        .keyStem = "boost.aids.increaseLimit.",
        .aid = AID,
        .value = count(getEffectiveMaxUseCountInOneGame),
    };
}

/// For the same reason, only the first free unit is of any use.
template <POWERUP_TYPE AID>
BoosterDefinition freeUnitsOf()
{
    // Rank 2 is the step "1" for 1000 diamonds; ranks 3 and 4 cannot be bought. Once it is owned
    // the booster stands at 100 percent, but as it is not on the top step its text says that the
    // next one is not available.
    const BOOSTER_TYPE type = boostersOf(AID).freeUnits;
    return {
        .type = type,
        .ladder = ladder(type, {{"DEFAULT_0", 0, 0}, {"1", 1, 1000}, {"2", 2, 2500}, {"3", 3, 5000}}),
        .lastRankOnSale = 2,
        .keyStem = "boost.aids.free.",
        .aid = AID,
        .value = count(getEffectiveSystemGivenPowerupsCountInOneGame),
    };
}

// Names for the instantiations, so that the catalogue below can call them just like the boosters
// that stand alone.
constexpr auto ReduceCostTimeFreezeAidBoost = reduceCostOf<TIME_FREEZE>;
constexpr auto ReduceCostTimeAddAidBoost = reduceCostOf<TIME_ADD>;
constexpr auto ReduceCostMultipleSwipeAidBoost = reduceCostOf<TWO_SWIPE>;
constexpr auto ReduceCostHintAidBoost = reduceCostOf<TWO_HINT>;

constexpr auto IncreaseLimitOfTimeFreezeAidBoost = increaseLimitOf<TIME_FREEZE>;
constexpr auto IncreaseLimitOfTimeAddAidBoost = increaseLimitOf<TIME_ADD>;
constexpr auto IncreaseLimitOfMultipleSwipeAidBoost = increaseLimitOf<TWO_SWIPE>;
constexpr auto IncreaseLimitOfHintAidBoost = increaseLimitOf<TWO_HINT>;

constexpr auto FreeUnitsOfTimeFreezeAidPerGameBoost = freeUnitsOf<TIME_FREEZE>;
constexpr auto FreeUnitsOfTimeAddAidPerGameBoost = freeUnitsOf<TIME_ADD>;
constexpr auto FreeUnitsOfMultipleSwipeAidPerGameBoost = freeUnitsOf<TWO_SWIPE>;
constexpr auto FreeUnitsOfHintAidPerGameBoost = freeUnitsOf<TWO_HINT>;

} // namespace

// The definitions are built on the first call and live until the program ends. BaseBooster depends
// on that, because it keeps a reference to its definition and a pointer into the ladder.
std::span<const BoosterDefinition> boosterCatalogue()
{
    // Constant, so the vector never grows and the addresses of its entries and their ladders stay
    // valid. A new booster has to be listed here to be part of the catalogue.
    static const std::vector<BoosterDefinition> CATALOGUE{
        InitialBonusScoreBoost(),
        ScoreMultiplierBoost(),
        DiamondMultiplierBoost(),
        DiamondsPerNumGridsBoost(),
        TimeAddBoost(),
        ReduceCostContinueGameBoost(),
        MultipleContinueGameOptionBoost(),
        IncreaseTimeAddedInTimeAddAidBoost(),
        IncreaseSwipesInMultipleSwipeAidBoost(),
        ReduceHintOptionsInHintAidBoost(),
        FrequencyOfContinueGameOptionBoost(),
        LivesBoost(),
        ReduceCostTimeFreezeAidBoost(),
        ReduceCostTimeAddAidBoost(),
        ReduceCostMultipleSwipeAidBoost(),
        ReduceCostHintAidBoost(),
        IncreaseLimitOfTimeFreezeAidBoost(),
        IncreaseLimitOfTimeAddAidBoost(),
        IncreaseLimitOfMultipleSwipeAidBoost(),
        IncreaseLimitOfHintAidBoost(),
        FreeUnitsOfTimeFreezeAidPerGameBoost(),
        FreeUnitsOfTimeAddAidPerGameBoost(),
        FreeUnitsOfMultipleSwipeAidPerGameBoost(),
        FreeUnitsOfHintAidPerGameBoost(),
    };
    return CATALOGUE;
}

} // namespace bristlow
