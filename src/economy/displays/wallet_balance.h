// The player's diamonds on a screen, always up to date.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

class Label;

/// From now on, for as long as the label lives.
void showWalletBalanceIn(Label& label);

/// A dark pill with a diamond and the balance, drawn for about 240 x 68.
Node& buildWalletBalance(Node& parent, const Anchors& anchors);

} // namespace bristlow
