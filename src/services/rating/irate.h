// Asks for a rating, but only once the game has been played for long enough, and never after a no.
#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

#include <string>

namespace bristlow {

class iRate : public Component {
public:
    static constexpr float SECONDS_IN_A_DAY = 86400;
    static constexpr float SECONDS_IN_A_WEEK = 604800;
    static inline Handle<iRate> sharedInstance;

    /// Enough launches or enough events will do.
    int usesUntilPrompt = 10;
    int eventsUntilPrompt = 10;
    float daysUntilPrompt = 10;
    float usesPerWeekForPrompt = 0;
    /// In days.
    float remindPeriod = 2;
    bool promptForNewVersionIfUserRated = false;
    bool promptAtLaunch = true;
    /// Always asks.
    bool previewMode = false;

    /// Counts a game worth counting.
    void logEvent(bool deferPrompt);
    bool shouldPromptForRating() const;
    /// Stays silent while there is no page to be rated on.
    void promptIfAllCriteriaMet();
    void promptIfNetworkAvailable();
    /// Asks at once, whatever the counts say.
    void promptForRating();
    void promptForRating(const std::string& messageTitle, const std::string& message,
                         const std::string& rateButtonLabel, const std::string& remindButtonLabel,
                         const std::string& cancelButtonLabel);

    // The three answers.
    static void rate();
    static void declineThisVersion();
    static void remindLater();

    // The saved state. A date that was never stored reads as DateTime::latest().
    static DateTime firstUsed();
    static void setFirstUsed(DateTime date);
    static DateTime lastReminded();
    static void setLastReminded(DateTime date);
    static int usesCount();
    static void setUsesCount(int count);
    static void incrementUseCount();
    static int eventCount();
    static void setEventCount(int count);
    static void incrementEventCount();
    static float usesPerWeek();

    // Kept by design: nothing in the game calls it.
    static bool declinedThisVersion();
    static bool declinedAnyVersion();
    static void setDeclinedThisVersion(bool declined);
    static bool ratedVersion(const std::string& version);
    static bool ratedThisVersion();
    static bool ratedAnyVersion();
    static void setRatedThisVersion(bool rated);

private:
    void onCreate() override { sharedInstance = this; }
    void onStart() override;
    void beginVersion() const;
};

} // namespace bristlow
