#include "engine/draw/mesh.h"

#include <algorithm>
#include <array>

namespace bristlow {
namespace {

/// How far a sharp corner's fringe may reach out along its mitre, in half pixels; beyond it the tip is cut short.
constexpr float MOST_MITRE_SQUARED = 4;

float dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}

float squared(Vec2 a)
{
    return dot(a, a);
}

float cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Room at the end for `count` more, written in place: inserting a few at a time cost more than the rest of a fringe.
std::uint32_t* grow(std::vector<std::uint32_t>& indices, std::size_t count)
{
    const std::size_t at = indices.size();
    indices.resize(at + count);
    return indices.data() + at;
}

/// Triangles from the first corner to each pair of the others.
void addFan(std::vector<std::uint32_t>& indices, std::uint32_t first, std::size_t corners)
{
    if (corners < 3)
        return;
    std::uint32_t* out = grow(indices, 3 * (corners - 2));
    for (std::uint32_t corner = 2; corner < corners; ++corner) {
        *out++ = first;
        *out++ = first + corner - 1;
        *out++ = first + corner;
    }
}

/// How far from a straight line a band's edge may stray where its points are thinned, as a share of a pixel: too
/// little to move any pixel by more than a few levels.
constexpr float THINNING_TOLERANCE_PIXELS = 1.f / 32;
/// The most points that one straight run of a thinned edge may stand for, which bounds the search.
constexpr std::size_t LONGEST_THINNED_RUN = 32;

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 way = to - from;
    const float length = squared(way);
    const float along = length > 0 ? std::clamp(dot(point - from, way) / length, 0.f, 1.f) : 0.f;
    return std::sqrt(squared(point - (from + way * along)));
}

/// Whether both edges run straight, within the tolerance, from point `from` to point `to`.
bool runsStraight(std::span<const Vec2> oneEdge, std::span<const Vec2> otherEdge, std::size_t from, std::size_t to,
                  float tolerance)
{
    for (std::size_t k = from + 1; k < to; ++k)
        if (distanceToSegment(oneEdge[k], oneEdge[from], oneEdge[to]) > tolerance ||
            distanceToSegment(otherEdge[k], otherEdge[from], otherEdge[to]) > tolerance)
            return false;
    return true;
}

/// Keeps of a band's points only those where either edge bends by more than the tolerance: a curve sampled finer than
/// its pixels otherwise costs a rasteriser many slivers of triangles for nothing that can be seen. The first and the
/// last point always stay, so that rings still close and bands still join.
void thinBand(std::span<const Vec2> oneEdge, std::span<const Vec2> otherEdge, float tolerance, std::vector<Vec2>& one,
              std::vector<Vec2>& other)
{
    one.clear();
    other.clear();
    const std::size_t count = oneEdge.size();
    for (std::size_t from = 0;;) {
        one.push_back(oneEdge[from]);
        other.push_back(otherEdge[from]);
        if (from + 1 >= count)
            return;
        std::size_t to = from + 1;
        while (to + 1 < count && to + 1 - from <= LONGEST_THINNED_RUN &&
               runsStraight(oneEdge, otherEdge, from, to + 1, tolerance))
            ++to;
        from = to;
    }
}

/// Positive when the band's outline runs anticlockwise.
float turnOf(std::span<const Vec2> oneEdge, std::span<const Vec2> otherEdge, std::size_t count)
{
    float area = 0;
    for (std::size_t i = 1; i < count; ++i)
        area += cross(oneEdge[i] - otherEdge[i - 1], otherEdge[i] - oneEdge[i - 1]);
    return area < 0 ? -1 : 1;
}

} // namespace

/// A closed outline whose inside lies on its left (on its right if `turn` is negative), with no point twice in a row.
/// The edge from point k to the next is smoothed or not.
struct Mesh::Loop {
    std::vector<Vec2> points;
    std::vector<bool> smoothed;
    float turn = 1;

    /// Empty, keeping its room: meshes are filled many times a frame, from loops kept for the purpose.
    Loop& reset()
    {
        points.clear();
        smoothed.clear();
        turn = 1;
        return *this;
    }

    /// Adds a point unless it repeats the last; returns where it is.
    std::size_t add(Vec2 point, bool smoothAfter, float tolerance)
    {
        if (points.empty() || squared(point - points.back()) > tolerance * tolerance) {
            points.push_back(point);
            smoothed.push_back(smoothAfter);
        } else {
            smoothed.back() = smoothAfter;
        }
        return points.size() - 1;
    }

    /// Drops a last point that repeats the first; returns whether it did.
    bool close(float tolerance)
    {
        if (points.size() < 2 || squared(points.back() - points.front()) > tolerance * tolerance)
            return false;
        points.pop_back();
        smoothed.pop_back();
        return true;
    }

    /// The outward normal of each edge, in `normals`.
    void findNormals(std::vector<Vec2>& normals) const
    {
        normals.resize(points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            const Vec2 way = points[(k + 1) % points.size()] - points[k];
            normals[k] = Vec2{way.y, -way.x} * (turn / std::sqrt(squared(way)));
        }
    }

