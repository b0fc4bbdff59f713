/*
 * Appends each analytics event or crash report as one line of JSON to its own file in the folder.
 * Both kinds of record are stamped and serialized here, then go through append, which makes the
 * folder when needed, sets a full file aside and writes the line. Failures are not passed to the
 * caller.
 */
#include "platform/services/telemetry_files.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/private_files.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <utility>

namespace bristlow {
namespace {

using Json = nlohmann::ordered_json;

std::string timestamp()
{
    const DateTime now = WallClock::utcNow();
    const auto date = now.date();
    const std::chrono::hh_mm_ss time(now.timeOfDay());
    // The fraction of a second is dropped, and zero padding makes the text sort by time:
    // 2024-03-05T07:04:09Z.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string lineOf(const Json& record)
{
    // Line breaks inside strings are escaped, so a record stays on one line. Invalid UTF-8 is
    // replaced; by default dump would throw on it and the record would be lost.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

void TelemetryFiles::recordEvent(const AnalyticsEvent& event)
{
    // Starts as an object so that an event without parameters gives {} and not null.
    Json parameters = Json::object();
    for (const auto& parameter : event.parameters)
        parameters[parameter.first] = std::visit([](auto number) { return Json(number); }, parameter.second);
    append("analytics.jsonl", lineOf({{"time", timestamp()}, {"event", event.name}, {"parameters", parameters}}));
}

void TelemetryFiles::recordCrash(const CrashReport& report)
{
    append(
        "crashes.jsonl",
        lineOf(
            {{"time", timestamp()}, {"name", report.name}, {"message", report.message}, {"details", report.details}}));
}

void TelemetryFiles::append(const char* fileName, const std::string& line)
{
    namespace fs = std::filesystem;
    const fs::path file = folder_ / fileName;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        if (const auto why = makePrivateFolder(folder_))
            return failed(*why);
    } else if (size + line.size() > maxBytes_) {
        // With the default limit of 262144 bytes, a file of 262000 moves aside for a line of 200,
        // while one of 144 still fits. If the rename fails, the line goes into the old file.
        fs::rename(file, fs::path(file) += ".old", error);
    }

    const int descriptor = openPrivately(file, O_WRONLY | O_APPEND | O_CREAT);
    const bool written = descriptor >= 0 && write(descriptor, line.data(), line.size()) == std::ssize(line);
    if (descriptor >= 0)
        close(descriptor);
    if (!written)
        failed("cannot write " + file.string());
}

void TelemetryFiles::failed(const std::string& why)
{
    // The flag silences later warnings only; each new record still tries to write.
    if (!std::exchange(failureLogged_, true))
        logWarning("No usage records: {}", why);
}

} // namespace bristlow
