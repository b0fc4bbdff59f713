/*
 * Sorts X errors by request serial: one handler, installed with the first watch and taken out with
 * the last, flags the first watch whose ranges hold the failed request.
 */
#include "platform/display/refusal_watch.h"

#include <algorithm>
#include <utility>

namespace bristlow {
namespace {

/// X11 has one error handler for the whole program.
std::vector<RefusalWatch*>& everyWatch()
{
    static std::vector<RefusalWatch*> watches;
    return watches;
}

XErrorHandler passedOn = nullptr;

} // namespace

RefusalWatch::RefusalWatch(::Display* display) : display_(display)
{
    if (everyWatch().empty())
        passedOn = XSetErrorHandler(noteRefusal);
    everyWatch().push_back(this);
}

RefusalWatch::~RefusalWatch()
{
    std::erase(everyWatch(), this);
    if (everyWatch().empty())
        XSetErrorHandler(std::exchange(passedOn, nullptr));
}

bool RefusalWatch::takeRefused()
{
    sent_.clear();
    // The flag is cleared as it is read, or one refusal would be reported again at the next
    // asking.
    return std::exchange(refused_, false);
}

bool RefusalWatch::watches(const ::Display* display, unsigned long request) const
{
    return display == display_ && std::ranges::any_of(sent_, [&](const Requests& requests) {
               // Both ends count. A send that issued no request, with 7 still next, is kept as 7
               // to 6 and matches nothing.
               return request >= requests.first && request <= requests.last;
           });
}

int RefusalWatch::noteRefusal(::Display* display, XErrorEvent* error)
{
    for (RefusalWatch* watch : everyWatch())
        if (watch->watches(display, error->serial)) {
            watch->refused_ = true;
            return 0;
        }
    return passedOn ? passedOn(display, error) : 0;
}

} // namespace bristlow
