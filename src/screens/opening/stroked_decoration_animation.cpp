#include "screens/opening/stroked_decoration_animation.h"

#include "engine/core/recent_cache.h"
#include "engine/draw/graphic.h"
#include "engine/draw/mesh_raster.h"
#include "engine/tween/node_tweens.h"
#include "kit/palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace bristlow {
namespace {

constexpr float SECONDS_PER_WIDTH = 3;
constexpr int STRIPES_PER_WIDTH = 15;
// Along the way the ribbons move, so that a ribbon resting between two pixels shows its edges where the shapes would.
constexpr int SAMPLES_PER_PIXEL = 4;
// Room for the fringes, which reach half a pixel beyond the ribbon.
constexpr float MARGIN_PIXELS = 3;
// How far each stripe's quad reaches beyond its shape, for the fringe and the texels around it.
constexpr float ROOM_PIXELS = 1.5;
constexpr std::size_t CACHE_PIXELS = 4'000'000;
constexpr float SCALE_STEPS_PER_DOUBLING = 4;
// Below this a ribbon is too small to see, and its bitmap is not made any smaller.
constexpr float SMALLEST_SCALE = 0.25;

/// One stripe's corners, anticlockwise from its foot on the left, in a ribbon of `size` whose lower left is the origin.
std::array<Vec2, 4> stripeCorners(Vec2 size, int stripe)
{
    const float period = size.x / STRIPES_PER_WIDTH;
    const Vec2 along{period / 2, 0};
    const Vec2 slant{period * 0.4f, size.y};
    const Vec2 foot{period * (static_cast<float>(stripe) + 0.1f), 0};
    return {foot, foot + along, foot + along + slant, foot + slant};
}

// The last stripe ends on the right edge, so that copies join without a seam.
void addStripeShapes(Mesh& mesh, Vec2 size)
{
    for (int stripe = 0; stripe < STRIPES_PER_WIDTH; ++stripe) {
        const auto [a, b, c, d] = stripeCorners(size, stripe);
        mesh.addQuad(a, b, c, d, WHITE_COLOR);
    }
}

/// Where the bitmap of a ribbon of `size` lies around it, and how many pixels it has.
struct Sheet {
    Rect area;
    int width = 0;
    int height = 0;
};

Sheet sheetFor(Vec2 size, float density)
{
    const float margin = MARGIN_PIXELS / density;
    const int width = static_cast<int>(std::ceil((size.x + 2 * margin) * density * SAMPLES_PER_PIXEL));
    const int height = static_cast<int>(std::ceil((size.y + 2 * margin) * density));
    // Whole pixels, so that a texel is a pixel's height and a quarter of its width on screen.
    const Vec2 min{-margin, -margin};
    const Vec2 extent{static_cast<float>(width) / (density * SAMPLES_PER_PIXEL), static_cast<float>(height) / density};
    return {{min, min + extent}, width, height};
}

std::vector<std::uint32_t> paintStripes(Vec2 size, float density, float fringe)
{
    const Sheet sheet = sheetFor(size, density);
    Mesh shapes;
    shapes.fringe = fringe;
    addStripeShapes(shapes, size);
    return rasterize(shapes, sheet.area, sheet.width, sheet.height);
}

/// White where the stripes are, for the graphic's colour to tint. All four copies share one.
std::shared_ptr<const Bitmap> stripesBitmap(Vec2 size, float density, float fringe)
{
    static RecentCache<std::shared_ptr<const Bitmap>> cache(CACHE_PIXELS,
                                                            [](const auto& bitmap) { return bitmap->area(); });
    const std::string key = fmt::format("stripes {}x{} at {} fringe {}", size.x, size.y, density, fringe);
    return cache.get(key, [&] {
        const Sheet sheet = sheetFor(size, density);
        return std::make_shared<const Bitmap>(Bitmap{.width = sheet.width,
                                                     .height = sheet.height,
                                                     .pixels = paintStripes(size, density, fringe),
                                                     .key = key,
                                                     .remake = [=] { return paintStripes(size, density, fringe); }});
    });
}

// The stripes are painted once for each size and density, and the bitmap is what moves.
class Stripes : public Graphic {
public:
    using Graphic::Graphic;

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override
    {
        // Smooth even where shapes are left hard: the bitmap costs the same either way.
        const float fringe = mesh.fringe > 0 ? mesh.fringe : 1 / density();
        mesh.texture = stripesBitmap(rect.size(), density(), fringe);
        const Rect area = sheetFor(rect.size(), density()).area;
        const auto corner = [&](Vec2 point) {
            const Vec2 uv{(point.x - area.min.x) / area.width(), 1 - (point.y - area.min.y) / area.height()};
            return Vertex{rect.min + point, color(), uv};
        };
        // Only the stripes are drawn, each a little wider than its fringe: between them the bitmap is empty.
        const float pixel = 1 / density();
        for (int stripe = 0; stripe < STRIPES_PER_WIDTH; ++stripe) {
            const auto [a, b, c, d] = stripeCorners(rect.size(), stripe);
            const Vec2 down = (a - d) * (ROOM_PIXELS * pixel / rect.height());
            const Vec2 side{ROOM_PIXELS * pixel, 0};
            mesh.addQuad(corner(a + down - side), corner(b + down + side), corner(c - down + side),
                         corner(d - down - side));
        }
    }

    // Steps of scale, so that a ribbon that grows or shrinks is not painted again on every frame.
    float densityFor(float pixelsPerUnit, float scale) const override
    {
        const float steps = std::round(std::log2(std::max(scale, SMALLEST_SCALE)) * SCALE_STEPS_PER_DOUBLING);
        return pixelsPerUnit * std::exp2(steps / SCALE_STEPS_PER_DOUBLING);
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
    scrollTo(0, 0).complete();
    startLoop(scrollTo(1, duration));
}

void StrokedDecorationAnimation::prepareForHomeScreenReload()
{
    runContinuousSequence(SECONDS_PER_WIDTH);
}

Sequence StrokedDecorationAnimation::scrollTo(float widths, float duration) const
{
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
    animation.topBorder1 = addStripes(top, -1);
    animation.topBorder2 = addStripes(top, -2);
    animation.bottomBorder1 = addStripes(bottom, 1);
    animation.bottomBorder2 = addStripes(bottom, 2);
    return animation;
}

} // namespace bristlow
