/*
 * Changes of range or value end in `show`, which rounds, clamps and moves the two nodes. Keys and
 * drags go through `setValue`, which wraps `show` and emits only when the stored value differs.
 */
#include "engine/widgets/slider.h"

#include "engine/input/key.h"

#include <algorithm>
#include <cmath>

namespace bristlow {

void Slider::setRange(float min, float max)
{
    min_ = min;
    // A maximum below the minimum collapses the range to one point, as `std::clamp` needs ordered
    // bounds.
    max_ = std::max(min, max);
    show(value_);
}

float Slider::fraction() const
{
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::setValue(float value)
{
    const float before = value_;
    show(value);
    if (value_ != before)
        changed.emit(value_);
}

bool Slider::onKey(Key key)
{
    if (key != Key::LEFT && key != Key::RIGHT)
        return false;
    const float direction = key == Key::RIGHT ? 1 : -1;
    constexpr float STEPS = 10;
    const float step = (max_ - min_) / STEPS;
    // In a range of 0 to 4, a tenth is 0.4 and rounds to 0; the floor of 1 keeps the key working.
    setValue(value_ + direction * (wholeNumbers_ ? std::max(1.f, std::round(step)) : step));
    return true;
}

void Slider::show(float value)
{
    value_ = std::isnan(value) ? min_ : std::clamp(wholeNumbers_ ? std::round(value) : value, min_, max_);
    if (fill)
        fill->setAnchorMax({fraction(), 1});
    if (knob)
        knob->setAnchors({fraction(), knob->anchors().min.y, fraction(), knob->anchors().max.y});
}

void Slider::onDrag(Vec2 point)
{
    const Node& track = knob ? *knob->parent() : node();
    if (const auto local = track.fromCanvas(point))
        setValue(mix(min_, max_, (local->x - track.rect().min.x) / track.rect().width()));
}

} // namespace bristlow
