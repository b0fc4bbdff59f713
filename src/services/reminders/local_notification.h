// The adapter between the game's reminders and the machine's.
#pragma once

#include <chrono>
#include <string>

namespace bristlow {

enum class RepeatInerval { NO_REPEAT = 0, REPEAT_HOUR = 5, REPEAT_DAY = 10, REPEAT_WEEK = 15, REPEAT_MONTH = 20 };

/// A platform uses what it can of this.
struct LocalNotification {
    std::chrono::seconds timeFromNow{};
    std::string notificationMessageBody;
    bool playSound = true;
    int notificationId = 0;
    int badgeCountToShow = 1;
    RepeatInerval repeatIntervalTime = RepeatInerval::NO_REPEAT;
};

class ILocalNotification {
public:
    virtual ~ILocalNotification() = default;

    virtual void cancelAllNotifications() = 0;
    virtual void cancelNotificationById(int notificationId) = 0;
    virtual void requestLocalNotificationPermissions() = 0;
    virtual void scheduleNotification(const LocalNotification& notification) = 0;
    virtual void setApplicationIconBadgeCount(int count) = 0;
};

/// Over the Reminders port, which has no badges and needs no permission.
class AndroidLocalNotification : public ILocalNotification {
public:
    using Seconds = std::chrono::seconds;
    using Text = const std::string&;

    static void SendNotification(int id, Seconds delay, Text title, Text message, bool sound);
    /// Comes again `timeout` after each time it is shown.
    // Kept by design: nothing in the game calls it.
    static void SendRepeatingNotification(int id, Seconds delay, Seconds timeout, Text title, Text message, bool sound);

    void cancelAllNotifications() override;
    void cancelNotificationById(int notificationId) override;
    void requestLocalNotificationPermissions() override {}
    void scheduleNotification(const LocalNotification& notification) override;
    void setApplicationIconBadgeCount(int count) override;
};

} // namespace bristlow
