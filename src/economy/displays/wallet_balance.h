// The player's diamonds on a screen, always up to date.
#pragma once

#include "kit/kit.h"

namespace bristlow {

/// Large, at the head of a menu screen's body.
inline constexpr Anchors BALANCE_BELOW_TITLE_BAR = kit::box(240, 160, 240, 72);
inline constexpr Anchors BALANCE_IN_TITLE_BAR = kit::box(532, 32, 170, 58);

/// A dark pill with a diamond and the balance. The places above are for a parent that fills the screen.
Node& buildWalletBalance(Node& parent, const Anchors& anchors);

} // namespace bristlow
