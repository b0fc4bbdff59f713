// What the running game hands back to the system of the memory that it no longer uses.
#pragma once

#include "engine/core/signal.h"

namespace bristlow {

/// For as long as `owner` lives in the running engine: what start-up read and dropped once the first frame is on
/// screen, and then what has been freed, every few seconds.
void keepGivingMemoryBack(const Trackable& owner);

} // namespace bristlow
