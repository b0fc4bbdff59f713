/*
 * Draws two rows of slanted stripes and scrolls them by tweening anchors. scrollTo() derives the
 * places of all four copies from one distance, counted in widths, so the sweep-in, the reset and
 * the loop agree. The sweep-in ends at 0, and its completion starts the loop, which runs from 0 to
 * 1.
 */
#include "screens/opening/stroked_decoration_animation.h"

#include "engine/draw/graphic.h"
#include "engine/tween/node_tweens.h"
#include "kit/palette.h"

namespace bristlow {
namespace {

constexpr float SECONDS_PER_WIDTH = 3;
constexpr int STRIPES_PER_WIDTH = 15;

class Stripes : public Graphic {
public:
    using Graphic::Graphic;

private:
    // The last stripe ends on the right edge, so that copies join without a seam.
    void fillMesh(Mesh& mesh, const Rect& rect) override
    {
        // In periods, stripe 14 has its foot from 14.1 to 14.6, and the slant of 0.4 brings its
        // far corner to 15.0, the right edge.
        const float period = rect.width() / STRIPES_PER_WIDTH;
        const Vec2 along{period / 2, 0};
        const Vec2 slant{period * 0.4f, rect.height()};
        for (int stripe = 0; stripe < STRIPES_PER_WIDTH; ++stripe) {
            const Vec2 foot = rect.min + Vec2{period * (static_cast<float>(stripe) + 0.1f), 0};
            mesh.addQuad(foot, foot + along, foot + along + slant, foot + slant, color());
        }
    }
};

constexpr Anchors widthsToTheRight(float widths)
{
    return Anchors{}.shifted({widths, 0});
}

Node& addStripes(Node& row, float place)
{
    return row.addChild("Stripes", widthsToTheRight(place)).add<Stripes>(palette::INK).node();
}

} // namespace

void StrokedDecorationAnimation::runStrokedDecoratorAnimation()
{
    runStartSequence(SECONDS_PER_WIDTH).onComplete([this] { runContinuousSequence(SECONDS_PER_WIDTH); });
}

void StrokedDecorationAnimation::runContinuousSequence(float duration)
{
    if (hasLoop())
        return;
    // The loop's tweens name only their targets, so the copies must stand at 0 first. Otherwise a
    // reload before the sweep-in would start them from off the screen.
    scrollTo(0, 0).complete();
    startLoop(scrollTo(1, duration));
}

void StrokedDecorationAnimation::prepareForHomeScreenReload()
{
    runContinuousSequence(SECONDS_PER_WIDTH);
}

Sequence StrokedDecorationAnimation::scrollTo(float widths, float duration) const
{
    // At 0 the first copy of each row fills it; at 1 the second does. The copies look alike, so
    // going back to 0 does not show.
    return makeSequence(*this)
        .join(tweenAnchors(*topBorder1, widthsToTheRight(widths), duration))
        .join(tweenAnchors(*topBorder2, widthsToTheRight(widths - 1), duration))
        .join(tweenAnchors(*bottomBorder1, widthsToTheRight(-widths), duration))
        .join(tweenAnchors(*bottomBorder2, widthsToTheRight(1 - widths), duration));
}

StrokedDecorationAnimation& buildStrokedDecoration(Node& parent, const Anchors& topRow, const Anchors& bottomRow)
{
    Node& root = parent.addChild("Ribbons");
    Node& top = root.addChild("Top", topRow);
    Node& bottom = root.addChild("Bottom", bottomRow);
    auto& animation = root.add<StrokedDecorationAnimation>();
    // These are the places for a distance of -1, so the sweep-in covers one width, as each pass of
    // the loop does.
    animation.topBorder1 = addStripes(top, -1);
    animation.topBorder2 = addStripes(top, -2);
    animation.bottomBorder1 = addStripes(bottom, 1);
    animation.bottomBorder2 = addStripes(bottom, 2);
    return animation;
}

} // namespace bristlow
