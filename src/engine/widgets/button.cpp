/*
 * Turns pointer events into a pressed state that moves the face, and into a click when the release
 * lands on the node; a Toggle flips in onClick(), before clicked is emitted.
 */
#include "engine/widgets/button.h"

namespace bristlow {
namespace {

constexpr float PRESS_DEPTH = 4;
constexpr float DIMMED_OPACITY = 0.4;

} // namespace

void Button::setInteractable(bool interactable)
{
    interactable_ = interactable;
    if (!interactable)
        setPressed(false);
    if (face)
        face->setOpacity(interactable ? 1 : DIMMED_OPACITY);
}

void Button::onPress(Vec2 /*point*/)
{
    setPressed(interactable_);
}

void Button::onDrag(Vec2 point)
{
    // Sliding off the node lifts the button, and sliding back presses it again.
    setPressed(interactable_ && node().containsPoint(point));
}

void Button::onRelease(Vec2 point)
{
    setPressed(false);
    if (interactable_ && node().containsPoint(point))
        onClick();
}

void Button::onCancel()
{
    setPressed(false);
}

void Button::onDisable()
{
    setPressed(false);
}

void Button::setPressed(bool pressed)
{
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    if (face)
        face->setPosition({0, pressed ? -PRESS_DEPTH : 0});
}

void Toggle::setOn(bool on)
{
    if (on_ == on)
        return;
    // Stores the state first, so that handlers of changed already read the new value.
    show(on);
    changed.emit(on);
}

void Toggle::show(bool on)
{
    on_ = on;
    shown.emit(on);
}

void Toggle::onClick()
{
    setOn(!on_);
    Button::onClick();
}

} // namespace bristlow
