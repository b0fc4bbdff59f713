/*
 * Keeps dashed rings bursting in an endless loop. Each round gives a ring a random place and two
 * colours, lets it wait, then grows it while its stroke thins to nothing; the completion action
 * starts the next round for that ring alone, so the rings drift apart in time. Only a start of the
 * fireworks goes over the list, so rings have to be in it by then.
 */
#include "character/effects/fireworks_animation.h"

#include "character/effects/distinct_colors.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "grid/model/grid_style.h"
#include "grid/primitives/ui_circle.h"

namespace bristlow {
namespace {

constexpr float SHORTEST_DELAY = 0.1f;
constexpr float LONGEST_DELAY = 0.4f;
constexpr float BURST_SECONDS = 1;
constexpr float SOUND_TIME = 0.5f;
constexpr int DASHES = 25;
// 25 dashes of 3 degrees cover 75 of the 360 degrees, which leaves wide gaps between them.
constexpr float DASH_DEGREES = 3;
/// Of the radius.
constexpr float FIRST_STROKE_WIDTH = 0.3f;
// Of the sky.
constexpr float SMALLEST_SIZE = 0.15f;
constexpr float LARGEST_SIZE = 0.35f;
constexpr float MARGIN = 0.1f;

// Runs from the width the ring has when the tween reads it down to 0, so the ring has vanished by
// the time it is full size.
Tween thinOut(UIDashedCircle& ring)
{
    return tweenValue(
        ring, [&ring] { return ring.percentageBorderStrokeWidthCommon(); },
        [&ring](float width) { ring.setPercentageBorderStrokeWidthCommon(width); }, 0, BURST_SECONDS);
}

} // namespace

void FireworksAnimation::onStart()
{
    startFireworks(SHORTEST_DELAY, LONGEST_DELAY);
}

void FireworksAnimation::startFireworks(float minStartDelay, float maxStartDelay)
{
    // In this first round only the front ring may sound; later rounds pass true for each ring, and
    // the AudioSource alone decides. An empty list is fine, as front() is reached only inside the
    // loop.
    for (const auto& ring : dashedCircles)
        runFireworksAnimation(*ring, Random::rangeFloat(minStartDelay, maxStartDelay), ring == dashedCircles.front());
}

void FireworksAnimation::runFireworksAnimation(UIDashedCircle& dashedCircle, float initialDelay, bool playAudio)
{
    const std::vector<Color> colors = getColors();
    dashedCircle.setColor(colors.front());
    dashedCircle.setPercentageBorderStrokeWidthCommon(FIRST_STROKE_WIDTH);
    dashedCircle.setNumDashes(DASHES);
    dashedCircle.setAngularDashLength(DASH_DEGREES);
    dashedCircle.setSegments(1);
    // Moved while its scale is 0, so the jump to a new place is not seen and the ring stays hidden
    // through the delay.
    Node& ring = dashedCircle.node().setAnchors(getAnchorMinMax()).setScale(0);

    const Sequence burst = makeSequence(*this)
                               .appendInterval(initialDelay)
                               .append(tweenScale(ring, 1, BURST_SECONDS).ease(Ease::OutQuad))
                               .join(tweenColor(dashedCircle, colors.back(), BURST_SECONDS).ease(Ease::OutQuad))
                               .join(thinOut(dashedCircle).ease(Ease::OutQuad));
    if (const Handle<AudioSource> source = ring.get<AudioSource>(); source && playAudio)
        burst.insertCallback(SOUND_TIME, [source] { AudioManager::playFireworkBurstSound(source); });
    burst.onComplete([this, &dashedCircle] {
        runFireworksAnimation(dashedCircle, Random::rangeFloat(SHORTEST_DELAY, LONGEST_DELAY), true);
    });
}

std::vector<Color> FireworksAnimation::getColors()
{
    const auto colorOf = [](GridStyleId id) { return GridStyles::getGridStyleForId(id).backgroundColor; };
    return drawDistinctColors(
        {colorOf(GridStyleId::RED), colorOf(GridStyleId::YELLOW), colorOf(GridStyleId::ORANGE), WHITE_COLOR}, 2);
}

Anchors FireworksAnimation::getAnchorMinMax()
{
    const float size = Random::rangeFloat(SMALLEST_SIZE, LARGEST_SIZE);
    // Leaves room for the ring itself: with a size of 0.35, left lies between 0.1 and 0.55, and
    // the right edge never passes 0.9.
    const float left = Random::rangeFloat(MARGIN, 1 - MARGIN - size);
    const float bottom = Random::rangeFloat(MARGIN, 1 - MARGIN - size);
    return {left, bottom, left + size, bottom + size};
}

FireworksAnimation& buildFireworks(Node& parent, const Anchors& anchors, int rings)
{
    Node& sky = parent.addChild("Fireworks", anchors);
    auto& fireworks = sky.add<FireworksAnimation>();
    for (int index = 0; index < rings; ++index) {
        Node& ring = sky.addChild("Firework").setScale(0);
        fireworks.dashedCircles.emplace_back(ring.add<UIDashedCircle>());
        if (index == 0)
            ring.add<AudioSource>();
    }
    return fireworks;
}

} // namespace bristlow
