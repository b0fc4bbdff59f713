// How much of a block its content may take.
#pragma once

#include "engine/core/geometry.h"

namespace bristlow {

/// All of the block but a rim that keeps contents clear of its edge and its rounded corners.
inline constexpr Anchors WHOLE_CONTENT_AREA{0.07, 0.07, 0.93, 0.93};

} // namespace bristlow
