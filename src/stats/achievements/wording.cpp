/*
 * Turns a localization key or an English pattern into a function that words the goal of a given
 * tier. The key or pattern is stored when the function is built; the text itself is looked up and
 * filled in at each call. Lengths arrive in centimetres and pass through metresText.
 */
#include "stats/achievements/wording.h"

#include "economy/aids/power_up_names.h"
#include "economy/bonuses/bonus_names.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/text/text_util.h"
#include "foundation/util/number_text.h"

#include <fmt/format.h>

namespace bristlow::wording {

namespace {

std::string textOf(std::string_view key, const LocalizationManager::Replacements& replacements = {})
{
    return LocalizationManager::getLocalizedTextWrappedInCorrectFont(key, replacements);
}

/// The unit stays small among capitals.
std::string lengthText(int centimetres, std::string_view unit)
{
    // Only the unit is put in lower case; the number is joined to it without a space.
    return metresText(centimetres) + TextUtil::getLowerCaseText(unit);
}

} // namespace

Wording localized(std::string key)
{
    return [key = std::move(key)](const AchievementTier& tier) { return textOf(key, {std::to_string(tier.target)}); };
}

Wording localizedByCount(std::string key)
{
    return [key = std::move(key)](const AchievementTier& tier) {
        // Key "k" becomes "k.singular" for a target of 1 and "k.multiple" for 5, but also for 0.
        return textOf(key + (tier.target == 1 ? ".singular" : ".multiple"), {std::to_string(tier.target)});
    };
}

Wording localizedInMetres(std::string key)
{
    return [key = std::move(key)](const AchievementTier& tier) {
        return textOf(key, {lengthText(tier.target, textOf("unit.m"))});
    };
}

Wording localizedWithMinimum(std::string key)
{
    return [key = std::move(key)](const AchievementTier& tier) {
        return textOf(key, {std::to_string(tier.minimum), std::to_string(tier.target)});
    };
}

Wording english(std::string pattern)
{
    return [pattern = std::move(pattern)](const AchievementTier& tier) {
        // The pattern is known only at run time, so a malformed one or an unknown name makes fmt
        // throw here instead of failing to compile. Names that a pattern leaves out do no harm.
        // For a target of 250, {target} gives 250 and {targetLength} gives 2.5m, with a fixed "m"
        // that is not localized.
        return fmt::format(fmt::runtime(pattern), fmt::arg("target", tier.target), fmt::arg("minimum", tier.minimum),
                           fmt::arg("targetLength", lengthText(tier.target, "m")),
                           fmt::arg("minimumLength", lengthText(tier.minimum, "m")));
    };
}

std::string startWithAidsText(const AchievementTier& tier)
{
    return fmt::format("Start a game with {} units of {} Aid!", tier.target, getPowerUpName(tier.powerUpType));
}

std::string collectBonusText(const AchievementTier& tier)
{
    return fmt::format("Collect {} {} over lifetime!", tier.target, getBonusNameForType(tier.bonusType));
}

std::string metresText(int centimetres)
{
    // A float, so that the division keeps the fraction: as integers, 25 / 100 would be 0.
    constexpr float CENTIMETRES_PER_METRE = 100;
    return floatText(static_cast<float>(centimetres) / CENTIMETRES_PER_METRE);
}

} // namespace bristlow::wording
