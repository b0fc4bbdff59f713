/*
 * Combines tweens into one sequence, side by side or end to end, and works out anchors around a
 * new centre.
 */
#include "character/rig/rig_part.h"

#include <algorithm>

namespace bristlow {

Sequence RigPart::together(std::initializer_list<Tween> steps) const
{
    const Sequence sequence = makeSequence(*this);
    // Every step starts at time 0: steps of 0.2 s and 0.5 s take 0.5 s here, but 0.7 s in
    // inTurn().
    for (const Tween& step : steps)
        sequence.insert(0, step);
    return sequence;
}

Sequence RigPart::inTurn(std::initializer_list<Tween> steps) const
{
    const Sequence sequence = makeSequence(*this);
    for (const Tween& step : steps)
        sequence.append(step);
    return sequence;
}

Anchors centeredOn(const Anchors& anchors, Vec2 center)
{
    // Only the centre is clamped, so the edges may still overhang: a width of 0.4 centred at x =
    // 1.4 spans 0.8 to 1.2.
    const Vec2 inside{std::clamp(center.x, 0.f, 1.f), std::clamp(center.y, 0.f, 1.f)};
    const Vec2 halfSize = (anchors.max - anchors.min) / 2;
    return {inside - halfSize, inside + halfSize};
}

} // namespace bristlow
