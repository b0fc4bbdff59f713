/*
 * Answers questions about the computer from the system clock, GLib and SDL, each call standing on
 * its own.
 */
#include "platform/linux_device.h"

#include "platform/c_handle.h"

#include <SDL.h>
#include <glib.h>

#include <ctime>
#include <fstream>

namespace bristlow {

DateTime LinuxDevice::utcNow() const
{
    return DateTime::fromUnixTime(std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch()));
}

TimeSpan LinuxDevice::utcOffset() const
{
    const std::time_t now = std::time(nullptr);
    // The offset is the one in force now, summer time included: two hours ahead of UTC gives 7200
    // seconds.
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

// The machine's own id is meant to stay private, so only a keyed hash of it leaves here.
std::string LinuxDevice::uniqueId() const
{
    std::string machineId;
    std::ifstream("/etc/machine-id") >> machineId;
    // The id is the key and the fixed text the message, so the result stays the same as long as
    // the id does.
    const CHandle<char, g_free> hash(g_compute_hmac_for_string(
        G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(machineId.data()), machineId.size(), "bristlow", -1));
    return hash.get();
}

std::string LinuxDevice::languageCode() const
{
    const std::string name = g_get_language_names()[0];
    // Cuts territory, encoding and variant: "de_DE.UTF-8" becomes "de", and "C.UTF-8" becomes "C",
    // which names no language.
    const std::string code = name.substr(0, name.find_first_of("_.@"));
    return code == "C" || code == "POSIX" ? "" : code;
}

int LinuxDevice::memoryMegabytes() const
{
    return SDL_GetSystemRAM();
}

bool LinuxDevice::openLink(const std::string& url)
{
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace bristlow
