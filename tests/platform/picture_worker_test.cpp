#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "platform/graphics/picture_worker.h"
#include "platform/graphics/rsvg_pictures.h"
#include "support/rescue.h"
#include "workbench/temporary_folder.h"

#include <gmock/gmock.h>
#include <signal.h>

#include <fstream>

namespace bristlow {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Short, so that a child that misses every deadline costs each test well under a second.
constexpr WorkerTimes QUICK{
    .reply = 200ms, .replyPerMegapixel = 0ms, .firstRetry = 300ms, .longestRetry = 1s, .idle = 30s};
/// Enough for the real child to start and answer on a busy machine, with sanitizers too.
constexpr WorkerTimes PATIENT{
    .reply = 1s, .replyPerMegapixel = 0ms, .firstRetry = 300ms, .longestRetry = 1s, .idle = 30s};
constexpr int SIDE = 24;

struct Listening : Trackable {};

/// A script in place of the pictures' program: it notes its pid, then does what it is told. `REAL` in it stands for
/// the real program, given what the game gave the script.
class StandIn {
public:
    explicit StandIn(const std::string& body)
    {
        std::string script = body;
        for (std::size_t at; (at = script.find("REAL")) != std::string::npos;)
            script.replace(at, 4, fmt::format("'{}' \"$@\"", PICTURES_PROGRAM));
        std::ofstream(program()) << "#!/bin/sh\necho $$ >> '" << (folder_.path() / "pids").string() << "'\n"
                                 << script << "\n";
        fs::permissions(program(), fs::perms::owner_all);
    }

    fs::path program() const { return folder_.path() / "bristlow-pictures"; }
    fs::path file(const char* name) const { return folder_.path() / name; }

    std::vector<pid_t> started() const
    {
        std::vector<pid_t> pids;
        std::ifstream in(folder_.path() / "pids");
        for (pid_t pid = 0; in >> pid;)
            pids.push_back(pid);
        return pids;
    }

private:
    TemporaryFolder folder_;
};

/// Reaped as well as ended: a zombie still answers a signal.
bool gone(pid_t pid)
{
    return kill(pid, 0) != 0 && errno == ESRCH;
}

/// Fails where the game is still waiting on its children a few seconds on, and kills them from then on, so that the
/// test goes on rather than hangs.
Rescue watchdog(const StandIn& standIn)
{
    return {5s, 100ms,
            [&standIn] {
                for (const pid_t pid : standIn.started())
                    kill(pid, SIGKILL);
                return true;
            },
            "the game waited on its child with no end"};
}

std::vector<std::string> linesWhile(const std::function<void()>& doIt)
{
    std::vector<std::string> lines;
    const Listening listening;
    logged().connect(listening, [&](LogLevel, const std::string& line) { lines.push_back(line); });
    doIt();
    return lines;
}

const fs::path& tick()
{
    static const fs::path svg = assetPath("images/grid/tick.svg");
    return svg;
}

const Bitmap& drawnHere()
{
    static const Bitmap bitmap = makeRsvgPictures()->rasterize(tick(), SIDE, SIDE);
    return bitmap;
}

TEST(PictureWorker, AChildThatMisbehavesIsEndedAndTriedAgainLater)
{
    const struct {
        const char* what;
        const char* body;
    } cases[]{
        {"stopped as it starts", "kill -STOP $$"},
        {"hung in the middle of its reply", "printf 'ab' >&0; exec sleep 30"},
        // Its sides as asked, and three bytes of the pixels, once asked.
        {"a reply cut short", "head -c 16 >/dev/null; printf '\\030\\000\\000\\000\\030\\000\\000\\000abc' >&0"},
        {"a reply of the wrong size", "printf '\\001\\000\\000\\000\\001\\000\\000\\000abcd' >&0; exec sleep 30"},
    };
    for (const auto& [what, body] : cases) {
        SCOPED_TRACE(what);
        const StandIn standIn(body);
        const Rescue rescue = watchdog(standIn);
        const auto pictures = makeWorkerPictures(standIn.program(), QUICK);
        EXPECT_TRUE(pictures->rasterize(tick(), SIDE, SIDE).pixels == drawnHere().pixels);
        // It and the fresh child tried after it.
        const auto tried = standIn.started();
        ASSERT_EQ(tried.size(), 2u);
        for (const pid_t pid : tried)
            EXPECT_TRUE(gone(pid)) << pid;

        // Left alone a while, then tried again, once.
        EXPECT_EQ(pictures->sizeOf(tick()), makeRsvgPictures()->sizeOf(tick()));
        EXPECT_EQ(standIn.started().size(), 2u);
        std::this_thread::sleep_for(QUICK.firstRetry);
        EXPECT_TRUE(pictures->rasterize(tick(), SIDE, SIDE).pixels == drawnHere().pixels);
        EXPECT_EQ(standIn.started().size(), 3u);
        EXPECT_TRUE(gone(standIn.started().back()));
    }
}

TEST(PictureWorker, AChildThatFailedServesAgainOnceItCan)
{
    const StandIn standIn("[ -e \"$(dirname \"$0\")/mended\" ] && exec REAL\nhead -c 16 >/dev/null");
    const auto pictures = makeWorkerPictures(standIn.program(), PATIENT);
    pictures->rasterize(tick(), SIDE, SIDE);
    std::ofstream(standIn.file("mended")).put('\n');
    std::this_thread::sleep_for(PATIENT.firstRetry);

    const auto lines = linesWhile([&] {
        for (int picture = 0; picture < 3; ++picture)
            EXPECT_TRUE(pictures->rasterize(tick(), SIDE, SIDE).pixels == drawnHere().pixels);
    });
    EXPECT_THAT(lines, testing::IsEmpty());
    // The one at construction, the fresh one after it, and the one that serves.
    const auto tried = standIn.started();
    ASSERT_EQ(tried.size(), 3u);
    EXPECT_FALSE(gone(tried.back()));
}

TEST(PictureWorker, AStoppedChildIsReplacedAndHoldsUpNeitherAPictureNorTheEnd)
{
    const struct {
        const char* what;
        const char* body;
        bool stopWhenIdle;
    } cases[]{
        {"as it starts",
         "[ -e \"$(dirname \"$0\")/once\" ] || { touch \"$(dirname \"$0\")/once\"; kill -STOP $$; }\n"
         "exec REAL",
         false},
        {"while idle", "exec REAL", true},
    };
    for (const auto& [what, body, stopWhenIdle] : cases) {
        SCOPED_TRACE(what);
        const StandIn standIn(body);
        const Rescue rescue = watchdog(standIn);
        auto pictures = makeWorkerPictures(standIn.program(), PATIENT);
        if (stopWhenIdle) {
            EXPECT_TRUE(pictures->rasterize(tick(), SIDE, SIDE).pixels == drawnHere().pixels);
            kill(standIn.started().at(0), SIGSTOP);
        }
        std::vector<std::string> lines = linesWhile([&] {
            EXPECT_TRUE(pictures->rasterize(tick(), SIDE, SIDE).pixels == drawnHere().pixels);
            EXPECT_EQ(pictures->sizeOf(tick()), makeRsvgPictures()->sizeOf(tick()));
        });
        // Drawn by the fresh child, as after one that died.
        EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("own process"))));
        auto tried = standIn.started();
        ASSERT_EQ(tried.size(), 2u);
        EXPECT_TRUE(gone(tried[0]));

        // The game ends with its child stopped.
        kill(tried[1], SIGSTOP);
        pictures.reset();
        EXPECT_TRUE(gone(tried[1]));
    }
}

