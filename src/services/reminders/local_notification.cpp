/*
 * Turns the game's reminder calls into calls on the reminders service and keeps no state of its
 * own, so an id is the sole link to a reminder scheduled earlier.
 */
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
    // The title is fixed, and the badge count and repeat interval of the notification are not
    // passed on.
    SendNotification(notification.notificationId, notification.timeFromNow, "Mr. Bristlow",
                     notification.notificationMessageBody, notification.playSound);
}

void AndroidLocalNotification::SendNotification(int id, Seconds delay, Text title, Text message, bool sound)
{
    services().reminders->schedule({id, delay, title, message, sound});
}

void AndroidLocalNotification::SendRepeatingNotification(int id, Seconds delay, Seconds timeout, Text title,
                                                         Text message, bool sound)
{
    services().reminders->schedule({id, delay, title, message, sound, timeout});
}

// There is no badge to set, so 0 is taken as a request to clear the notifications and other counts
// do nothing.
void AndroidLocalNotification::setApplicationIconBadgeCount(int count)
{
    if (count == 0)
        cancelAllNotifications();
}

} // namespace bristlow
