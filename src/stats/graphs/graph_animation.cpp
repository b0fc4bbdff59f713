/*
 * Hides the parts of a graph and then plays them back in on one timeline of two seconds. The axes
 * grow from 0 to 0.5, the scale's texts appear at 0.5, the ruling grows from 0.5 to 1.5, and the
 * lines are uncovered from 1 to 2. The parts must be assigned before either method runs, since
 * both dereference them.
 */
#include "stats/graphs/graph_animation.h"

#include "engine/tween/node_tweens.h"

namespace bristlow {
namespace {

constexpr float AXES_SECONDS = 0.5;
constexpr float RULING_SECONDS = 1;
constexpr float LINES_START = 1;
constexpr float LINES_SECONDS = 1;
constexpr Anchors IN_PLACE;

} // namespace

void GraphAnimation::initializeGraphAnimation() const
{
    // The mask and the lines move opposite ways, so the lines stand still while the mask uncovers them.
    graphParentMaskRectTransform->setAnchors(IN_PLACE.shifted({-1, 0}));
    for (const auto& line : graphRenderersRectTransforms)
        line->setAnchors(IN_PLACE.shifted({1, 0}));

    // The pivot sits at the end where each part begins, so that scaling its length up from 0 makes
    // it grow rightwards from the left edge, or upwards from the bottom.
    xAxisRectTransform->setPivot({0, 0.5}).setScale({0, 1});
    yAxisHorizontalMarkingLinesRectTransform->setPivot({0, 0.5}).setScale({0, 1});
    yAxisRectTransform->setPivot({0.5, 0}).setScale({1, 0});
    yAxisMarkersContainerParent->setActive(false);
}

Sequence GraphAnimation::runGraphAppearAnimation() const
{
    // Hiding again first lets the reveal start from the same state however the graph stood before,
    // and covers lines registered since the last call.
    initializeGraphAnimation();
    const Sequence reveal = makeSequence(*this).unscaled();
    reveal.insert(0, tweenScale(*xAxisRectTransform, 1, AXES_SECONDS))
        .insert(0, tweenScale(*yAxisRectTransform, 1, AXES_SECONDS))
        .insertCallback(AXES_SECONDS, [this] { yAxisMarkersContainerParent->setActive(true); })
        .insert(AXES_SECONDS, tweenScale(*yAxisHorizontalMarkingLinesRectTransform, 1, RULING_SECONDS))
        .insert(LINES_START, tweenAnchors(*graphParentMaskRectTransform, IN_PLACE, LINES_SECONDS));
    // Start and duration must match the mask's tween above, or the lines would drift while they
    // are uncovered.
    for (const auto& line : graphRenderersRectTransforms)
        reveal.insert(LINES_START, tweenAnchors(*line, IN_PLACE, LINES_SECONDS));
    return reveal;
}

} // namespace bristlow
