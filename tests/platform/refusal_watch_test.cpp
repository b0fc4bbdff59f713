// The window system's refusals are heard late, on whichever connection made the request, and must neither end the
// game nor be taken for another's.
#include "platform/display/refusal_watch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace bristlow {
namespace {

/// A window that no one made: any request for it is refused.
constexpr Window NO_WINDOW = 0x3FFFFFF;

int othersHeard = 0;

int noteOthers(::Display* /*display*/, XErrorEvent* /*error*/)
{
    ++othersHeard;
    return 0;
}

struct Connection {
    std::unique_ptr<::Display, int (*)(::Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};

    /// Sent, not waited for: X11 tells of its refusal only at a later round trip.
    void askForNoWindow() const { XMapWindow(display.get(), NO_WINDOW); }
    void askForItsRoot() const { XMapWindow(display.get(), DefaultRootWindow(display.get())); }
    void roundTrip() const { XSync(display.get(), False); }
};

class WindowRefusals : public testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY") || !first.display || !second.display)
            GTEST_SKIP() << "no window system";
        othersHeard = 0;
        before_ = XSetErrorHandler(noteOthers);
    }
    void TearDown() override
    {
        if (first.display)
            XSetErrorHandler(before_);
    }

    Connection first;
    Connection second;

private:
    XErrorHandler before_ = nullptr;
};

TEST_F(WindowRefusals, AreHeardForWhatIsWatchedAfterARoundTrip)
{
    RefusalWatch watch(first.display.get());
    watch.watch([&] {
        first.askForItsRoot();
        first.askForNoWindow();
    });
    EXPECT_FALSE(watch.anyRefused());
    first.roundTrip();
    EXPECT_TRUE(watch.anyRefused());
    EXPECT_TRUE(watch.takeRefused());
    EXPECT_FALSE(watch.takeRefused());
    EXPECT_EQ(othersHeard, 0);

    // Once taken, those requests are no longer the watch's.
    watch.watch([&] { first.askForItsRoot(); });
    first.roundTrip();
    EXPECT_FALSE(watch.takeRefused());
}

TEST_F(WindowRefusals, OfWhatIsNotWatchedGoToTheHandlerBefore)
{
    {
        RefusalWatch watch(first.display.get());
        RefusalWatch other(second.display.get());
        watch.watch([&] { first.askForItsRoot(); });
        other.watch([&] { second.askForItsRoot(); });
        // Before and after what is watched, and on another connection whose requests are numbered alike.
        first.askForNoWindow();
        second.askForNoWindow();
        first.roundTrip();
        second.roundTrip();
        EXPECT_FALSE(watch.anyRefused());
        EXPECT_FALSE(other.anyRefused());
        EXPECT_EQ(othersHeard, 2);
    }
    // With no watch left, the handler before is back.
    first.askForNoWindow();
    first.roundTrip();
    EXPECT_EQ(othersHeard, 3);
}

} // namespace
} // namespace bristlow
