// The game's version, as the build sets it.
#pragma once

namespace bristlow {

const char* gameVersion();

} // namespace bristlow
