// Every booster as a row of data: its ladder, which of its steps are sold, and how its numbers are worded.
#pragma once

#include "economy/api/booster_type.h"
#include "economy/api/powerup_type.h"
#include "economy/upgrades/upgrade.h"

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace bristlow {

struct BoosterDefinition {
    /// Words a step's quantity as rich text.
    using ValueText = std::function<std::string(float quantity)>;

    BOOSTER_TYPE type{};
    /// In rank order, the default step first.
    std::vector<Upgrade> ladder;
    bool lowerIsBetter = false;
    /// Steps above this rank would change nothing in play. They are not sold, but a save that holds one is honoured.
    int lastRankOnSale = std::numeric_limits<int>::max();

    /// Completed by "title", "current.key", "current.value", "explanation" and "nextUpgrade".
    std::string keyStem;
    /// Named in the title.
    std::optional<POWERUP_TYPE> aid;
    ValueText value;
    /// Where the next step is worded differently from the one in use.
    ValueText nextValue;
    /// The value in use goes into the "current.value" text, which gives its unit.
    bool hasValueText = false;
    bool hasExplanation = true;
};

std::span<const BoosterDefinition> boosterCatalogue();

} // namespace bristlow
