// Where the software rasteriser's threads run: together, on the processor where the game's own thread was, once
// frames have changed little for a while, so that waking them reaches only that one; and over all of the game's
// processors as soon as one changes more or the player does something. Where the system refuses a move, they are left
// spread, as the driver started them.
#pragma once

#include <sched.h>
#include <sys/types.h>

#include <functional>
#include <string_view>
#include <vector>

namespace bristlow {

class RasteriserThreads {
public:
    /// Mesa's software rasteriser names its threads so; other drivers start none of them.
    static constexpr std::string_view NAME_PREFIX = "llvmpipe";
    /// A frame that redraws at most this share of the canvas changes little.
    static constexpr float SMALL_FRAME_SHARE = 0.15f;
    /// So many such frames in a row, two seconds at 60 a second, before the threads are gathered: within a game, where
    /// larger frames come every few seconds, they mostly stay spread, and its p99 frame with them.
    static constexpr int SMALL_FRAMES_BEFORE_GATHERING = 120;

    /// Puts one thread on the given processors; gives 0, or the error the system gave.
    using Mover = std::function<int(pid_t thread, const cpu_set_t& where)>;

    /// This process's threads whose names begin with the prefix: none until the driver has started them.
    static RasteriserThreads find();
    explicit RasteriserThreads(std::vector<pid_t> threads, Mover move = moveThread);

    /// Before each frame is handed to the driver.
    void placeFor(bool changesLittle);
    /// The processor they are gathered on, if they are.
    int gatheredOn() const { return gatheredOn_; }

private:
    static constexpr int SPREAD = -1;

    static int moveThread(pid_t thread, const cpu_set_t& where);
    cpu_set_t processorsOf(int placement) const;
    bool place(int processor);
    void leaveSpread();

    std::vector<pid_t> threads_;
    Mover move_;
    /// The game's own processors, as the process started.
    cpu_set_t everywhere_{};
    int smallFrames_ = 0;
    int gatheredOn_ = SPREAD;
};

} // namespace bristlow
