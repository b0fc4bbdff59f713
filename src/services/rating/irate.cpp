/*
 * Decides when to ask the player for a rating and remembers the answer. Each launch and each
 * logged event raises a saved counter and may then start a chain of checks: a dialog manager with
 * a store page, the saved history, and the network. If all pass, the dialog gets three static
 * functions as its answers, and these write to the same preferences that the next check reads. The
 * state therefore outlives the component, and a new application version adjusts it before the
 * launch is counted.
 */
#include "services/rating/irate.h"

#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/ports/services/connectivity.h"
#include "engine/ports/services/service_ports.h"
#include "engine/storage/preferences.h"
#include "foundation/settings/application_constants.h"
#include "foundation/storage/z_player_prefs.h"
#include "foundation/util/util.h"
#include "services/dialogs/dialog_manager.h"
#include "services/localized.h"

#include <algorithm>
#include <limits>

namespace bristlow {
namespace {

constexpr const char* iRateRatedVersionKey = "iRateRatedVersionChecked";
constexpr const char* iRateDeclinedVersionKey = "iRateDeclinedVersion";
constexpr const char* iRateLastRemindedKey = "iRateLastReminded";
constexpr const char* iRateLastVersionUsedKey = "iRateLastVersionUsed";
constexpr const char* iRateFirstUsedKey = "iRateFirstUsed";
constexpr const char* iRateUseCountKey = "iRateUseCount";
constexpr const char* iRateEventCountKey = "iRateEventCount";

// Compared with the saved dates to find one that was never stored.
constexpr DateTime NEVER = DateTime::latest();

std::string currentApplicationVersion()
{
    return ports().device->applicationVersion();
}

// The key must exist, so a missing entry does not match even an empty version string.
bool isStoredUnder(const char* key, const std::string& version)
{
    return preferences().has(key) && preferences().getString(key) == version;
}

// The value is capped one below the maximum before 1 is added, so a full counter stays at the
// maximum instead of overflowing.
void increment(const char* key)
{
    preferences().setInt(key, std::min(preferences().getInt(key), std::numeric_limits<int>::max() - 1) + 1);
}

// Goes through seconds to the ticks of TimeSpan, so a fraction of a day counts: 0.5 days become
// 43200 seconds.
TimeSpan spanOfDays(float days)
{
    return TimeSpan(static_cast<std::int64_t>(days * iRate::SECONDS_IN_A_DAY * TimeSpan::period::den));
}

/// Negative for NEVER.
TimeSpan timeSince(DateTime date)
{
    return WallClock::now() - date;
}

} // namespace

void iRate::onStart()
{
    // True on the first launch and on the first one after a change of version.
    if (firstUsed() == NEVER || !isStoredUnder(iRateLastVersionUsedKey, currentApplicationVersion()))
        beginVersion();
    // Must follow beginVersion(), which may set the count to 0. This launch then counts as use
    // number 1.
    incrementUseCount();
    if (promptAtLaunch)
        promptIfAllCriteriaMet();
}

void iRate::beginVersion() const
{
    preferences().setString(iRateLastVersionUsedKey, currentApplicationVersion());
    // A new player, or one who has rated before, starts again with a fresh date and empty
    // counters. Otherwise the counters stay and just the date may move: with daysUntilPrompt at
    // 10, a first use 40 days ago becomes 9 days ago, while one 5 days ago is kept.
    if (firstUsed() == NEVER || ratedAnyVersion()) {
        setFirstUsed(WallClock::now());
        setUsesCount(0);
        setEventCount(0);
        ZPlayerPrefs::DeleteKey(iRateLastRemindedKey);
    } else if (timeSince(firstUsed()) > spanOfDays(daysUntilPrompt - 1)) {
        // The player gets a day with the new version before being asked about it.
        setFirstUsed(WallClock::now() - std::chrono::days(static_cast<int>(daysUntilPrompt - 1)));
    }
}

bool iRate::shouldPromptForRating() const
{
    if (ApplicationConstants::isKestrovaChinaAndroidStore())
        return false;
    // Skips the history and the counters, but not the store check above.
    if (previewMode)
        return true;
    // A no to any version holds for later ones too. A rating for an older version blocks the
    // question unless promptForNewVersionIfUserRated is set.
    if (ratedThisVersion() || (ratedAnyVersion() && !promptForNewVersionIfUserRated) || declinedAnyVersion())
        return false;
    // A first use that was never stored gives a negative span, which also ends here.
    if (timeSince(firstUsed()) < spanOfDays(daysUntilPrompt))
        return false;
    // With both limits at 10, 12 uses and no events pass, but 9 uses and 9 events do not. The
    // weekly rate must be reached as well, and its default of 0 blocks nobody.
    if ((usesCount() < usesUntilPrompt && eventCount() < eventsUntilPrompt) || usesPerWeek() < usesPerWeekForPrompt)
        return false;
    // The test for NEVER is needed because its negative span would fail the comparison and block
    // players who never chose to be reminded.
    return lastReminded() == NEVER || timeSince(lastReminded()) >= spanOfDays(remindPeriod);
}

// The event is counted even when the prompt is deferred, so it still helps a later check to pass.
void iRate::logEvent(bool deferPrompt)
{
    incrementEventCount();
    if (!deferPrompt)
        promptIfAllCriteriaMet();
}

void iRate::promptIfAllCriteriaMet()
{
    const auto& dialogs = DialogManager::currentDialogManager;
    if (dialogs && dialogs->hasStorePage() && shouldPromptForRating())
        promptIfNetworkAvailable();
}

void iRate::promptIfNetworkAvailable()
{
    // Nothing is saved when the network is missing, so the next launch or event simply tries
    // again.
    if (services().connectivity->isInternetReachable())
        promptForRating();
}

void iRate::promptForRating()
{
    promptForRating(localized("rateApp"), localized("iRate.message"), localized("iRate.rate"),
                    localized("iRate.remind"), localized("iRate.cancel"));
}

void iRate::promptForRating(const std::string& messageTitle, const std::string& message,
                            const std::string& rateButtonLabel, const std::string& remindButtonLabel,
                            const std::string& cancelButtonLabel)
{
    // The three functions follow the order of the button labels: rate, cancel and remind each need
    // their own handler, with decline passed before remind. Asking stores nothing by itself.
    if (const auto& dialogs = DialogManager::currentDialogManager)
        dialogs->showRateUsMessage(messageTitle, message, rateButtonLabel, remindButtonLabel, cancelButtonLabel, rate,
                                   declineThisVersion, remindLater);
}

void iRate::rate()
{
    setRatedThisVersion(true);
}

void iRate::declineThisVersion()
{
    setDeclinedThisVersion(true);
}

void iRate::remindLater()
{
    // The wait of remindPeriod days is measured from this moment.
    setLastReminded(WallClock::now());
}

DateTime iRate::firstUsed()
{
    return Util::getDate(iRateFirstUsedKey);
}

void iRate::setFirstUsed(DateTime date)
{
    Util::saveDate(date, iRateFirstUsedKey);
}

DateTime iRate::lastReminded()
{
    return Util::getDate(iRateLastRemindedKey);
}

void iRate::setLastReminded(DateTime date)
{
    Util::saveDate(date, iRateLastRemindedKey);
}

int iRate::usesCount()
{
    return preferences().getInt(iRateUseCountKey);
}

void iRate::setUsesCount(int count)
{
    preferences().setInt(iRateUseCountKey, count);
}

void iRate::incrementUseCount()
{
    increment(iRateUseCountKey);
}

int iRate::eventCount()
{
    return preferences().getInt(iRateEventCountKey);
}

void iRate::setEventCount(int count)
{
    preferences().setInt(iRateEventCountKey, count);
}

void iRate::incrementEventCount()
{
    increment(iRateEventCountKey);
}

float iRate::usesPerWeek()
{
    // Taking at least one second avoids a division by zero right after the first use, and also
    // covers a negative span. For example, 12 uses in 14 days give 12 / 2 = 6 a week.
    const float seconds = std::chrono::duration<float>(timeSince(firstUsed())).count();
    return static_cast<float>(usesCount()) / (std::max(seconds, 1.f) / SECONDS_IN_A_WEEK);
}

bool iRate::declinedThisVersion()
{
    return isStoredUnder(iRateDeclinedVersionKey, currentApplicationVersion());
}

bool iRate::declinedAnyVersion()
{
    // Looks at whether a version is stored and not at which one, so an update does not undo the
    // answer.
    return !preferences().getString(iRateDeclinedVersionKey).empty();
}

void iRate::setDeclinedThisVersion(bool declined)
{
    // Passing false leaves a stored no in place.
    if (declined)
        preferences().setString(iRateDeclinedVersionKey, currentApplicationVersion());
}

bool iRate::ratedVersion(const std::string& version)
{
    return isStoredUnder(iRateRatedVersionKey, version);
}

bool iRate::ratedThisVersion()
{
    return ratedVersion(currentApplicationVersion());
}

bool iRate::ratedAnyVersion()
{
    return !preferences().getString(iRateRatedVersionKey).empty();
}

void iRate::setRatedThisVersion(bool rated)
{
    // Passing false does not clear an earlier rating.
    if (rated)
        preferences().setString(iRateRatedVersionKey, currentApplicationVersion());
}

} // namespace bristlow
