// The wallet: the player's diamonds across games, and a running total for each way they come and go.
#pragma once

#include "economy/api/currency_sources.h"
#include "engine/scene/component.h"

#include <map>

namespace bristlow {

class InGameCurrencyGlobal : public Component {
public:
    static constexpr auto IN_GAME_GLOBAL_CURRENCY_COUNT_CHANGED_NOTIFICATION =
        "IN_GAME_GLOBAL_CURRENCY_COUNT_CHANGED_NOTIFICATION";
    static constexpr auto IN_GAME_CURRENCY_COUNT_SAVE_KEY = "IN_GAME_CURRENCY_COUNT_SAVE_KEY";

    /// Never negative.
    static int currentCurrencyCount() { return currentCurrencyCount_; }
    static int totalFor(CURRENCY_EARN_AND_USE_SOURCES source);
    /// All that was ever spent.
    // Kept by design: nothing in the game calls it.
    static int currencyCountUsedUpByPlayer();

    static void addToCurrency(int count, CURRENCY_EARN_AND_USE_SOURCES source);
    /// Stops at 0 instead of refusing.
    static void deductFromCurrency(int count, CURRENCY_EARN_AND_USE_SOURCES source);
    /// Deducts the price only if the balance covers it, and says whether it did.
    static bool tryToPay(int price, CURRENCY_EARN_AND_USE_SOURCES source);
    /// The message box for a purchase that was refused.
    static void showNotEnoughDiamonds();

protected:
    void onCreate() override;

private:
    static void setCurrentCurrencyCount(int count);
    static void saveCurrencyCount(CURRENCY_EARN_AND_USE_SOURCES source, int count);
    static void retrieveCurrencyCount();

    static inline int currentCurrencyCount_ = 0;
    static inline std::map<CURRENCY_EARN_AND_USE_SOURCES, int> earnAndUseStatistics_;
};

} // namespace bristlow
