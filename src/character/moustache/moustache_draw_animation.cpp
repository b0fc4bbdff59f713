/*
 * Turns a length in per cent into tweens of the moustache's shape. drawMoustache finds the stage
 * for the length; the tweens then move the points of band_, the one shape that both halves share,
 * and refreshCurve copies it to the two curves as they run. The curls are tweened directly on
 * their spirals, and only in the spiral phase, where the band's tip is fitted to them.
 */
#include "character/moustache/moustache_draw_animation.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "grid/primitives/ui_bezier_curve.h"
#include "grid/primitives/ui_spiral.h"

#include <array>
#include <span>

namespace bristlow {

namespace {

// Short but not zero, so that an immediate change still goes through the tweens and their refresh.
constexpr float AT_ONCE = 0.01f;
constexpr float FULL_LENGTH = 100;

/// How a control point travels: the roots arrive early, so the moustache seems to push outwards.
struct Pace {
    float shareOfDuration = 1;
    Ease ease = Ease::Linear;
};
// From the second point on; the first never moves.
constexpr std::array TOP_PACES{Pace{}, Pace{0.6f}, Pace{1, Ease::OutSine}, Pace{1, Ease::OutSine}, Pace{}};
constexpr std::array BOTTOM_PACES{Pace{0.6f}, Pace{0.6f}, Pace{0.6f}, Pace{}};

void moveCurve(const Sequence& growth, const Trackable& owner, std::vector<Vec2>& points,
               const std::vector<Vec2>& targets, std::span<const Pace> paces, float duration)
{
    // Paces are one behind the points: five top paces serve up to six points, four bottom ones up
    // to five. There must also be a target for each point.
    for (std::size_t index = 1; index < points.size(); ++index) {
        Vec2& point = points[index];
        const Pace& pace = paces[index - 1];
        // The lambdas hold a reference into the vector, so no point may be added to it or removed
        // while the tween runs.
        const Tween move = tweenValue(
            owner, [&point] { return point; }, [&point](Vec2 value) { point = value; }, targets[index],
            duration * pace.shareOfDuration);
        // Moves start together: with a duration of 1 and a share of 0.6, a point arrives after 0.6
        // seconds.
        growth.insert(0, move.ease(pace.ease));
    }
}

void windSpiral(UISpiral& spiral, const MoustacheCurl& target, float duration)
{
    makeTween(spiral, duration, [&spiral, target]() -> TweenStep {
        // The present shape is noted once, and the returned step mixes from it, not from the
        // result of the step before.
        const MoustacheCurl from{spiral.startAngle(), spiral.percentageBorderStrokeWidth(),
                                 spiral.percentageBorderStrokeWidthEnd()};
        return [&spiral, from, target](float progress) {
            spiral.setStartAngle(static_cast<int>(std::lround(mix(from.startAngle, target.startAngle, progress))));
            spiral.setPercentageBorderStrokeWidth(mix(from.startStrokeWidth, target.startStrokeWidth, progress));
            spiral.setPercentageBorderStrokeWidthEnd(mix(from.endStrokeWidth, target.endStrokeWidth, progress));
        };
    }).ease(Ease::Linear);
}

} // namespace

void MoustacheDrawAnimation::drawMoustache(float percentageDraw, float duration)
{
    const MoustacheStage stage = getPhaseAndPercentageDrawBasedOnOverallDrawPercentage(percentageDraw);
    currentPhase_ = stage.phase;
    if (stage.phase == MOUSTACHE_PHASE::SPIRAL)
        drawSpiral(duration, stage.fraction);
    else
        startDraw(moustacheBandAt(stage), stage.phase == MOUSTACHE_PHASE::INITIAL ? AT_ONCE : duration);
}

void MoustacheDrawAnimation::startAnimation(float totalDuration)
{
    makeTween(*this, totalDuration, [this]() -> TweenStep {
        // Draws afresh at each step, with the frame's own time as the duration, so each small
        // tween lasts about one frame. At a progress of 0.25 the target is 25 per cent.
        return [this](float progress) { drawMoustache(progress * FULL_LENGTH, Time::delta()); };
    }).ease(Ease::Linear);
}

void MoustacheDrawAnimation::onCreate()
{
    drawMoustache(initialPercentage, AT_ONCE);
}

void MoustacheDrawAnimation::drawSpiral(float duration, float fraction)
{
    const MoustacheCurl curl = curlStyle.at(fraction);
    MoustacheBand band = moustacheBandAt({MOUSTACHE_PHASE::SPIRAL, fraction});
    // The band's tip opens to the width of the curl's stroke, so that the two meet without a step.
    for (UISpiral* spiral : {&*spiralLeft, &*spiralRight})
        spiral->setPercentageBorderStrokeWidth(curl.startStrokeWidth);
    // Control points are fractions of the container's height, so the stroke is divided by it: 12
    // on a height of 240 adds 0.05. The spirals get their width just before, because the
    // calculated one is read here. Without a height the tip stays as it is.
    if (const float height = containerRectangle->size().y; height > 0)
        band.topCurveControlPoints.back().y += spiralLeft->calculatedStartStrokeWidth() / height;

    startDraw(band, duration);
    startDrawSpirals(curl, duration);
}

void MoustacheDrawAnimation::startDraw(const MoustacheBand& target, float duration)
{
    // The tweens write only to band_; without this update the curves on screen would not follow.
    const Sequence growth = makeSequence(*this).onUpdate([this] { refreshCurve(); });
    moveCurve(growth, *this, band_.topCurveControlPoints, target.topCurveControlPoints, TOP_PACES, duration);
    moveCurve(growth, *this, band_.bottomCurveControlPoints, target.bottomCurveControlPoints, BOTTOM_PACES, duration);
}

void MoustacheDrawAnimation::startDrawSpirals(const MoustacheCurl& target, float duration) const
{
    windSpiral(*spiralLeft, target, duration);
    windSpiral(*spiralRight, target, duration);
}

void MoustacheDrawAnimation::refreshCurve()
{
    for (UIBezierCurve* half : {&*drawScriptLeft, &*drawScriptRight}) {
        half->setTopCurveControlPoints(band_.topCurveControlPoints);
        half->setBottomCurveControlPoints(band_.bottomCurveControlPoints);
    }
}

} // namespace bristlow
