// Ownership of what a C library hands out.
#pragma once

#include <memory>

namespace bristlow {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const
    {
        release(object);
    }
};

template <class T, auto release>
using CHandle = std::unique_ptr<T, Releaser<release>>;

} // namespace bristlow
