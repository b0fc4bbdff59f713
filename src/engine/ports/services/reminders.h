// Notifications that the machine shows later, while the game is closed.
#pragma once

#include <chrono>
#include <string>

namespace bristlow {

struct Reminder {
    int id = 0;
    std::chrono::seconds delay{};
    std::string title;
    std::string message;
    bool sound = true;
    /// Zero for a reminder that comes once.
    std::chrono::seconds repeatEvery{};
};

class Reminders {
public:
    virtual ~Reminders() = default;

    /// Replaces a reminder of the same id.
    virtual void schedule(const Reminder& reminder) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
};

} // namespace bristlow
