// How long the moustache can grow.
#pragma once

namespace bristlow {

/// In centimetres.
inline constexpr float MAX_MOUSTACHE_LENGTH = 500;

} // namespace bristlow
