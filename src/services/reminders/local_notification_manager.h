// Reminders to come back and play. Every start replaces them: one in three days for three months,
// and one a month for a year.
#pragma once

#include "engine/scene/component.h"
#include "services/reminders/local_notification.h"

namespace bristlow {

class IBristlowLocalNotification {
public:
    virtual ~IBristlowLocalNotification() = default;

    virtual void promptForLocalNotificationRegistration() = 0;
    virtual void setupFutureNotifications() = 0;
    virtual void clearApplicationIconBadgeNumber() = 0;
};

class BristlowLocalNotificationManager : public Component, public IBristlowLocalNotification {
public:
    static constexpr int notificationIdStart = 1000;
    static inline Handle<BristlowLocalNotificationManager> currentLocalNotificationManager;

    void promptForLocalNotificationRegistration() override;
    void setupFutureNotifications() override;
    void clearApplicationIconBadgeNumber() override;

private:
    void onCreate() override { currentLocalNotificationManager = this; }
    void onStart() override;

    /// Null in an edition without reminders.
    std::unique_ptr<ILocalNotification> localNotificationService_;
};

} // namespace bristlow
