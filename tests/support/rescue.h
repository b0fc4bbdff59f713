// Frees a test from a call that would otherwise never return, so that it fails rather than hangs.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace bristlow {

/// Once `patience` has passed, and every `interval` from then on until it is let go, calls `rescue`, which answers
/// whether it found something to free; the test fails with `fault` if it ever did.
class Rescue {
public:
    Rescue(std::chrono::milliseconds patience, std::chrono::milliseconds interval, std::function<bool()> rescue,
           std::string fault);
    Rescue(const Rescue&) = delete;
    Rescue& operator=(const Rescue&) = delete;
    ~Rescue();

private:
    std::string fault_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool rescued_ = false;
    std::thread thread_;
};

} // namespace bristlow
