// Buttons and toggles. Both work at time scale 0.
#pragma once

#include "engine/core/signal.h"
#include "engine/input/input.h"

namespace bristlow {

class Button : public PointerHandler {
public:
    /// The node that dips while pressed and dims while not interactable. Its position and opacity are the button's.
    Handle<Node> face;
    Signal<> clicked;
    /// Off where the keys have a way of their own, or for a catch-all behind a box.
    bool focusable = true;

    bool isInteractable() const { return interactable_; }
    void setInteractable(bool interactable);
    bool isPressed() const { return pressed_; }

    void onPress(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void onRelease(Vec2 point) override;
    void onCancel() override;
    bool takesFocus() const override { return focusable && interactable_; }
    bool takesPress() const override { return interactable_; }

protected:
    virtual void onClick() { clicked.emit(); }
    void onDisable() override;

private:
    void setPressed(bool pressed);

    bool interactable_ = true;
    bool pressed_ = false;
};

/// A button that flips between on and off.
class Toggle : public Button {
public:
    /// For the game: not emitted by `show`.
    Signal<bool> changed;
    /// For the toggle's own look: emitted on every change.
    Signal<bool> shown;

    bool isOn() const { return on_; }
    void setOn(bool on);
    /// Sets the state without telling the game.
    void show(bool on);

private:
    void onClick() override;

    bool on_ = false;
};

} // namespace bristlow
