// What the running game hands back to the system of the memory that it no longer uses.
#pragma once

#include "engine/core/signal.h"

#include <string_view>

namespace bristlow {

/// For as long as `owner` lives in the running engine: the code of the driver's shader compiler at once; what start-up
/// read and dropped, and that code again, once the first frame is on screen; then what has been freed every few
/// seconds, and that code every minute.
void keepGivingMemoryBack(const Trackable& owner);
/// Lets go of the pages of code of the libraries whose file names start so; they are read again as that code runs.
void giveBackCodeOf(std::string_view library);

} // namespace bristlow
