/*
 * Checks that a mesh's shapes fade out at their edges over one pixel, and that bitmaps can drop
 * their pixels and still be compared. A test sets the fringe first, adds shapes, then reads the
 * alpha at chosen points with `alphaAt`, so most checks concern what is seen rather than how it is
 * cut into triangles. Vertices and indices are counted where their number matters: for long curves
 * and for shapes without a fringe. The bitmap test stands apart and counts how often pixels are
 * remade.
 */
#include "engine/draw/mesh.h"
#include "support/coverage.h"

#include <gmock/gmock.h>

#include <numbers>

namespace bristlow {
namespace {

// In the mesh's units, so a fringe centred on an edge reaches one unit to either side.
constexpr float PIXEL = 2;

/// Across a shape's edge: alphas half a pixel in, on the edge and half a pixel out.
std::array<float, 3> acrossEdge(const Mesh& mesh, Vec2 onEdge, Vec2 outwards)
{
    // Scaled to half a pixel whatever the length of `outwards`, which must not be zero. For the
    // edge point (10, 20) and (0, 1), the samples are at y 19, 20 and 21.
    const Vec2 half = outwards * (PIXEL / 2 / outwards.length());
    return {alphaAt(mesh, onEdge - half), alphaAt(mesh, onEdge), alphaAt(mesh, onEdge + half)};
}

Mesh smoothed()
{
    Mesh mesh;
    mesh.fringe = PIXEL;
    return mesh;
}

std::vector<Vec2> circle(float radius, int steps, bool closed)
{
    std::vector<Vec2> points;
    // A closed circle repeats its first point at the end: 90 steps give 91 points, an open one 90.
    for (int step = 0; step <= steps - (closed ? 0 : 1); ++step)
        points.push_back(directionOf(360.f * static_cast<float>(step) / static_cast<float>(steps)) * radius);
    return points;
}

MATCHER_P(Near, expected, "")
{
    // Lists of different lengths do not match either.
    return std::ranges::equal(arg, expected, [](float a, float b) { return std::abs(a - b) < 0.02f; });
}

constexpr std::array<float, 3> FADING{1, 0.5, 0};

TEST(Smoothing, EveryShapeFadesOutOverAPixelCentredOnItsEdge)
{
    const Vec2 square[]{{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    // The same square wound the other way: the fringe must fall outside it in both cases.
    const Vec2 clockwise[]{{0, 0}, {0, 20}, {20, 20}, {20, 0}};
    Mesh quad = smoothed();
    quad.addConvexPolygon(square, WHITE_COLOR);
    Mesh reversed = smoothed();
    reversed.addConvexPolygon(clockwise, WHITE_COLOR);
    Mesh line = smoothed();
    line.addLine({0, 0}, {40, 0}, 10, WHITE_COLOR);
    Mesh ring = smoothed();
    ring.addBand(circle(50, 90, true), circle(40, 90, true), WHITE_COLOR);

    for (const Mesh* polygon : {&quad, &reversed}) {
        EXPECT_THAT(acrossEdge(*polygon, {10, 20}, {0, 1}), Near(FADING));
        EXPECT_THAT(acrossEdge(*polygon, {0, 10}, {-1, 0}), Near(FADING));
        EXPECT_FLOAT_EQ(alphaAt(*polygon, {10, 10}), 1);
    }
    EXPECT_THAT(acrossEdge(line, {20, 5}, {0, 1}), Near(FADING));
    EXPECT_THAT(acrossEdge(line, {40, 0}, {1, 0}), Near(FADING)) << "a square-cut end";
    // The ring's steps are 4 degrees, so 0 is on a corner and 2 midway along a chord. There the
    // chord lies 0.03 inside the true circle, which shifts the alpha by 0.015, still within the
    // matcher's 0.02.
    for (const float degrees : {0.f, 2.f, 93.f, 181.f, 359.f}) {
        const Vec2 way = directionOf(degrees);
        EXPECT_THAT(acrossEdge(ring, way * 50, way), Near(FADING)) << degrees;
        EXPECT_THAT(acrossEdge(ring, way * 40, -way), Near(FADING)) << degrees;
        EXPECT_FLOAT_EQ(alphaAt(ring, way * 45), 1) << "no seam between the ring's steps at " << degrees;
    }
    EXPECT_FLOAT_EQ(alphaAt(ring, {}), 0);
}

TEST(Smoothing, ABandCanEndHardSoThatItJoinsTheNextWithoutASeam)
{
    const Vec2 top[]{{0, 10}, {30, 10}};
    const Vec2 bottom[]{{0, 0}, {30, 0}};
    Mesh hard = smoothed();
    hard.addBand(top, bottom, WHITE_COLOR, false);
    EXPECT_THAT(acrossEdge(hard, {15, 10}, {0, 1}), Near(FADING)) << "its sides are smoothed";
    // A tenth of a unit either side of the end. A faded end would give about 0.55 and 0.45 here,
    // not 1 and 0.
    EXPECT_FLOAT_EQ(alphaAt(hard, {29.9f, 5}), 1);
    EXPECT_FLOAT_EQ(alphaAt(hard, {30.1f, 5}), 0);

    const Vec2 nextTop[]{{30, 10}, {60, 10}};
    const Vec2 nextBottom[]{{30, 0}, {60, 0}};
    hard.addBand(nextTop, nextBottom, WHITE_COLOR, false);
    EXPECT_FLOAT_EQ(alphaAt(hard, {30, 5}), 1);
}

// The fringe of a band thinner than a pixel still holds as much colour as the band: a hairline neither vanishes nor
// swells to a pixel.
TEST(Smoothing, AHairlineFadesFromItsMiddleAsFaintAsItIsThin)
{
    for (const float width : {0.1f, 0.5f, 1.f, 1.5f}) {
        Mesh line = smoothed();
        line.addLine({0, 0}, {40, 0}, width * PIXEL, WHITE_COLOR);
        float colour = 0;
        constexpr int STEPS = 400;
        constexpr float REACH = 2 * PIXEL;
        // Adds up the alpha along a cut across the line, from -4 to 4 in slices of 0.02. A line of
        // half a pixel is 1 unit wide, so the sum is about 1, and dividing by the pixel gives 0.5
        // back.
        for (int step = 0; step <= STEPS; ++step)
            colour += alphaAt(line, {20, -REACH + 2 * REACH * step / STEPS}) * 2 * REACH / STEPS;
        EXPECT_NEAR(colour / PIXEL, width, 0.02f) << width;
    }
}

TEST(Smoothing, PiesTipsAndRepeatedPointsGiveAFringeWithinAPixel)
{
    std::vector<Vec2> arc = circle(30, 8, false);
    // Leaves the corners at 0, 45, 90 and 135 degrees. The band's other side is the centre
    // repeated, so its edges there have no length.
    arc.resize(4);
    const std::vector<Vec2> centre(arc.size(), Vec2{});
    Mesh pie = smoothed();
    pie.addBand(arc, centre, WHITE_COLOR);
    // The tip is repeated and very sharp. An edge without length has no direction to offset along,
    // and a plain mitre at this angle would shoot out about 100 units.
    const Vec2 spike[]{{0, 0}, {100, 1}, {100, 1}, {0, 2}};
    Mesh sharp = smoothed();
    sharp.addConvexPolygon(spike, WHITE_COLOR);

    EXPECT_THAT(acrossEdge(pie, directionOf(0) * 15, {0, -1}), Near(FADING)) << "the straight side";
    EXPECT_FLOAT_EQ(alphaAt(pie, directionOf(45) * 15), 1);
    const auto within = [](const Mesh& mesh, float reach) {
        return std::ranges::all_of(mesh.vertices, [&](const Vertex& vertex) {
            return std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y) &&
                   vertex.position.length() <= reach;
        });
    };
    EXPECT_TRUE(within(pie, 30 + PIXEL));
    EXPECT_TRUE(within(sharp, 100 + PIXEL));
}

// A curve sampled finer than its pixels would cost a rasteriser a sliver of triangles for each sample. The band keeps
// only the points where it bends by more than a thirty-second of a pixel, and every bend that can be seen.
TEST(Smoothing, AFinelySampledBandKeepsItsEdgesAndBendsWithFewerTriangles)
{
    constexpr int SAMPLES = 1000;
    std::vector<Vec2> outer = circle(200, 2 * SAMPLES, false);
    std::vector<Vec2> inner = circle(190, 2 * SAMPLES, false);
    // Half of a full circle of 2000 steps, so the arc ends just short of 180 degrees.
    outer.resize(SAMPLES);
    inner.resize(SAMPLES);
    Mesh arc = smoothed();
    arc.addBand(outer, inner, WHITE_COLOR);
    // The limit is 4800 indices, or 1600 triangles, against 6000 at six a sample.
    EXPECT_LT(arc.indices.size(), 6 * 4 * SAMPLES / 5) << "far fewer than 6 triangles a sample";
    // Alpha falls from 1 to 0 over one pixel, so an edge that strays by a thirty-second of a pixel
    // changes it by as much.
    constexpr float STRAY = 1.f / 32;
    for (const float degrees : {0.3f, 45.f, 90.1f, 179.f}) {
        const Vec2 way = directionOf(degrees);
        for (const auto& [edge, outwards] : {std::pair{200.f, way}, std::pair{190.f, -way}}) {
            const std::array<float, 3> alphas = acrossEdge(arc, way * edge, outwards);
            for (std::size_t i = 0; i < alphas.size(); ++i)
                EXPECT_NEAR(alphas[i], FADING[i], STRAY) << degrees;
        }
        // At 0.3 degrees this point is 1.02 units from the arc's end, just clear of the one-unit
        // fade there.
        EXPECT_FLOAT_EQ(alphaAt(arc, way * 195), 1);
    }

    // An L, each leg finely sampled: along, then up.
    std::vector<Vec2> inside;
    std::vector<Vec2> outside;
    constexpr int STEPS = 30;
    for (int step = 0; step <= STEPS; ++step) {
        inside.push_back({static_cast<float>(step), 10});
        // Spaced wider than the inside points, so that both sides reach their corner at the same
        // index, 30. The band pairs its two sides point by point.
        outside.push_back({static_cast<float>(step) * 40 / STEPS, 0});
    }
    for (int step = 1; step <= STEPS; ++step) {
        inside.push_back({30, 10 + static_cast<float>(step)});
        outside.push_back({40, static_cast<float>(step)});
    }
    Mesh bent = smoothed();
    bent.addBand(inside, outside, WHITE_COLOR);
    // Each side has 61 points, so even two vertices for each pair would come to 122.
    EXPECT_LT(bent.vertices.size(), inside.size()) << "each straight run as one";
    EXPECT_THAT(acrossEdge(bent, {15, 10}, {0, 1}), Near(FADING));
    EXPECT_THAT(acrossEdge(bent, {40, 20}, {1, 0}), Near(FADING));
    EXPECT_FLOAT_EQ(alphaAt(bent, {38, 2}), 1) << "the outer corner is kept";
    EXPECT_FLOAT_EQ(alphaAt(bent, {41, -1}), 0);
    // Dropping the corner at (30, 10) would draw a straight line across it and cover this point.
    EXPECT_FLOAT_EQ(alphaAt(bent, {28, 12}), 0) << "the inner corner is not cut across";
}

TEST(Smoothing, WithoutAFringeShapesAndPicturesKeepTheirOwnCorners)
{
    Mesh hard;
    hard.addRect({{0, 0}, {10, 10}}, WHITE_COLOR);
    hard.addLine({0, 0}, {10, 0}, 2, WHITE_COLOR);
    hard.addBand(circle(5, 12, true), circle(4, 12, true), WHITE_COLOR);
    // Four corners for the rectangle, four for the line and four for each of the band's 12 steps:
    // 56, with none added for a fringe.
    EXPECT_EQ(hard.vertices.size(), 4 + 4 + 12 * 4);
    EXPECT_TRUE(std::ranges::all_of(hard.vertices, [](const Vertex& vertex) { return vertex.color.a == 1; }));

    Mesh picture = smoothed();
    // An empty bitmap will do, since having a texture is what keeps the rectangle at four corners
    // despite the fringe. It is set before the rectangle goes in.
    picture.texture = std::make_shared<const Bitmap>();
    picture.addRect({{0, 0}, {10, 10}}, WHITE_COLOR);
    EXPECT_EQ(picture.vertices.size(), 4);
    EXPECT_FLOAT_EQ(alphaAt(picture, {9.9f, 5}), 1);
}

// A bitmap that let go of its pixels is still told apart from another of its size by what it was made from.
TEST(Bitmaps, LetGoOnlyOfPixelsTheyCanRemakeAndStayTellableApart)
{
    int remade = 0;
    const auto made = [&](std::string key, std::uint32_t pixel) {
        Bitmap bitmap{2, 1, {pixel, pixel}, std::move(key)};
        // Asks the bitmap for the key, as the parameter has been moved from. The remaker copies
        // `pixel`, which ends with this call, but refers to `remade`, which outlives the bitmaps.
        if (!bitmap.key.empty())
            bitmap.remake = [&remade, pixel] { return ++remade, std::vector<std::uint32_t>{pixel, pixel}; };
        bitmap.letGo();
        return bitmap;
    };
    const Bitmap red = made("red", 0xFFFF0000);
    const Bitmap blue = made("blue", 0xFF0000FF);
    const Bitmap alsoRed = made("red", 0xFFFF0000);
    const Bitmap plain = made("", 0xFFFF0000);
    EXPECT_TRUE(red.pixels.empty());
    EXPECT_EQ(plain.pixels.size(), 2u) << "nothing to remake them from";

    EXPECT_FALSE(red.sameAs(blue));
    EXPECT_TRUE(red.sameAs(alsoRed));
    // Same pixels, but only one of the two has a key, so they count as different.
    EXPECT_FALSE(red.sameAs(plain));
    // Without keys, the pixels themselves decide.
    EXPECT_TRUE(plain.sameAs(made("", 0xFFFF0000)));
    EXPECT_FALSE(plain.sameAs(made("", 0xFF0000FF)));
    EXPECT_EQ(remade, 0) << "told apart by their keys alone";

    EXPECT_EQ(blue.content(), (std::vector<std::uint32_t>{0xFF0000FF, 0xFF0000FF}));
    // The second request finds the pixels that the first one remade, so the count stays at 1.
    EXPECT_EQ(blue.content().size(), 2u);
    EXPECT_EQ(remade, 1) << "kept once remade, till let go again";
}

} // namespace
} // namespace bristlow
