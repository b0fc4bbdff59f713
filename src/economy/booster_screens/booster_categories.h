// How the booster screens group the boosters.
#pragma once

#include "economy/api/booster_type.h"

#include <optional>
#include <span>
#include <vector>

namespace bristlow {

enum class BOOSTER_MAIN_SCREENS_TYPE {
    NONE = 0,
    BOOST_LIVES = 10,
    BOOST_SCORE = 20,
    BOOST_DIAMONDS = 30,
    BOOST_CONTINUE_OPTION = 40,
    BOOST_TIME = 50,
    /// A full screen of its own, which holds the four categories below.
    BOOST_AIDS_MAIN_SCREEN = 60,
    BOOST_AIDS_UPGRADE_POWERS_SCREEN = 70,
    BOOST_AIDS_INCREASE_LIMIT_SCREEN = 80,
    BOOST_AIDS_REDUCE_COST_SCREEN = 90,
    BOOST_AIDS_FREE_UNITS_SCREEN = 100,
};

struct BoosterCategory {
    BOOSTER_MAIN_SCREENS_TYPE type{};
    const char* prefabPath = "";
    /// Also the name of its button.
    const char* titleKey = "";
    const char* icon = "";
    std::vector<BOOSTER_TYPE> boosters;

    /// The average over the boosters on sale, from 0 to 100; nothing when none is.
    std::optional<float> getPercentageCompleted() const;
};

std::span<const BoosterCategory> boosterCategories();
/// Throws std::out_of_range for NONE.
const BoosterCategory& boosterCategory(BOOSTER_MAIN_SCREENS_TYPE type);

} // namespace bristlow
