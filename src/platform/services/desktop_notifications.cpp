/*
 * Turns one reminder into a libnotify notification, setting the library up on first use, and tells
 * whether it could be shown.
 */
#include "platform/services/desktop_notifications.h"

#include "engine/core/log.h"

#include <libnotify/notify.h>

namespace bristlow {

bool postDesktopNotification(const Reminder& reminder)
{
    // Names both the icon and the desktop entry.
    constexpr const char* APPLICATION_ID = "bristlow";

    if (!notify_is_initted() && !notify_init("Bristlow")) {
        logWarning("Desktop notifications are not available");
        return false;
    }
    // Holds the one reference, dropped on either return below; the cast that follows takes no
    // second one.
    g_autoptr(GObject) owner =
        G_OBJECT(notify_notification_new(reminder.title.c_str(), reminder.message.c_str(), APPLICATION_ID));
    NotifyNotification* notification = NOTIFY_NOTIFICATION(owner);
    // Each new variant is floating and the notification takes it over, so neither is released
    // here.
    notify_notification_set_hint(notification, "desktop-entry", g_variant_new_string(APPLICATION_ID));
    notify_notification_set_hint(notification, "suppress-sound", g_variant_new_boolean(reminder.sound ? FALSE : TRUE));

    g_autoptr(GError) error = nullptr;
    if (notify_notification_show(notification, &error))
        return true;
    logWarning("Cannot post a reminder: {}", error ? error->message : "no reason given");
    return false;
}

} // namespace bristlow
