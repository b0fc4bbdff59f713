/*
 * Maps the fraction of time to the fraction of the way, with one formula per curve. applyEase
 * answers both ends itself, so the curves begin at exactly 0 and end at exactly 1. The back and
 * elastic curves pass 1 on the way, so users of the result must cope with values beyond it.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace bristlow {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

/// A fall, then three ever lower hops: arcs of one parabola, in units of the fall's length.
float bounce(float fraction)
{
    constexpr float TOTAL = 2.75;
    const float time = fraction * TOTAL;
    if (time < 1)
        return time * time;
    float start = 1;
    float halfWidth = 0.5;
    // The hops last 1, 0.5 and 0.25 after a fall of 1, which makes 2.75. Fraction 0.5 is time
    // 1.375, 0.125 before the first hop's middle, and gives 1 + 0.0156 - 0.25 = 0.766. The bound
    // on halfWidth keeps rounding from starting a fourth hop.
    while (time > start + 2 * halfWidth && halfWidth > 0.125) {
        start += 2 * halfWidth;
        halfWidth /= 2;
    }
    const float fromPeak = time - start - halfWidth;
    return 1 + fromPeak * fromPeak - halfWidth * halfWidth;
}

float overshoot(float fraction)
{
    constexpr float TEN_PERCENT_OVER = 1.70158;
    const float left = fraction - 1;
    return 1 + left * left * ((TEN_PERCENT_OVER + 1) * left + TEN_PERCENT_OVER);
}

float spring(float fraction)
{
    constexpr float PERIOD = 0.3;
    return 1 - std::exp2(-10 * fraction) * std::cos(fraction * 2 * PI / PERIOD);
}

} // namespace

float applyEase(Ease ease, float fraction)
{
    if (fraction <= 0 || fraction >= 1)
        return fraction <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::OutSine: return std::sin(fraction * PI / 2);
    case Ease::OutQuad: return fraction * (2 - fraction);
    case Ease::OutCirc: return std::sqrt(fraction * (2 - fraction));
    case Ease::OutBack: return overshoot(fraction);
    case Ease::OutElastic: return spring(fraction);
    case Ease::OutBounce: return bounce(fraction);
    case Ease::InBounce: return 1 - bounce(1 - fraction);
    }
    return fraction;
}

} // namespace bristlow