    /// How far, and which way, point k moves for each unit that its smoothed edges move outwards.
    Vec2 mitre(std::size_t k, const std::vector<Vec2>& normals) const
    {
        const std::size_t before = (k + points.size() - 1) % points.size();
        if (!smoothed[before])
            return smoothed[k] ? normals[k] : Vec2{};
        if (!smoothed[k])
            return normals[before];
        const Vec2 mean = (normals[before] + normals[k]) / 2;
        return mean / std::max(dot(mean, mean), 1 / MOST_MITRE_SQUARED);
    }
};

/// A band's outline as loops, the outer and, for a ring, the inner; and where each point of the band's two edges lies
/// on them.
struct Mesh::BandOutline {
    std::array<Loop, 2> loops;
    std::vector<std::size_t> onePlaces;
    std::vector<std::size_t> otherPlaces;
    bool ring = false;
};

const std::vector<std::uint32_t>& Bitmap::content() const
{
    if (pixels.empty() && remake)
        pixels = remake();
    return pixels;
}

void Bitmap::letGo() const
{
    if (remake)
        std::vector<std::uint32_t>().swap(pixels);
}

bool Bitmap::sameAs(const Bitmap& other) const
{
    if (width != other.width || height != other.height)
        return false;
    if (!key.empty() || !other.key.empty())
        return key == other.key;
    return pixels == other.pixels;
}

std::uint64_t Mesh::newVersion()
{
    static std::uint64_t lastVersion = 0;
    return ++lastVersion;
}

void Mesh::clear()
{
    vertices.clear();
    indices.clear();
    texture.reset();
    version = 0;
    fringe = 0;
}

void Mesh::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color)
{
    const Vec2 corners[]{a, b, c};
    addConvexPolygon(corners, color);
}

void Mesh::addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color color)
{
    if (fringe > 0) {
        const Vec2 corners[]{a, b, c, d};
        return addConvexPolygon(corners, color);
    }
    addQuad({a, color}, {b, color}, {c, color}, {d, color});
}

void Mesh::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    const std::array quad{first, first + 1, first + 2, first + 2, first + 3, first};
    std::ranges::copy(quad, grow(indices, quad.size()));
}

void Mesh::addRect(const Rect& rect, Color color)
{
    if (!texture)
        return addQuad(rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}, color);
    // A texture's first row is its top.
    const auto corner = [&](float x, float y) { return Vertex{rect.at({x, y}), color, {x, 1 - y}}; };
    addQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
}

void Mesh::addConvexPolygon(std::span<const Vec2> points, Color color)
{
    if (fringe <= 0 || points.size() < 3) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec2 point : points)
            vertices.push_back({point, color});
        addFan(indices, first, points.size());
        return;
    }
    thread_local Loop kept;
    Loop& loop = kept.reset();
    for (const Vec2 point : points)
        loop.add(point, true, fringe / 1000);
    loop.close(fringe / 1000);
    float area = 0;
    for (std::size_t k = 0; k < loop.points.size(); ++k)
        area += cross(loop.points[k], loop.points[(k + 1) % loop.points.size()]);
    loop.turn = area < 0 ? -1 : 1;

    const auto first = static_cast<std::uint32_t>(vertices.size());
    addFringe(loop, color);
    addFan(indices, first, loop.points.size());
}

void Mesh::addLine(Vec2 from, Vec2 to, float width, Color color)
{
    const Vec2 way = to - from;
    if (way == Vec2{})
        return;
    const Vec2 side = Vec2{-way.y, way.x} * (width / 2 / way.length());
    const Vec2 oneEdge[]{from - side, to - side};
    const Vec2 otherEdge[]{from + side, to + side};
    addBand(oneEdge, otherEdge, color);
}

void Mesh::addBand(std::span<const Vec2> oneEdge, std::span<const Vec2> otherEdge, Color color, bool smoothEnds)
{
    const std::size_t count = std::min(oneEdge.size(), otherEdge.size());
    if (fringe <= 0) {
        for (std::size_t i = 1; i < count; ++i)
            addQuad({oneEdge[i - 1], color}, {oneEdge[i], color}, {otherEdge[i], color}, {otherEdge[i - 1], color});
        return;
    }
    if (count < 2)
        return;
    thread_local std::vector<Vec2> one;
    thread_local std::vector<Vec2> other;
    thinBand(oneEdge.first(count), otherEdge.first(count), fringe * THINNING_TOLERANCE_PIXELS, one, other);
    layBand(outlineOf(one, other, smoothEnds, fringe / 1000), one, other, color);
}

