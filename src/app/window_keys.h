// F11, and Alt+Enter outside a game, where a slip of the finger would not cost an answer, toggle fullscreen.
#pragma once

#include "engine/scene/component.h"

namespace bristlow {

class WindowKeys : public Component {
private:
    void onUpdate() override;
};

} // namespace bristlow
