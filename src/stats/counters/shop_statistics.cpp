/*
 * Keeps two tallies of aid units, bought and gifted, with one player prefs entry for each aid in
 * each tally. Retrieving reads them all; each purchase or gift changes a tally in memory and then
 * saves both tallies. The two key functions serve reading and writing alike, which keeps both
 * sides matched.
 */
#include "stats/counters/shop_statistics.h"

#include "foundation/storage/z_player_prefs.h"
#include "stats/statistics_save_keys.h"

namespace bristlow {

std::string ShopStatistics::getPowerUpsBoughtWithInGameCurrencySaveKey(POWERUP_TYPE item)
{
    // The suffix follows the name directly; no separator is put between them.
    return std::string(nameOf(item)).append(StatisticsSaveKeys::NUM_POWERUP_BOUGHT_WITH_IN_GAME_CURRENCY);
}

std::string ShopStatistics::getPowerUpsEarnedThroughFreeGiftRewardsSaveKey(POWERUP_TYPE item)
{
    return std::string(nameOf(item)).append(StatisticsSaveKeys::NUM_POWERUPS_EARNED_THROUGH_FREE_GIFTS_REWARDS);
}

ShopStatistics ShopStatistics::retrieveStatistics()
{
    ShopStatistics shop;
    for (const POWERUP_TYPE aid : ALL_POWERUP_TYPES) {
        const int bought = ZPlayerPrefs::GetInt(getPowerUpsBoughtWithInGameCurrencySaveKey(aid));
        const int gifted = ZPlayerPrefs::GetInt(getPowerUpsEarnedThroughFreeGiftRewardsSaveKey(aid));
        shop.powerUpsBoughtWithInGameCurrency.set(aid, bought);
        shop.powerUpsEarnedThroughFreeGiftOrRewardedVideoAdRewards.set(aid, gifted);
    }
    return shop;
}

void ShopStatistics::powerUpBoughtWithInGameCurrency(POWERUP_TYPE type, int count)
{
    // Added first, because saving writes the tallies as they stand.
    powerUpsBoughtWithInGameCurrency.add(type, count);
    saveStatistics();
}

void ShopStatistics::powerUpEarnedThroughGift(POWERUP_TYPE type, int count)
{
    powerUpsEarnedThroughFreeGiftOrRewardedVideoAdRewards.add(type, count);
    saveStatistics();
}

// Writes every aid of both tallies, even if one entry changed, and calls Save once after the loop.
void ShopStatistics::saveStatistics() const
{
    for (const POWERUP_TYPE aid : ALL_POWERUP_TYPES) {
        ZPlayerPrefs::SetInt(getPowerUpsBoughtWithInGameCurrencySaveKey(aid), powerUpsBoughtWithInGameCurrency[aid]);
        ZPlayerPrefs::SetInt(getPowerUpsEarnedThroughFreeGiftRewardsSaveKey(aid),
                             powerUpsEarnedThroughFreeGiftOrRewardedVideoAdRewards[aid]);
    }
    ZPlayerPrefs::Save();
}

} // namespace bristlow
