/*
 * Hands one job at a time to a thread and holds its outcome until the owner collects it. `start`
 * fills `job_`, `run` empties it, commits and fills `outcome_`, and `takeOutcome` makes room for
 * the next `start`. One mutex guards all of this state.
 */
#include "engine/storage/background_commits.h"

#include <stdexcept>
#include <utility>

namespace bristlow {

// `thread_` is declared last, so the mutex and flags that `run` uses exist before it starts.
BackgroundCommits::BackgroundCommits(SaveFile& file) : file_(file), thread_([this] { run(); }) {}

BackgroundCommits::~BackgroundCommits()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundCommits::start(std::vector<SaveFile::Change> changes, SaveFile::Durability durability)
{
    {
        const std::lock_guard lock(mutex_);
        // Still set when a finished commit's outcome has not been taken, so no outcome is
        // overwritten unseen.
        if (busy_)
            throw std::logic_error("A commit is already in flight");
        job_ = Job{std::move(changes), durability};
        busy_ = true;
    }
    changed_.notify_all();
}

bool BackgroundCommits::isBusy() const
{
    const std::lock_guard lock(mutex_);
    return busy_;
}

std::optional<BackgroundCommits::Outcome> BackgroundCommits::takeOutcome()
{
    const std::lock_guard lock(mutex_);
    if (outcome_)
        busy_ = false;
    return std::exchange(outcome_, std::nullopt);
}

void BackgroundCommits::waitUntilDone() const
{
    std::unique_lock lock(mutex_);
    // A finished commit ends the wait but stays busy: `takeOutcome` must follow before another
    // `start`.
    changed_.wait(lock, [this] { return !busy_ || outcome_; });
}

void BackgroundCommits::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // What is queued is committed before the thread ends.
        changed_.wait(lock, [this] { return job_ || stopping_; });
        if (!job_)
            return;
        const Job job = std::move(*std::exchange(job_, std::nullopt));
        // The disk is written without the lock, so `isBusy` and `takeOutcome` do not hold up a
        // frame.
        lock.unlock();
        Outcome outcome;
        try {
            file_.commit(job.changes, job.durability);
        } catch (const SaveFile::DiskFull& error) {
            outcome.error = error.what();
            outcome.diskFull = true;
        } catch (const std::exception& error) {
            outcome.error = error.what();
        } catch (...) {
            // An exception that left the thread's function would end the program.
            outcome.error = "the save file failed in an unknown way";
        }
        lock.lock();
        outcome_ = std::move(outcome);
        changed_.notify_all();
    }
}

} // namespace bristlow
