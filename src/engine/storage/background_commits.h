// Runs the save file's commits one at a time on a thread of their own, so that no frame waits on the disk.
#pragma once

#include "engine/ports/save_file.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace bristlow {

class BackgroundCommits {
public:
    /// After this, the file is used only from the committing thread, and from others only while it is idle.
    explicit BackgroundCommits(SaveFile& file);
    /// Waits for the commit in flight.
    ~BackgroundCommits();
    BackgroundCommits(const BackgroundCommits&) = delete;
    BackgroundCommits& operator=(const BackgroundCommits&) = delete;

    struct Outcome {
        /// Why the commit failed; nothing when it was made.
        std::optional<std::string> error;
        /// The commit failed for want of room on the disk.
        bool diskFull = false;
    };

    /// Only while idle.
    void start(std::vector<SaveFile::Change> changes, SaveFile::Durability durability);
    /// Busy from `start` until its outcome is taken.
    bool isBusy() const;
    /// The finished commit's outcome, once.
    std::optional<Outcome> takeOutcome();
    void waitUntilDone() const;

private:
    struct Job {
        std::vector<SaveFile::Change> changes;
        SaveFile::Durability durability;
    };
    void run();

    SaveFile& file_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::optional<Job> job_;
    std::optional<Outcome> outcome_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace bristlow
