/*
 * Gives a tracked object its token on first request, and matches lifetimes by ownership, so an
 * object never asked for one matches nothing.
 */
#include "engine/core/handle.h"

#include <stdexcept>

namespace bristlow {

Lifetime Trackable::lifetime() const
{
    if (!token_)
        token_ = std::make_shared<char>();
    return token_;
}

bool Trackable::hasLifetime(const Lifetime& other) const
{
    return token_ && !token_.owner_before(other) && !other.owner_before(token_);
}

void throwEmptyHandle()
{
    throw std::logic_error("Used an object that does not exist, or no longer does");
}

} // namespace bristlow
