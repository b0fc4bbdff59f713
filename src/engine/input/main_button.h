// Marks a screen's main button, which Enter and Space then press as a finger on its middle would. A button that
// something covers, or that is not on show, stays as it is.
#pragma once

#include "engine/input/input.h"

namespace bristlow {

/// On the button's own node.
class MainButton : public Component {
private:
    void onUpdate() override;
};

} // namespace bristlow
