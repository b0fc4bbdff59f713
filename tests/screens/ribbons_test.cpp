/*
 * Builds two ribbons, each made of two copies as wide as the canvas, and tests how they move and
 * how they are drawn. The first test samples their places while they scroll and checks that the
 * pair covers the canvas without a gap. The second paints one copy at rest and works out from its
 * mesh what the join with the next would look like.
 */
#include "engine/draw/painter.h"
#include "kit/kit.h"
#include "screens/opening/stroked_decoration_animation.h"
#include "support/coverage.h"
#include "support/fixtures.h"

#include <cmath>

namespace bristlow {
namespace {

constexpr float ROW_HEIGHT = 28;
constexpr float SECONDS_PER_WIDTH = 3;
constexpr int STRIPES_PER_WIDTH = 15;

// Brings a place into the range from 0 up to the canvas width. Rounding down is what makes
// negatives work: were the canvas 100 wide, -30 would give -30 + 100 = 70.
float wrapped(float units)
{
    return units - CANVAS_SIZE.x * std::floor(units / CANVAS_SIZE.x);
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
    // The two copies of the top ribbon, then those of the bottom one. The test relies on this
    // order for the direction of travel.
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
    // The sweep in lasts as long as one width of scrolling; the extra tenth makes sure that the
    // loop has begun.
    run(SECONDS_PER_WIDTH + 0.1f);
    std::array<float, 2> places{wrapped(rows[0].first->screenRect().min.x), wrapped(rows[1].first->screenRect().min.x)};
    constexpr float STEP_SECONDS = 0.25f;
    // A quarter of a second at three seconds a width is a twelfth of the canvas.
    constexpr float STEP_UNITS = CANVAS_SIZE.x / SECONDS_PER_WIDTH * STEP_SECONDS;
    // Over two whole loops and more, so that a loop that is not begun again shows.
    for (int sample = 0; sample < 30; ++sample) {
        run(STEP_SECONDS);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const auto& [first, second] = rows[index];
            const Rect one = first->screenRect();
            const Rect other = second->screenRect();
            SCOPED_TRACE(testing::Message() << "row " << index << ", sample " << sample);
            // Exactly one width apart, the copies meet without a gap or an overlap. The two checks
            // below add that together they reach both edges of the canvas.
            EXPECT_NEAR(std::abs(one.min.x - other.min.x), CANVAS_SIZE.x, 0.01f);
            EXPECT_LE(std::min(one.min.x, other.min.x), 0.01f);
            EXPECT_GE(std::max(one.max.x, other.max.x), CANVAS_SIZE.x - 0.01f);
            // The top ribbon runs to the right, the bottom one to the left.
            const float moved = wrapped(one.min.x) - places[index];
            // A copy that has jumped back gives a large step the wrong way, which wrapping undoes.
            // Were the canvas 720 wide, going from 700 to 40 would give -660, wrapped to the
            // expected 60. The bottom row's sign is turned first.
            EXPECT_NEAR(wrapped(index == 0 ? moved : -moved), STEP_UNITS, 2);
            places[index] = wrapped(one.min.x);
        }
    }
}

TEST_F(Ribbons, ShowStripesThatRunOnAcrossTheJoinAtEachDensity)
{
    // Puts the ribbons in place without the sweep, so the mesh is painted at rest.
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
        const auto alpha = [&](Vec2 point) { return alphaAt(mesh, rect.min + point); };
        // What the next copy, a width further on, adds to this one.
        const auto shown = [&](Vec2 point) {
            const float own = alpha(point);
            // Draws one partly covered edge over another: halves of 0.5 and 0.5 give 0.75. A gap
            // or a doubled edge at the join would differ from the same spot one stripe earlier.
            return own + alpha(point - Vec2{width, 0}) * (1 - own);
        };
        const float pixel = 1 / pixelsPerUnit;
        for (const float y : {pixel / 2, ROW_HEIGHT / 2, ROW_HEIGHT - pixel / 2}) {
            // Samples the middle of each pixel from one stripe before the join to one stripe after
            // it.
            for (float x = width - period + pixel / 2; x < width + period; x += pixel)
                ASSERT_NEAR(shown({x, y}), shown({x - period, y}), 0.01f) << x << ", " << y;
        }

        // Across the foot of a stripe: solid half a pixel in, clear half a pixel out.
        const float foot = period * 0.35f;
        // The edge fades over one pixel centred on the ribbon's rim, so coverage goes from 1
        // through 0.5 to 0 whatever the density.
        EXPECT_NEAR(alpha({foot, pixel / 2}), 1, 0.05f);
        EXPECT_NEAR(alpha({foot, 0}), 0.5f, 0.05f);
        EXPECT_NEAR(alpha({foot, -pixel / 2}), 0, 0.05f);
    }
}

} // namespace
} // namespace bristlow
