// A value along a horizontal track: a progress bar, or a control when it is interactable.
#pragma once

#include "engine/core/signal.h"
#include "engine/input/input.h"

namespace bristlow {

class Slider : public PointerHandler {
public:
    /// Stretched from the left of its parent up to the value.
    Handle<Node> fill;
    /// Anchored at the value along its parent.
    Handle<Node> knob;
    /// Not emitted by `show` or `setRange`.
    Signal<float> changed;

    float maxValue() const { return max_; }
    void setRange(float min, float max);
    void setWholeNumbers(bool whole) { wholeNumbers_ = whole; }
    void setInteractable(bool interactable) { node().setTouchable(interactable); }

    float value() const { return value_; }
    /// From 0 at the minimum to 1 at the maximum.
    float fraction() const;
    void setValue(float value);
    /// Sets the value without telling anyone.
    void show(float value);

    void onPress(Vec2 point) override { onDrag(point); }
    void onDrag(Vec2 point) override;
    bool claimsDrag(Vec2 /*travelled*/) const override { return true; }
    bool takesFocus() const override { return node().isTouchable(); }
    /// Left and Right: a tenth of the range, or at least 1 for whole numbers.
    bool onKey(Key key) override;

private:
    void onCreate() override { show(value_); }

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
};

} // namespace bristlow
