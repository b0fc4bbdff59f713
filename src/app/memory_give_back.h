// What the running game hands back to the system of the memory that it no longer uses.
#pragma once

#include "engine/core/signal.h"

namespace bristlow {

/// For as long as `owner` lives in the running engine: what start-up read and dropped, and the code that built the
/// shaders, once the first frame is on screen; then what has been freed every few seconds, and that code every minute.
void keepGivingMemoryBack(const Trackable& owner);

} // namespace bristlow
