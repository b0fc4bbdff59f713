#include "engine/draw/painter.h"
#include "kit/kit.h"
#include "screens/opening/stroked_decoration_animation.h"
#include "support/fixtures.h"

#include <cmath>

namespace bristlow {
namespace {

constexpr float ROW_HEIGHT = 28;
constexpr float SECONDS_PER_WIDTH = 3;
constexpr int STRIPES_PER_WIDTH = 15;

float wrapped(float units)
{
    return units - CANVAS_SIZE.x * std::floor(units / CANVAS_SIZE.x);
}

Vec2 across(Vec2 a, Vec2 b)
{
    return {a.x / b.x, a.y / b.y};
}

/// The alpha that a copy's mesh shows at a point of its node, as the display would find it: the texel under the point
/// in whichever of the mesh's quads holds it.
float alphaShown(const Mesh& mesh, Vec2 point)
{
    const Bitmap& bitmap = *mesh.texture;
    for (std::size_t first = 0; first + 3 < mesh.vertices.size(); first += 4) {
        const auto corner = [&](std::size_t index) { return mesh.vertices[first + index]; };
        const auto inside = [&](std::size_t side) {
            const Vec2 from = corner(side).position;
            const Vec2 to = corner((side + 1) % 4).position;
            return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x) >= 0;
        };
        if (!(inside(0) && inside(1) && inside(2) && inside(3)))
            continue;
        const Vertex low = corner(0);
        const Vertex high = corner(2);
        const Vec2 uv = low.uv + across(point - low.position, across(high.position - low.position, high.uv - low.uv));
        const auto column = static_cast<int>(std::floor(uv.x * static_cast<float>(bitmap.width)));
        const auto row = static_cast<int>(std::floor(uv.y * static_cast<float>(bitmap.height)));
        if (column < 0 || row < 0 || column >= bitmap.width || row >= bitmap.height)
            return 0;
        return static_cast<float>(
                   bitmap.content()[static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width) +
                                    static_cast<std::size_t>(column)] >>
                   24) /
               255;
    }
    return 0;
}

/// Units of the node that a texel of the mesh's bitmap spans upright.
float texelHeight(const Mesh& mesh)
{
    const Vertex& low = mesh.vertices[0];
    const Vertex& high = mesh.vertices[2];
    const float unitsPerUv = std::abs((high.position.y - low.position.y) / (high.uv.y - low.uv.y));
    return unitsPerUv / static_cast<float>(mesh.texture->height);
}

class Ribbons : public GameTest {
protected:
    Ribbons()
        : animation_(buildStrokedDecoration(sceneRoot(), kit::box(0, 612, CANVAS_SIZE.x, ROW_HEIGHT),
                                            kit::box(0, 868, CANVAS_SIZE.x, ROW_HEIGHT)))
    {
        step();
    }

    StrokedDecorationAnimation& animation() { return animation_; }
    std::array<std::pair<Node*, Node*>, 2> rows()
    {
        return {std::pair{animation().topBorder1.get(), animation().topBorder2.get()},
                std::pair{animation().bottomBorder1.get(), animation().bottomBorder2.get()}};
    }
    void paint(float pixelsPerUnit) { painter_.paint(sceneRoot(), pixelsPerUnit); }

private:
    StrokedDecorationAnimation& animation_;
    Painter painter_;
};

TEST_F(Ribbons, SweepInAndThenScrollForEverEndToEndAtOnePace)
{
    const auto rows = this->rows();
    for (const auto& [first, second] : rows) {
        EXPECT_FALSE(first->screenRect().overlaps({{}, CANVAS_SIZE}));
        EXPECT_FALSE(second->screenRect().overlaps({{}, CANVAS_SIZE}));
    }

    animation().runStrokedDecoratorAnimation();
    run(SECONDS_PER_WIDTH + 0.1f);
    std::array<float, 2> places{wrapped(rows[0].first->screenRect().min.x), wrapped(rows[1].first->screenRect().min.x)};
    constexpr float STEP_SECONDS = 0.25f;
    constexpr float STEP_UNITS = CANVAS_SIZE.x / SECONDS_PER_WIDTH * STEP_SECONDS;
    // Over two whole loops and more, so that a loop that is not begun again shows.
    for (int sample = 0; sample < 30; ++sample) {
        run(STEP_SECONDS);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const auto& [first, second] = rows[index];
            const Rect one = first->screenRect();
            const Rect other = second->screenRect();
            SCOPED_TRACE(testing::Message() << "row " << index << ", sample " << sample);
            EXPECT_NEAR(std::abs(one.min.x - other.min.x), CANVAS_SIZE.x, 0.01f);
            EXPECT_LE(std::min(one.min.x, other.min.x), 0.01f);
            EXPECT_GE(std::max(one.max.x, other.max.x), CANVAS_SIZE.x - 0.01f);
            // The top ribbon runs to the right, the bottom one to the left.
            const float moved = wrapped(one.min.x) - places[index];
            EXPECT_NEAR(wrapped(index == 0 ? moved : -moved), STEP_UNITS, 2);
            places[index] = wrapped(one.min.x);
        }
    }
}

TEST_F(Ribbons, ShowStripesThatRunOnAcrossTheJoinAtEachDensity)
{
    animation().prepareForHomeScreenReload();
    step();
    Node& copy = *animation().topBorder1;
    const Rect rect = copy.rect();
    const float width = rect.width();
    const float period = width / STRIPES_PER_WIDTH;
    // One after another on the same ribbon, whose edges must follow each size of pixel.
    for (const float pixelsPerUnit : {1.f, 2.5f, 1.25f}) {
        SCOPED_TRACE(testing::Message() << pixelsPerUnit << " pixels a unit");
        paint(pixelsPerUnit);
        const Mesh& mesh = copy.findComponent<Graphic>()->mesh();
        ASSERT_TRUE(mesh.texture);
        // Painted again for each density, a texel to a pixel.
        EXPECT_NEAR(texelHeight(mesh) * pixelsPerUnit, 1, 1e-3f);
        const auto alpha = [&](Vec2 point) { return alphaShown(mesh, rect.min + point); };
        // What the next copy, a width further on, adds to this one.
        const auto shown = [&](Vec2 point) {
            const float own = alpha(point);
            return own + alpha(point - Vec2{width, 0}) * (1 - own);
        };
        const float pixel = 1 / pixelsPerUnit;
        // Wherever the moving ribbon puts a pixel's centre, what shows a period before the join shows again after it.
        for (const float y : {pixel / 2, ROW_HEIGHT / 2, ROW_HEIGHT - pixel / 2}) {
            for (float x = width - period + pixel * 0.1f; x < width + period; x += pixel / 4)
                ASSERT_NEAR(shown({x, y}), shown({x - period, y}), 0.01f) << x << ", " << y;
        }

        // Across the foot of a stripe, at the centres of pixels: solid within, clear without.
        const float foot = period * 0.35f;
        EXPECT_NEAR(alpha({foot, pixel / 2}), 1, 0.05f);
        EXPECT_NEAR(alpha({foot, -pixel / 2}), 0, 0.05f);
        EXPECT_NEAR(alpha({foot, pixel * 1.5f}), 1, 0.05f);
    }
}

} // namespace
} // namespace bristlow
