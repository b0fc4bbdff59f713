#include "engine/draw/mesh_raster.h"
#include "support/coverage.h"

#include <gmock/gmock.h>

namespace bristlow {
namespace {

constexpr int SIDE = 24;
constexpr Rect AREA{{0, 0}, {SIDE, SIDE}};

float alphaOf(std::uint32_t pixel)
{
    return static_cast<float>(pixel >> 24) / 255;
}

/// The pixel whose centre is here, with y up as in the mesh.
std::uint32_t pixelAt(const std::vector<std::uint32_t>& pixels, Vec2 centre)
{
    const auto column = static_cast<std::size_t>(centre.x);
    const auto row = static_cast<std::size_t>(SIDE - centre.y);
    return pixels[row * SIDE + column];
}

struct Shape {
    const char* name;
    std::function<void(Mesh&)> add;
};

// Off the pixel grid, slanted and curved, so that the fringes cross pixels at every angle and depth.
const std::vector<Shape> SHAPES{
    {"slanted quad",
     [](Mesh& mesh) {
         mesh.addQuad({3.3f, 2.1f}, {9.8f, 2.1f}, {15.2f, 21.7f}, {8.7f, 21.7f}, WHITE_COLOR);
     }},
    {"line",
     [](Mesh& mesh) {
         mesh.addLine({2.2f, 20.5f}, {21.6f, 4.4f}, 3.1f, WHITE_COLOR);
     }},
    {"polygon",
     [](Mesh& mesh) {
         const std::array<Vec2, 5> points{Vec2{12, 1.5f}, {22.3f, 9}, {18.4f, 21.2f}, {5.6f, 21.2f}, {1.7f, 9}};
         mesh.addConvexPolygon(points, WHITE_COLOR.withAlpha(0.6f));
     }},
};

TEST(MeshRaster, GivesEachPixelTheCoverageAtItsCentre)
{
    for (const auto& [name, add] : SHAPES) {
        Mesh mesh;
        mesh.fringe = 1;
        add(mesh);
        const auto pixels = rasterize(mesh, AREA, SIDE, SIDE);
        for (int row = 0; row < SIDE; ++row) {
            for (int column = 0; column < SIDE; ++column) {
                const Vec2 centre{static_cast<float>(column) + 0.5f, static_cast<float>(SIDE - row) - 0.5f};
                EXPECT_NEAR(alphaOf(pixelAt(pixels, centre)), alphaAt(mesh, centre), 1.5f / 255)
                    << name << " at " << column << ", " << row;
            }
        }
    }
}

TEST(MeshRaster, CoversAPixelOnASharedEdgeOnce)
{
    // The diagonal between the quad's two triangles runs through pixel centres, where a second blend would show.
    Mesh mesh;
    mesh.addQuad({4, 4}, {20, 4}, {20, 20}, {4, 20}, Color{1, 0.5f, 0, 0.5f});
    const auto pixels = rasterize(mesh, AREA, SIDE, SIDE);
    for (float along = 4.5f; along < 20; ++along)
        EXPECT_EQ(pixelAt(pixels, {along, along}), pixelAt(pixels, {12.5f, 6.5f})) << along;
    EXPECT_EQ(pixelAt(pixels, {12.5f, 6.5f}), 0x80804000u);
    EXPECT_EQ(pixelAt(pixels, {3.5f, 12.5f}), 0u);
}

TEST(MeshRaster, SpreadsTheAreaOverAsManyPixelsAsAsked)
{
    // Four samples a pixel across: the fringe of an upright edge takes four of them.
    Mesh mesh;
    mesh.fringe = 1;
    mesh.addQuad({0, 0}, {10, 0}, {10, 4}, {0, 4}, WHITE_COLOR);
    const auto pixels = rasterize(mesh, {{8, 1}, {12, 3}}, 16, 2);
    std::vector<float> alphas(16);
    std::ranges::transform(pixels.begin() + 16, pixels.end(), alphas.begin(), alphaOf);
    EXPECT_THAT(alphas, testing::Pointwise(
                            testing::FloatNear(1.f / 255),
                            std::vector<float>{1, 1, 1, 1, 1, 1, 0.875f, 0.625f, 0.375f, 0.125f, 0, 0, 0, 0, 0, 0}));
}

} // namespace
} // namespace bristlow
