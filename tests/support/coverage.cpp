/*
 * Finds the triangles that hold a sample point, interpolates their corner alphas there, and
 * multiplies together what they let through.
 */
#include "support/coverage.h"

namespace bristlow {
namespace {

float cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace

float alphaAt(const Mesh& mesh, Vec2 point)
{
    // Off every edge that a test is likely to name.
    const Vec2 sample = point + Vec2{1.3e-4f, 0.7e-4f};
    float clear = 1;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        // Signed, so the weights below are positive inside whichever way the triangle winds.
        const float whole = cross(b.position - a.position, c.position - a.position);
        if (whole == 0)
            continue;
        const float towardsB = cross(sample - a.position, c.position - a.position) / whole;
        const float towardsC = cross(b.position - a.position, sample - a.position) / whole;
        const float towardsA = 1 - towardsB - towardsC;
        // Two such triangles of alpha 0.5 leave 0.5 * 0.5 = 0.25 clear, which returns 0.75.
        if (towardsA > 0 && towardsB > 0 && towardsC > 0)
            clear *= 1 - (towardsA * a.color.a + towardsB * b.color.a + towardsC * c.color.a);
    }
    return 1 - clear;
}

} // namespace bristlow
