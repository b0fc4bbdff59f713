/*
 * Builds the set of services for the game, and posts due reminders without building that set. Both
 * entry points join the same file name to the data folder, so they meet at one reminders file only
 * when given the same folder.
 */
#include "platform/services/desktop_services.h"

#include "engine/ports/services/connectivity.h"
#include "platform/services/absent_services.h"
#include "platform/services/desktop_notifications.h"
#include "platform/services/folder_share_sheet.h"
#include "platform/services/local_score_table.h"
#include "platform/services/reminder_schedule.h"
#include "platform/services/telemetry_files.h"

#include <SDL_clipboard.h>
#include <glib.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace bristlow {
namespace {

namespace fs = std::filesystem;

constexpr const char* REMINDERS_FILE = "reminders.json";

/// Looks at the machine's interfaces only: it sends nothing.
class InterfaceConnectivity : public Connectivity {
public:
    bool isInternetReachable() const override
    {
        ifaddrs* first = nullptr;
        if (getifaddrs(&first) != 0)
            return false;
        // Made only once getifaddrs has succeeded, since there is no list to free before that; it
        // frees the list on both returns.
        const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
        // Of the two flags, IFF_RUNNING alone must be left. Loopback is running too but keeps both
        // bits, so a machine with nothing else up counts as offline.
        for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
            if ((entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING)
                return true;
        return false;
    }
};

fs::path picturesFolder()
{
    // GLib gives null when no pictures folder is configured. The string stays GLib's own; the
    // returned path holds a copy.
    if (const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES))
        return chosen;
    return fs::path(g_get_home_dir()) / "Pictures";
}

bool copyToClipboard(const std::string& text)
{
    return SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace

std::shared_ptr<ServicePorts> makeDesktopServices(const fs::path& dataFolder, const fs::path& stateFolder)
{
    return std::make_shared<ServicePorts>(ServicePorts{
        .ads = std::make_shared<AbsentAdNetwork>(),
        .telemetry = std::make_shared<TelemetryFiles>(stateFolder),
        .scores = std::make_shared<LocalScoreTable>(),
        .social = std::make_shared<AbsentSocialNetwork>(),
        .reminders = std::make_shared<ReminderSchedule>(dataFolder / REMINDERS_FILE),
        .shareSheet = std::make_shared<FolderShareSheet>(picturesFolder(), copyToClipboard),
        .connectivity = std::make_shared<InterfaceConnectivity>(),
    });
}

bool postDesktopReminders(const fs::path& dataFolder)
{
    // Rounds down to whole seconds, so 12:00:05.9 counts as 12:00:05 and no reminder is posted
    // early.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return postDueReminders(dataFolder / REMINDERS_FILE, now, postDesktopNotification);
}

} // namespace bristlow
