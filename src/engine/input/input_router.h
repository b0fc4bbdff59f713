// Hands the pointer to the widget under it, and keeps the frame's input for those who ask.
#pragma once

#include "engine/input/event.h"

namespace bristlow {

class InputRouter {
public:
    std::vector<Touch> touches;
    std::vector<Key> keys;

    void beginFrame();
    void handle(const Touch& touch);
    void handle(const WheelTurn& turn);
    /// Ends a press that is under way.
    void cancel();

private:
    void press(Vec2 point);
    void drag(Vec2 point);

    std::optional<Vec2> pressedAt_;
    Handle<PointerHandler> holder_;
};

} // namespace bristlow
