/*
 * A watchdog thread sleeps on a condition variable and calls the rescue function at each timeout,
 * until the destructor stops it.
 */
#include "support/rescue.h"

#include <gmock/gmock.h>

namespace bristlow {

Rescue::Rescue(std::chrono::milliseconds patience, std::chrono::milliseconds interval, std::function<bool()> rescue,
               std::string fault)
    : fault_(std::move(fault)), thread_([this, patience, interval, rescue = std::move(rescue)] {
          std::unique_lock lock(mutex_);
          for (auto wait = patience; !done_.wait_for(lock, wait, [this] { return finished_; }); wait = interval)
              if (rescue())
                  rescued_ = true;
      })
{
}

Rescue::~Rescue()
{
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_all();
    // After the join no other thread writes rescued_, so it is read without the lock.
    thread_.join();
    EXPECT_FALSE(rescued_) << fault_;
}

} // namespace bristlow
