// The aid units that the player came by outside a game. Every change is saved at once.
#pragma once

#include "economy/api/powerup_type.h"
#include "stats/tally.h"

#include <string>

namespace bristlow {

class ShopStatistics {
public:
    Tally<POWERUP_TYPE> powerUpsBoughtWithInGameCurrency;
    Tally<POWERUP_TYPE> powerUpsEarnedThroughFreeGiftOrRewardedVideoAdRewards;

    static std::string getPowerUpsBoughtWithInGameCurrencySaveKey(POWERUP_TYPE item);
    static std::string getPowerUpsEarnedThroughFreeGiftRewardsSaveKey(POWERUP_TYPE item);
    static ShopStatistics retrieveStatistics();

    int totalPowerUpsTradedForInGameCurrency() const { return powerUpsBoughtWithInGameCurrency.total(); }
    void powerUpBoughtWithInGameCurrency(POWERUP_TYPE type, int count);
    void powerUpEarnedThroughGift(POWERUP_TYPE type, int count);

    /// Takes any list or map of (aid, count) pairs.
    template <class Counts>
    void powerUpEarnedThroughGift(const Counts& counts)
    {
        for (const auto& [type, count] : counts)
            powerUpEarnedThroughGift(type, count);
    }

private:
    void saveStatistics() const;
};

} // namespace bristlow