TEST(PictureWorker, AChildLeavesOnceIdleAndTheNextPictureStartsAnother)
{
    WorkerTimes times = PATIENT;
    times.idle = 300ms;
    const StandIn standIn("exec REAL");
    const Rescue rescue = watchdog(standIn);
    const auto pictures = makeWorkerPictures(standIn.program(), times);
    EXPECT_TRUE(pictures->rasterize(tick(), SIDE, SIDE).pixels == drawnHere().pixels);
    const pid_t first = standIn.started().at(0);
    EXPECT_FALSE(gone(first)) << "it stays a while after its picture";
    for (auto waited = 0ms; !gone(first) && waited < 5s; waited += 20ms)
        std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(gone(first)) << "it stayed on idle";

    const auto lines = linesWhile([&] {
        EXPECT_TRUE(pictures->rasterize(tick(), SIDE, SIDE).pixels == drawnHere().pixels);
        EXPECT_EQ(pictures->sizeOf(tick()), makeRsvgPictures()->sizeOf(tick()));
    });
    // Gone by itself is no failure: nothing is drawn in the game's process, and no later try is put off.
    EXPECT_THAT(lines, testing::IsEmpty());
    const auto tried = standIn.started();
    ASSERT_EQ(tried.size(), 2u);
    EXPECT_FALSE(gone(tried[1]));
}

TEST(PictureWorker, APictureAskedForAsTheChildLeavesIsNoFailure)
{
    WorkerTimes times = PATIENT;
    times.idle = 300ms;
    // One slow to go once its idle time is up: what is left of it holds its socket open a while.
    const StandIn standIn("REAL\nexec sleep 2");
    const Rescue rescue = watchdog(standIn);
    const auto pictures = makeWorkerPictures(standIn.program(), times);
    pictures->rasterize(tick(), SIDE, SIDE);
    std::this_thread::sleep_for(times.idle + 20ms);

    const auto lines =
        linesWhile([&] { EXPECT_TRUE(pictures->rasterize(tick(), SIDE, SIDE).pixels == drawnHere().pixels); });
    // Drawn by a fresh child, with no reply awaited from the one leaving.
    EXPECT_THAT(lines, testing::IsEmpty());
    EXPECT_EQ(standIn.started().size(), 2u);
}

} // namespace
} // namespace bristlow
