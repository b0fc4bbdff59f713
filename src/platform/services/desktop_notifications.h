// The desktop's own notifications.
#pragma once

#include "engine/ports/services/reminders.h"

namespace bristlow {

/// Shows the reminder now. False, with the reason in the log, when no notification service took it.
bool postDesktopNotification(const Reminder& reminder);

} // namespace bristlow
