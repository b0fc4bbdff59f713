// Works one line of an arithmetic grid out for the player: a sum for each of its two colours.
#pragma once

#include "engine/scene/node.h"
#include "rules/core/swipe.h"

#include <array>

namespace bristlow {

class Graphic;
class Label;
class OperatorCombination;

/// "+", "-" or "x".
const char* signOf(SwipeDirection direction);

class ResultHelpPanel : public Component {
public:
    struct Sum {
        std::array<Handle<Label>, 2> operands;
        Handle<Label> sign;
        Handle<Label> result;
        /// They take the colour of the sum's blocks.
        std::vector<Handle<Graphic>> styleGraphics;
    };

    Handle<Label> titleGUI;
    std::array<Sum, 2> sums;

    /// The line has two blocks in each of two colours.
    void showResult(const OperatorCombination& rule, const Swipe& line) const;
};

/// Drawn for 720 x 65, and inactive until it has a line to show.
ResultHelpPanel& buildResultHelpPanel(Node& parent, const Anchors& anchors);

} // namespace bristlow
