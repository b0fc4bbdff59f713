#include "services/reminders/local_notification.h"

#include "engine/ports/services/reminders.h"
#include "engine/ports/services/service_ports.h"

namespace bristlow {

void AndroidLocalNotification::cancelAllNotifications()
{
    services().reminders->cancelAll();
}

void AndroidLocalNotification::cancelNotificationById(int notificationId)
{
    services().reminders->cancel(notificationId);
}

void AndroidLocalNotification::scheduleNotification(const LocalNotification& notification)
{
    services().reminders->schedule({.id = notification.notificationId,
                                    .delay = notification.timeFromNow,
                                    .title = "Mr. Bristlow",
                                    .message = notification.notificationMessageBody,
                                    .sound = notification.playSound});
}

void AndroidLocalNotification::setApplicationIconBadgeCount(int count)
{
    if (count == 0)
        cancelAllNotifications();
}

} // namespace bristlow
