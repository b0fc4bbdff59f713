#include "engine/input/main_button.h"

#include "engine/engine.h"

namespace bristlow {

void MainButton::onUpdate()
{
    if (!Input::wasPressed(Key::CONFIRM))
        return;
    const Vec2 middle = node().screenRect().center();
    const auto hits = Input::hitsAt(middle);
    auto* button = node().get<PointerHandler>();
    if (!button || hits.empty() || !hits.front()->isWithin(node()))
        return;
    // Used up, so that a button that this one brings on screen at once is not pressed as well.
    std::erase(Engine::current().input.keys, Key::CONFIRM);
    button->onPress(middle);
    button->onRelease(middle);
}

} // namespace bristlow
