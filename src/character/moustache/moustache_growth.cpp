/*
 * Turns a growth percentage into the outline of half a moustache.
 * getPhaseAndPercentageDrawBasedOnOverallDrawPercentage() finds the phase and how far through it
 * the growth is, and moustacheBandAt() blends the shapes at the two ends of that phase. In the
 * spiral phase the band stands still, and the stage's fraction is what MoustacheCurlStyle::at()
 * needs to wind the curl. Nothing is kept between calls.
 */
#include "character/moustache/moustache_growth.h"

#include <algorithm>
#include <array>
#include <utility>

namespace bristlow {

namespace {

// The growth, in per cent, at which each phase ends.
constexpr float NORAMLIZED_END_PHASE1_PERCENTAGE_FACTOR = 17;
constexpr float NORAMLIZED_END_PHASE2_PERCENTAGE_FACTOR = 29;
constexpr float NORAMLIZED_END_PHASE3_PERCENTAGE_FACTOR = 40;
constexpr float NORAMLIZED_END_SPIRAL_PERCENTAGE_FACTOR = 100;
// Must stay in ascending order: the lookup takes the first end that is not below the percentage.
constexpr std::array BAND_PHASE_ENDS{std::pair{MOUSTACHE_PHASE::PHASE1, NORAMLIZED_END_PHASE1_PERCENTAGE_FACTOR},
                                     std::pair{MOUSTACHE_PHASE::PHASE2, NORAMLIZED_END_PHASE2_PERCENTAGE_FACTOR},
                                     std::pair{MOUSTACHE_PHASE::PHASE3, NORAMLIZED_END_PHASE3_PERCENTAGE_FACTOR}};

// How far out the tip then lies, in band widths.
constexpr float NORMALIZED_MAX_WIDTH_INITIAL = 0.15f;
constexpr float NORMALIZED_MAX_WIDTH_PHASE1 = 0.6f;
constexpr float NORMALIZED_MAX_WIDTH_PHASE2 = 0.8f;
constexpr float NORMALIZED_MAX_WIDTH_PHASE3 = 1;

constexpr float FULL_TURN = 360;

// The two ends must differ, or this divides by zero.
float fractionBetween(float from, float to, float value)
{
    return std::clamp((value - from) / (to - from), 0.f, 1.f);
}

/// Stretches the band until its tip lies at this x.
MoustacheBand reaching(float width, MoustacheBand band)
{
    // Taken once, before the loop overwrites the x it comes from. The initial tip at 0.3 gives
    // 0.15 / 0.3 = 0.5, which halves each x and leaves the heights alone.
    const float scale = width / band.topCurveControlPoints.back().x;
    for (auto* curve : {&band.topCurveControlPoints, &band.bottomCurveControlPoints})
        for (Vec2& point : *curve)
            point.x *= scale;
    return band;
}

MoustacheBand initialBand()
{
    return reaching(NORMALIZED_MAX_WIDTH_INITIAL,
                    {{{0, 0}, {0, 0}, {-0.05, 0.08}, {0.1, 0.03}, {0.2, -0.03}, {0.3, -0.05}},
                     {{0, 0}, {0, 0}, {0.1, -0.04}, {0.2, -0.04}, {0.3, -0.05}}});
}

MoustacheBand phase1Band()
{
    return reaching(NORMALIZED_MAX_WIDTH_PHASE1, {{{0, 0}, {0, 0}, {-0.05, 0.26}, {0.3, 0.2}, {0.3, -0.2}, {0.8, 0.05}},
                                                  {{0, 0}, {0, 0}, {0.27, -0.22}, {0.54, -0.16}, {0.8, 0.05}}});
}

MoustacheBand phase2Band()
{
    return reaching(NORMALIZED_MAX_WIDTH_PHASE2,
                    {{{0, 0}, {-0.25, 0.22}, {0.8, 0.05}, {0.8, 0.05}, {0.8, -0.4}, {1, -0.5}},
                     {{0, 0}, {0.1, -0.18}, {0.8, 0.18}, {0.8, -0.5}, {1, -0.5}}});
}

MoustacheBand phase3Band()
{
    return reaching(NORMALIZED_MAX_WIDTH_PHASE3,
                    {{{0, 0}, {0, 0}, {-0.05, 0.21}, {0.21, 0.39}, {0.56, -0.52}, {1, -0.5}},
                     {{0, 0}, {0, 0}, {0.12, -0.01}, {0.67, -0.53}, {1, -0.5}}});
}

// The first list is a copy that becomes the result. The second must be at least as long, as only
// the first one's size bounds the loop.
std::vector<Vec2> getInterPolatedVectorValues(std::vector<Vec2> points, const std::vector<Vec2>& to, float fraction)
{
    for (std::size_t index = 0; index < points.size(); ++index)
        points[index] = mix(points[index], to[index], fraction);
    return points;
}

MoustacheBand between(const MoustacheBand& from, const MoustacheBand& to, float fraction)
{
    return {getInterPolatedVectorValues(from.topCurveControlPoints, to.topCurveControlPoints, fraction),
            getInterPolatedVectorValues(from.bottomCurveControlPoints, to.bottomCurveControlPoints, fraction)};
}

/// Each turn takes a share of the growth in proportion to the whole turns still to go; the last takes the rest.
float degreesWound(float totalDegrees, float fraction)
{
    const float turns = totalDegrees / FULL_TURN;
    const float wholeTurns = std::floor(turns);
    // The whole turns of 1710 degrees weigh 4, 3, 2 and 1 and the part turn 0.75, together 10.75.
    const float totalWeight = turns - wholeTurns + wholeTurns * (wholeTurns + 1) / 2;

    float grown = 0;
    for (int turn = 0; turn < turns; ++turn) {
        const float turnsLeft = turns - turn;
        const float share = turnsLeft > 1 ? std::floor(turnsLeft) / totalWeight : 1 - grown;
        // At 0.5 the first turn has used 4 / 10.75 = 0.372 and the second is 0.458 done, so 1.458
        // * 360 = 525 degrees are wound. The cap serves the last part turn, which is measured as a
        // full one.
        if (grown + share > fraction)
            return std::min((turn + (fraction - grown) / share) * FULL_TURN, totalDegrees);
        grown += share;
    }
    return totalDegrees;
}

} // namespace

MoustacheStage getPhaseAndPercentageDrawBasedOnOverallDrawPercentage(float percentage)
{
    if (percentage <= 0)
        return {};
    float start = 0;
    for (const auto& [phase, end] : BAND_PHASE_ENDS) {
        // An end belongs to the phase it closes: 17 is PHASE1 at 1, while 23 is PHASE2 at (23 -
        // 17) / (29 - 17) = 0.5.
        if (percentage <= end)
            return {phase, fractionBetween(start, end, percentage)};
        start = end;
    }
    return {MOUSTACHE_PHASE::SPIRAL, fractionBetween(start, NORAMLIZED_END_SPIRAL_PERCENTAGE_FACTOR, percentage)};
}

MoustacheBand moustacheBandAt(const MoustacheStage& stage)
{
    switch (stage.phase) {
    case MOUSTACHE_PHASE::INITIAL: return initialBand();
    // Each phase starts from the shape that the one before ended on, so the outline does not jump
    // between them.
    case MOUSTACHE_PHASE::PHASE1: return between(initialBand(), phase1Band(), stage.fraction);
    case MOUSTACHE_PHASE::PHASE2: return between(phase1Band(), phase2Band(), stage.fraction);
    case MOUSTACHE_PHASE::PHASE3: return between(phase2Band(), phase3Band(), stage.fraction);
    case MOUSTACHE_PHASE::SPIRAL: break;
    }
    return phase3Band();
}

MoustacheCurl MoustacheCurlStyle::at(float fraction) const
{
    // Winding runs backwards from the band's end of the curl: halfway through, the inner end is at
    // 1710 - 525 = 1185.
    const float angle = spiralEndAngle - degreesWound(spiralEndAngle - spiralStartAngle, fraction);
    const float startWidth =
        maxStartStrokeWidth * (1 - fractionBetween(minStartAngleForMaxEndStrokeWidth, spiralEndAngle, angle));
    const float endWidth = maxEndStrokeWidth * fraction;
    return {static_cast<int>(angle), startWidth, endWidth > startWidth ? 0 : endWidth};
}

} // namespace bristlow
