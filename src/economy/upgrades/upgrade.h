// One step of a booster's ladder.
#pragma once

#include <string>

namespace bristlow {

struct Upgrade {
    /// Part of the save file's keys.
    std::string upgradeId;
    /// A factor, a count, seconds or a percentage, depending on the booster.
    float relevantQuantity = 0;
    int costInGameCurrency = 0;
    /// 1 for the free step that every player starts on.
    int rank = 1;
};

} // namespace bristlow
