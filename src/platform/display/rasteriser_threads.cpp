#include "platform/display/rasteriser_threads.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace bristlow {

RasteriserThreads RasteriserThreads::find()
{
    std::vector<pid_t> threads;
    std::error_code failed;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", failed)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        // A thread that has just ended leaves nothing to read.
        if (std::getline(comm, name) && name.starts_with(NAME_PREFIX))
            threads.push_back(static_cast<pid_t>(std::stol(task.path().filename().string())));
    }
    return RasteriserThreads(std::move(threads));
}

RasteriserThreads::RasteriserThreads(std::vector<pid_t> threads) : threads_(std::move(threads))
{
    if (sched_getaffinity(0, sizeof everywhere_, &everywhere_) != 0)
        threads_.clear();
}

void RasteriserThreads::placeFor(bool changesLittle)
{
    if (threads_.empty())
        return;
    smallFrames_ = changesLittle ? smallFrames_ + 1 : 0;
    // Once gathered they stay: followed wherever the scheduler moves it, the game's thread and they chase each other
    // from one processor to the next every few frames, which costs more than waking them on another one.
    const bool gathers = smallFrames_ > SMALL_FRAMES_BEFORE_GATHERING;
    const int wanted = !gathers ? SPREAD : gatheredOn_ == SPREAD ? sched_getcpu() : gatheredOn_;
    if (wanted != gatheredOn_ && place(wanted))
        gatheredOn_ = wanted;
}

// A processor the game may not use, or one that is no longer there, leaves the threads where they were; a thread that
// has ended is passed over.
bool RasteriserThreads::place(int processor)
{
    cpu_set_t where = everywhere_;
    if (processor != SPREAD) {
        CPU_ZERO(&where);
        CPU_SET(processor, &where);
    }
    bool placed = true;
    for (const pid_t thread : threads_)
        if (sched_setaffinity(thread, sizeof where, &where) != 0 && errno != ESRCH)
            placed = false;
    return placed;
}

} // namespace bristlow
