// The driver's threads are gathered beside the game's only after a run of frames that change little, and spread again
// at once; a thread that has ended is passed over, and a refused move leaves them all spread.
#include "platform/display/rasteriser_threads.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <latch>
#include <map>
#include <string>
#include <thread>

namespace bristlow {
namespace {

/// A thread named as the driver names its own, which waits until the test is done with it.
class NamedThread {
public:
    explicit NamedThread(std::string name)
        : thread_([this, name = std::move(name)] {
              pthread_setname_np(pthread_self(), name.c_str());
              id_ = gettid();
              named_.count_down();
              done_.wait();
          })
    {
        named_.wait();
    }
    NamedThread(const NamedThread&) = delete;
    NamedThread& operator=(const NamedThread&) = delete;
    ~NamedThread()
    {
        done_.count_down();
        thread_.join();
    }

    pid_t id() const { return id_; }

private:
    std::latch named_{1};
    std::latch done_{1};
    pid_t id_ = 0;
    std::jthread thread_;
};

cpu_set_t placeOf(pid_t thread)
{
    cpu_set_t where;
    EXPECT_EQ(sched_getaffinity(thread, sizeof where, &where), 0);
    return where;
}

cpu_set_t only(int processor)
{
    cpu_set_t where;
    CPU_ZERO(&where);
    CPU_SET(processor, &where);
    return where;
}

bool operator==(const cpu_set_t& one, const cpu_set_t& other)
{
    return CPU_EQUAL(&one, &other);
}

TEST(RasteriserThreads, AreFoundByNameGatheredAfterARunOfSmallFramesAndSpreadAgainAtOnce)
{
    const NamedThread driver(std::string(RasteriserThreads::NAME_PREFIX) + "-7");
    const NamedThread other("cache");
    const cpu_set_t everywhere = placeOf(0);

    RasteriserThreads threads = RasteriserThreads::find();
    for (int frame = 0; frame < RasteriserThreads::SMALL_FRAMES_BEFORE_GATHERING; ++frame)
        threads.placeFor(true);
    EXPECT_EQ(threads.gatheredOn(), -1);
    EXPECT_TRUE(placeOf(driver.id()) == everywhere);

    threads.placeFor(true);
    ASSERT_GE(threads.gatheredOn(), 0);
    EXPECT_TRUE(placeOf(driver.id()) == only(threads.gatheredOn()));
    EXPECT_TRUE(placeOf(other.id()) == everywhere) << "only the driver's threads are moved";

    threads.placeFor(false);
    EXPECT_EQ(threads.gatheredOn(), -1);
    EXPECT_TRUE(placeOf(driver.id()) == everywhere);

    // One small frame after a large one is not yet a run.
    threads.placeFor(true);
    EXPECT_EQ(threads.gatheredOn(), -1);
}

// Followed, the game's thread and the driver's would chase each other over the processors.
TEST(RasteriserThreads, StayWhereTheyWereGatheredWhenTheGamesThreadMoves)
{
    const NamedThread driver(std::string(RasteriserThreads::NAME_PREFIX) + "-1");
    const cpu_set_t everywhere = placeOf(0);
    if (CPU_COUNT(&everywhere) < 2)
        GTEST_SKIP() << "the game may use one processor only";
    RasteriserThreads threads({driver.id()});
    for (int frame = 0; frame <= RasteriserThreads::SMALL_FRAMES_BEFORE_GATHERING; ++frame)
        threads.placeFor(true);
    const int gathered = threads.gatheredOn();
    ASSERT_GE(gathered, 0);

    int elsewhere = 0;
    while (elsewhere == gathered || !CPU_ISSET(elsewhere, &everywhere))
        ++elsewhere;
    const cpu_set_t moved = only(elsewhere);
    ASSERT_EQ(sched_setaffinity(0, sizeof moved, &moved), 0);
    threads.placeFor(true);
    ASSERT_EQ(sched_setaffinity(0, sizeof everywhere, &everywhere), 0);
    EXPECT_EQ(threads.gatheredOn(), gathered);
    EXPECT_TRUE(placeOf(driver.id()) == only(gathered));
}

TEST(RasteriserThreads, PassOverAThreadThatHasEnded)
{
    pid_t ended = 0;
    {
        const NamedThread gone("gone");
        ended = gone.id();
    }
    const NamedThread driver(std::string(RasteriserThreads::NAME_PREFIX) + "-0");
    RasteriserThreads threads({ended, driver.id()});
    for (int frame = 0; frame <= RasteriserThreads::SMALL_FRAMES_BEFORE_GATHERING; ++frame)
        threads.placeFor(true);
    ASSERT_GE(threads.gatheredOn(), 0);
    EXPECT_TRUE(placeOf(driver.id()) == only(threads.gatheredOn()));
}

// Half gathered, the threads would be woken on two sides at once; tried again at every frame, the refusal would cost a
// call for each thread each frame.
TEST(RasteriserThreads, LeaveAllSpreadAndStopMovingThemOnceAMoveIsRefused)
{
    const cpu_set_t everywhere = placeOf(0);
    for (const bool refusedFirst : {true, false}) {
        SCOPED_TRACE(refusedFirst ? "the first thread refused" : "the last thread refused");
        const pid_t refused = refusedFirst ? 11 : 13;
        std::map<pid_t, cpu_set_t> placed;
        int moves = 0;
        RasteriserThreads threads({11, 12, 13}, [&](pid_t thread, const cpu_set_t& where) {
            ++moves;
            if (thread == refused && !(where == everywhere))
                return EINVAL;
            placed[thread] = where;
            return 0;
        });
        for (int frame = 0; frame <= RasteriserThreads::SMALL_FRAMES_BEFORE_GATHERING; ++frame)
            threads.placeFor(true);
        EXPECT_EQ(threads.gatheredOn(), -1);
        for (const auto& [thread, where] : placed)
            EXPECT_TRUE(where == everywhere) << "thread " << thread << " left gathered";

        const int movesAfterRefusal = moves;
        for (int frame = 0; frame < 3 * RasteriserThreads::SMALL_FRAMES_BEFORE_GATHERING; ++frame)
            threads.placeFor(frame % 200 != 0);
        EXPECT_EQ(moves, movesAfterRefusal);
    }
}

} // namespace
} // namespace bristlow
