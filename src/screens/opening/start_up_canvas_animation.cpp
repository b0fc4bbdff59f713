/*
 * Parks each part of the frame away from its place and later slides them all back together. At
 * start the parts' final anchors are recorded in parked_ and the parts are displaced at once;
 * runStartUpAnimation() then turns that list into one joint movement. The parking must come first,
 * since with an empty list there is nothing to slide.
 */
#include "screens/opening/start_up_canvas_animation.h"

#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"

namespace bristlow {
namespace {

/// The strips wait short of the frame's edges, with their inner ends in place, and grow out to them.
constexpr float STRIP_PARKED_RIGHT_EDGE = 0.8f;
constexpr float STRIP_PARKED_LEFT_EDGE = 0.2f;

} // namespace

void StartUpCanvasAnimation::prepareForGameStartUpAnimation()
{
    park(*bottomStrokeBottomBorder, 1, 1);
    park(*bottomStrokeTopBorder, -1, -1);
    park(*gameNameBorderBottom, 1, 1);
    park(*gameNameBorderTop, -1, -1);
    Anchors top = gameNameBorderTopBlueStrip->anchors();
    // The strip's home reaches the parent's right edge, 1, whatever the template's anchor says;
    // the bottom strip's home likewise starts at 0.
    top.max.x = 1;
    parkAt(*gameNameBorderTopBlueStrip, top, {top.min, {STRIP_PARKED_RIGHT_EDGE, top.max.y}});
    Anchors bottom = gameNameBorderBottomBlueStrip->anchors();
    bottom.min.x = 0;
    parkAt(*gameNameBorderBottomBlueStrip, bottom, {{STRIP_PARKED_LEFT_EDGE, bottom.min.y}, bottom.max});
    park(*strokedDecorationBluePanel, -2, -2);
    park(*strokedDecorationRedPanel, 2, 2);
}

void StartUpCanvasAnimation::park(Node& part, float left, float right)
{
    const Anchors home = part.anchors();
    parkAt(part, home, {home.min + Vec2{left, 0}, home.max + Vec2{right, 0}});
}

void StartUpCanvasAnimation::parkAt(Node& part, const Anchors& home, const Anchors& parked)
{
    parked_.push_back({part, home});
    part.setAnchors(parked);
}

Sequence StartUpCanvasAnimation::runStartUpAnimation(float duration)
{
    const Sequence slide = makeSequence(*this);
    for (const Parked& parked : parked_)
        slide.join(tweenAnchors(*parked.part, parked.home, duration));
    // With a duration of 2 the swipe is placed at 1, halfway through the slide.
    return slide.insertCallback(duration / 2, [] { AudioManager::playSwipeSound(); });
}

} // namespace bristlow
