// Hears what the window system says of requests that the game chose to watch, without waiting for it. X11 tells of a
// refused request only at a later round trip, or as the game reads its events, and by default ends the program.
#pragma once

#include <X11/Xlib.h>

#include <vector>

namespace bristlow {

class RefusalWatch {
public:
    /// Errors for the requests watched are noted; any other goes to the handler that was in place.
    explicit RefusalWatch(::Display* display);
    RefusalWatch(const RefusalWatch&) = delete;
    RefusalWatch& operator=(const RefusalWatch&) = delete;
    ~RefusalWatch();

    /// The requests that this sends on the connection are watched until the next asking after a round trip.
    void watch(const auto& send)
    {
        const unsigned long first = NextRequest(display_);
        send();
        sent_.push_back({first, NextRequest(display_) - 1});
    }
    /// Right after a round trip: whether a request watched was refused. They are no longer watched.
    bool takeRefused();
    /// Heard so far, before any round trip.
    bool anyRefused() const { return refused_; }

private:
    struct Requests {
        unsigned long first = 0;
        unsigned long last = 0;
    };

    static int noteRefusal(::Display* display, XErrorEvent* error);
    bool watches(const ::Display* display, unsigned long request) const;

    ::Display* display_;
    std::vector<Requests> sent_;
    bool refused_ = false;
};

} // namespace bristlow
