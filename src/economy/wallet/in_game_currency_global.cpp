/*
 * Holds the balance and the totals per source in static members, and mirrors them in ZPlayerPrefs.
 * Earning and spending take the same path: the new balance is stored and announced, then saved
 * with the total of its source. Only tryToPay checks the balance first.
 */
#include "economy/wallet/in_game_currency_global.h"

#include "foundation/notifications/notification_center.h"
#include "foundation/storage/z_player_prefs.h"
#include "services/dialogs/dialog_manager.h"
#include "stats/tally.h"

namespace bristlow {

using Source = CURRENCY_EARN_AND_USE_SOURCES;

void InGameCurrencyGlobal::onCreate()
{
    retrieveCurrencyCount();
}

int InGameCurrencyGlobal::totalFor(Source source)
{
    // Indexing the map adds a total of 0 for a source it does not hold yet.
    return earnAndUseStatistics_[source];
}

int InGameCurrencyGlobal::currencyCountUsedUpByPlayer()
{
    int spent = 0;
    // Spending is recognised by the enumerator's name, so a new way to spend counts only if its
    // name starts with USE_.
    for (const auto& source : EnumHelper::MEMBERS<Source>)
        if (source.name.starts_with("USE_"))
            spent = addWithoutOverflow(spent, totalFor(source.value));
    return spent;
}

void InGameCurrencyGlobal::addToCurrency(int count, Source source)
{
    setCurrentCurrencyCount(addWithoutOverflow(currentCurrencyCount_, count));
    saveCurrencyCount(source, count);
}

void InGameCurrencyGlobal::deductFromCurrency(int count, Source source)
{
    setCurrentCurrencyCount(currentCurrencyCount_ - count);
    saveCurrencyCount(source, count);
}

bool InGameCurrencyGlobal::tryToPay(int price, Source source)
{
    // A price equal to the balance is accepted and leaves 0.
    if (currentCurrencyCount_ < price)
        return false;
    deductFromCurrency(price, source);
    return true;
}

void InGameCurrencyGlobal::showNotEnoughDiamonds()
{
    showLocalizedMessage("trade.sorry", "trade.notEnoughDiamonds");
}

void InGameCurrencyGlobal::setCurrentCurrencyCount(int count)
{
    // Clamps before announcing, so listeners read the final balance: 30 less 50 is announced as 0.
    currentCurrencyCount_ = std::max(count, 0);
    SynchronousNotificationCenter::dispatchNotification(IN_GAME_GLOBAL_CURRENCY_COUNT_CHANGED_NOTIFICATION);
}

void InGameCurrencyGlobal::saveCurrencyCount(Source source, int count)
{
    int& total = earnAndUseStatistics_[source];
    total = addWithoutOverflow(total, count);
    ZPlayerPrefs::SetInt(IN_GAME_CURRENCY_COUNT_SAVE_KEY, currentCurrencyCount_);
    ZPlayerPrefs::SetInt(EnumHelper::getEnumNameAsString(source), total);
    ZPlayerPrefs::Save();
}

void InGameCurrencyGlobal::retrieveCurrencyCount()
{
    // The enumerators' names are the save keys; renaming one would leave its stored total unread.
    // The totals load before the balance, whose notification may prompt listeners to read them.
    for (const auto& source : EnumHelper::MEMBERS<Source>)
        earnAndUseStatistics_[source.value] = ZPlayerPrefs::GetInt(source.name);
    setCurrentCurrencyCount(ZPlayerPrefs::GetInt(IN_GAME_CURRENCY_COUNT_SAVE_KEY));
}

} // namespace bristlow
