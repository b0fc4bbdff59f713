// The desktop's reminders: the game saves a schedule, and `bristlow --post-reminders` posts what is due.
#pragma once

#include "engine/core/time.h"
#include "engine/ports/services/reminders.h"

#include <filesystem>
#include <vector>

namespace bristlow {

struct SavedReminder {
    Reminder reminder;
    std::chrono::sys_seconds due;
};

/// A missing or damaged file reads as empty.
std::vector<SavedReminder> readReminders(const std::filesystem::path& file);

class ReminderSchedule : public Reminders, public Trackable {
public:
    explicit ReminderSchedule(std::filesystem::path file);
    ReminderSchedule(const ReminderSchedule&) = delete;
    ReminderSchedule& operator=(const ReminderSchedule&) = delete;
    ~ReminderSchedule() override;

    void schedule(const Reminder& reminder) override;
    void cancel(int id) override;
    void cancelAll() override;

private:
    void saveSoon();
    void save();

    std::filesystem::path file_;
    std::vector<SavedReminder> saved_;
    Routine pendingSave_;
    bool changed_ = false;
};

/// Posts each reminder that is due and, unless it repeats, takes it off the schedule. One that cannot be posted stays
/// for the next time; the result is then false.
bool postDueReminders(const std::filesystem::path& file, std::chrono::sys_seconds now,
                      const std::function<bool(const Reminder&)>& post);

} // namespace bristlow
