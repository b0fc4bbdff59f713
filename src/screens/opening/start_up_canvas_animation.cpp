#include "screens/opening/start_up_canvas_animation.h"

#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"

namespace bristlow {
namespace {

float widthOf(const Node& part)
{
    return part.anchors().max.x - part.anchors().min.x;
}

} // namespace

void StartUpCanvasAnimation::prepareForGameStartUpAnimation()
{
    park(*bottomStrokeBottomBorder, 1, 1);
    park(*bottomStrokeTopBorder, -1, -1);
    park(*gameNameBorderBottom, 1, 1);
    park(*gameNameBorderTop, -1, -1);
    // The strips grow outwards from their inner ends.
    park(*gameNameBorderTopBlueStrip, 0, -widthOf(*gameNameBorderTopBlueStrip));
    park(*gameNameBorderBottomBlueStrip, widthOf(*gameNameBorderBottomBlueStrip), 0);
    park(*strokedDecorationBluePanel, -2, -2);
    park(*strokedDecorationRedPanel, 2, 2);
}

void StartUpCanvasAnimation::park(Node& part, float left, float right)
{
    const Anchors home = part.anchors();
    parked_.push_back({part, home});
    part.setAnchors({home.min + Vec2{left, 0}, home.max + Vec2{right, 0}});
}

Sequence StartUpCanvasAnimation::runStartUpAnimation(float duration)
{
    const Sequence slide = makeSequence(*this);
    for (const Parked& parked : parked_)
        slide.join(tweenAnchors(*parked.part, parked.home, duration));
    return slide.insertCallback(duration / 2, [] { AudioManager::playSwipeSound(); });
}

} // namespace bristlow
