// Moves a whole buffer through read, write, send or recv, each of which may move only part of it or be cut short by a
// signal.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>

namespace bristlow {

/// `step(bytes, length)` moves up to `length` bytes and returns how many, or -1, as the system calls do. False when the
/// other end is gone or an error stopped it.
template <typename Byte, typename Step>
bool transferWhole(Byte* bytes, std::size_t length, Step step)
{
    while (length > 0) {
        const ssize_t moved = step(bytes, length);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return false;
        bytes += moved;
        length -= static_cast<std::size_t>(moved);
    }
    return true;
}

} // namespace bristlow
