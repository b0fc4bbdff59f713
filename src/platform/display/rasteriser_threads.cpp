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

RasteriserThreads::RasteriserThreads(std::vector<pid_t> threads, Mover move)
    : threads_(std::move(threads)), move_(std::move(move))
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
    if (wanted == gatheredOn_)
        return;
    if (place(wanted))
        gatheredOn_ = wanted;
    else
        leaveSpread();
}

int RasteriserThreads::moveThread(pid_t thread, const cpu_set_t& where)
{
    return sched_setaffinity(thread, sizeof where, &where) == 0 ? 0 : errno;
}

cpu_set_t RasteriserThreads::processorsOf(int placement) const
{
    if (placement == SPREAD)
        return everywhere_;
    cpu_set_t where;
    CPU_ZERO(&where);
    CPU_SET(placement, &where);
    return where;
}

// A thread that has ended is passed over.
bool RasteriserThreads::place(int processor)
{
    const cpu_set_t where = processorsOf(processor);
    bool placed = true;
    for (const pid_t thread : threads_) {
        const int refused = move_(thread, where);
        placed = placed && (refused == 0 || refused == ESRCH);
    }
    return placed;
}

// A move refused once, for a processor the game may no longer use or by a sandbox, would be refused at every frame,
// and some threads would be left gathered while the rest are not: all go back over the game's processors, where the
// driver started them, and stay there.
void RasteriserThreads::leaveSpread()
{
    place(SPREAD);
    threads_.clear();
    gatheredOn_ = SPREAD;
}

} // namespace bristlow
