/*
 * Keeps reminders with their absolute due times in a JSON file, through which the game and the run
 * that posts them meet. ReminderSchedule loads the file once, changes its list in memory and
 * writes the whole list back on a later frame or on destruction. postDueReminders works from the
 * file alone: it reads it, posts what is due and saves what remains.
 */
#include "platform/services/reminder_schedule.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/private_files.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>
#include <utility>

namespace bristlow {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using std::chrono::seconds;
using std::chrono::sys_seconds;

bool writeReminders(const fs::path& file, const std::vector<SavedReminder>& reminders)
{
    json entries = json::array();
    for (const auto& [reminder, due] : reminders)
        entries.push_back({{"id", reminder.id},
                           {"due", due.time_since_epoch().count()},
                           {"title", reminder.title},
                           {"message", reminder.message},
                           {"sound", reminder.sound},
                           {"repeatEvery", reminder.repeatEvery.count()}});

    // The game and the timer's run may meet, so the file is only ever replaced whole. The draft is always a new
    // file, so that nothing left in its place is written through.
    const fs::path draft = fs::path(file) += fmt::format(".{}", getpid());
    // `delay` is not among the saved fields: `due` already includes it, as seconds since the Unix
    // epoch.
    const std::string text = entries.dump(1) + '\n';
    std::error_code error;
    if (!makePrivateFolder(file.parent_path())) {
        // A draft left by an earlier process with the same id would make O_EXCL fail, so it is
        // removed first.
        fs::remove(draft, error);
        const int descriptor = openPrivately(draft, O_WRONLY | O_CREAT | O_EXCL);
        // A short write, as on a full disk, counts as a failure, so a truncated draft never
        // replaces the schedule.
        const bool written = descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text);
        // `written` is tested last so that the descriptor is closed even after a failed write. The
        // draft lies in the same folder as the file, which lets the rename replace it in one step.
        if (descriptor >= 0 && close(descriptor) == 0 && written) {
            fs::rename(draft, file, error);
            if (!error)
                return true;
        }
        if (descriptor >= 0)
            fs::remove(draft, error);
    }
    logWarning("Cannot save the reminders to {}", file.string());
    return false;
}

} // namespace

std::vector<SavedReminder> readReminders(const fs::path& file)
{
    std::ifstream stream(file);
    if (!stream)
        return {};
    try {
        std::vector<SavedReminder> reminders;
        // One entry with a missing or mistyped field throws, and the whole list then reads as
        // empty. Only `repeatEvery` may be absent, which means that the reminder does not repeat.
        for (const json& entry : json::parse(stream))
            reminders.push_back({{.id = entry.at("id").get<int>(),
                                  .title = entry.at("title").get<std::string>(),
                                  .message = entry.at("message").get<std::string>(),
                                  .sound = entry.at("sound").get<bool>(),
                                  .repeatEvery = seconds(entry.value("repeatEvery", 0))},
                                 sys_seconds(seconds(entry.at("due").get<std::int64_t>()))});
        return reminders;
    } catch (const std::exception& error) {
        logWarning("Cannot read the reminders in {}: {}", file.string(), error.what());
        return {};
    }
}

ReminderSchedule::ReminderSchedule(fs::path file) : file_(std::move(file)), saved_(readReminders(file_)) {}

ReminderSchedule::~ReminderSchedule()
{
    // A change made since the last frame may still be waiting for its save; without this call it
    // would be lost.
    runGuarded([this] { save(); });
}

void ReminderSchedule::schedule(const Reminder& reminder)
{
    // Removing the old entry first keeps an id from being scheduled twice: the new reminder
    // replaces it.
    cancel(reminder.id);
    const sys_seconds now(std::chrono::floor<seconds>(WallClock::utcNow() - DateTime::fromUnixTime({})));
    // The clock is cut to whole seconds: a delay of 90 s set at 1000.7 s falls due at 1090.
    saved_.push_back({reminder, now + reminder.delay});
    saveSoon();
}

void ReminderSchedule::cancel(int id)
{
    if (std::erase_if(saved_, [&](const SavedReminder& saved) { return saved.reminder.id == id; }) > 0)
        saveSoon();
}

void ReminderSchedule::cancelAll()
{
    if (!std::exchange(saved_, {}).empty())
        saveSoon();
}

/// Changes come by the dozen, and are written once.
void ReminderSchedule::saveSoon()
{
    changed_ = true;
    // The first change queues the save, and later ones before it runs join it, since save() writes
    // the list as it is by then.
    if (!pendingSave_.isPending())
        pendingSave_ = nextFrame(*this, [this] { save(); });
}

void ReminderSchedule::save()
{
    // Clearing the flag here keeps the destructor from writing again what the queued save has
    // handled.
    if (std::exchange(changed_, false))
        writeReminders(file_, saved_);
}

bool postDueReminders(const fs::path& file, sys_seconds now, const std::function<bool(const Reminder&)>& post)
{
    std::vector<SavedReminder> remaining;
    bool anyPosted = false;
    bool anyFailed = false;
    for (const auto& [reminder, due] : readReminders(file)) {
        // `post` is called only for a reminder that is due, so `posted` is false both for one that
        // must wait and for one that failed; the next lines tell them apart.
        const bool posted = due <= now && post(reminder);
        anyPosted |= posted;
        anyFailed |= due <= now && !posted;
        if (!posted)
            remaining.push_back({reminder, due});
        else if (reminder.repeatEvery > seconds::zero())
            remaining.push_back({reminder, now + reminder.repeatEvery});
    }
    // With nothing posted, `remaining` equals what was read and the file is left alone. A failed
    // save makes the result false too.
    return (!anyPosted || writeReminders(file, remaining)) && !anyFailed;
}

} // namespace bristlow
