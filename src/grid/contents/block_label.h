// The label that every kind of block content writes with.
#pragma once

#include "engine/text/label.h"

namespace bristlow {

/// Bold, centred and as large as fits the node, without wrapping.
inline Label& addBlockLabel(Node& node, std::string text, Color color)
{
    return node.add<Label>(std::move(text), TextStyle{.size = 150, .minSize = 5.f, .bold = true, .wrap = false}, color);
}

} // namespace bristlow
