// What the running game hands back to the system of the memory that it no longer uses.
#pragma once

#include "engine/core/signal.h"

namespace bristlow {

/// For as long as `owner` lives in the running engine: the code that start-up ran at once; what start-up read and
/// dropped, and the code that the first frame ran, once that frame is on screen; then what has been freed every few
/// seconds, and the code of the driver's shader compiler every minute.
void keepGivingMemoryBack(const Trackable& owner);

} // namespace bristlow