// The outline runs along one edge and back along the other; a ring has one loop for each edge instead.
const Mesh::BandOutline& Mesh::outlineOf(std::span<const Vec2> oneEdge, std::span<const Vec2> otherEdge,
                                         bool smoothEnds, float tolerance)
{
    const std::size_t count = oneEdge.size();
    thread_local BandOutline outline;
    const bool ring = outline.ring = count > 2 && (oneEdge[count - 1] - oneEdge[0]).length() <= tolerance &&
                                     (otherEdge[count - 1] - otherEdge[0]).length() <= tolerance;
    const std::size_t points = ring ? count - 1 : count;
    std::vector<std::size_t>& onePlaces = outline.onePlaces;
    std::vector<std::size_t>& otherPlaces = outline.otherPlaces;
    onePlaces.assign(count, 0);
    otherPlaces.assign(count, 0);
    Loop& outer = outline.loops[0].reset();
    Loop& inner = outline.loops[1].reset();
    outer.turn = inner.turn = turnOf(oneEdge, otherEdge, count);
    Loop& back = ring ? inner : outer;
    for (std::size_t i = 0; i < points; ++i)
        onePlaces[i] = outer.add(oneEdge[i], !ring && i + 1 == points ? smoothEnds : true, tolerance);
    for (std::size_t i = points; i-- > 0;)
        otherPlaces[i] = back.add(otherEdge[i], !ring && i == 0 ? smoothEnds : true, tolerance);
    // Both edges may end on one point, as at a tapered tip.
    if (!ring && outer.close(tolerance)) {
        for (std::size_t& place : otherPlaces)
            place = place == outer.points.size() ? 0 : place;
    }
    if (ring) {
        onePlaces[count - 1] = onePlaces[0];
        otherPlaces[count - 1] = otherPlaces[0];
        if (outer.close(tolerance))
            std::ranges::replace(onePlaces, outer.points.size(), std::size_t{0});
        if (inner.close(tolerance))
            std::ranges::replace(otherPlaces, inner.points.size(), std::size_t{0});
    }
    return outline;
}

void Mesh::layBand(const BandOutline& outline, std::span<const Vec2> oneEdge, std::span<const Vec2> otherEdge,
                   Color color)
{
    const std::size_t first = vertices.size();
    const Loop& outer = outline.loops[0];
    addFringe(outer, color);
    if (outline.ring)
        addFringe(outline.loops[1], color);
    // From places on the loops to the solid vertices there.
    const std::size_t otherFirst = first + (outline.ring ? 2 * outer.points.size() : 0);
    const auto one = [&](std::size_t i) { return static_cast<std::uint32_t>(first + outline.onePlaces[i]); };
    const auto other = [&](std::size_t i) { return static_cast<std::uint32_t>(otherFirst + outline.otherPlaces[i]); };

    // A band thinner than a pixel has no solid part: it fades from its middle, as faint as it is thin.
    for (std::size_t i = 0; i < oneEdge.size(); ++i) {
        Vertex& oneVertex = vertices[one(i)];
        Vertex& otherVertex = vertices[other(i)];
        const float width = std::sqrt(squared(oneEdge[i] - otherEdge[i])) / fringe;
        if (width >= 1 || &oneVertex == &otherVertex)
            continue;
        oneVertex.position = otherVertex.position = (oneEdge[i] + otherEdge[i]) / 2;
        oneVertex.color.a = otherVertex.color.a = color.a * width / (width / 2 + 0.5f);
    }
    if (oneEdge.size() < 2)
        return;
    std::uint32_t* out = grow(indices, 6 * (oneEdge.size() - 1));
    for (std::size_t i = 1; i < oneEdge.size(); ++i)
        out = std::ranges::copy(std::array{one(i - 1), one(i), other(i), other(i), other(i - 1), one(i - 1)}, out).out;
}

// Each point of the loop as a solid vertex half a pixel in, then each as a clear one half a pixel out: one colour
// after the other, which the painter converts once each.
void Mesh::addFringe(const Loop& loop, Color color)
{
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const auto count = static_cast<std::uint32_t>(loop.points.size());
    const float half = fringe / 2;
    const Color clear = color.withAlpha(0);
    thread_local std::vector<Vec2> normals;
    if (count > 1)
        loop.findNormals(normals);
    vertices.resize(vertices.size() + 2 * count);
    for (std::uint32_t k = 0; k < count; ++k) {
        const Vec2 mitre = count > 1 ? loop.mitre(k, normals) * half : Vec2{};
        vertices[first + k] = {loop.points[k] - mitre, color};
        vertices[first + count + k] = {loop.points[k] + mitre, clear};
    }
    if (count < 2)
        return;
    std::uint32_t* out = grow(indices, 6 * static_cast<std::size_t>(std::ranges::count(loop.smoothed, true)));
    for (std::uint32_t k = 0; k < count; ++k) {
        if (!loop.smoothed[k])
            continue;
        const std::uint32_t here = first + k;
        const std::uint32_t next = first + (k + 1) % count;
        out = std::ranges::copy(std::array{here, next, next + count, next + count, here + count, here}, out).out;
    }
}

} // namespace bristlow
