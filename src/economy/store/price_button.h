// The button that buys something: a diamond and the price.
#pragma once

#include "kit/kit.h"

namespace bristlow {

struct PriceButton {
    Button& button;
    Label& price;
};

/// Drawn for about 176 x 68.
PriceButton buildPriceButton(Node& parent, std::string name, const Anchors& anchors);

} // namespace bristlow
