#include "engine/draw/graphic.h"

#include <algorithm>

namespace bristlow {
namespace {

constexpr float TOLERANCE = 0.01;

bool close(Vec2 p, Vec2 q)
{
    return std::abs(p.x - q.x) < TOLERANCE && std::abs(p.y - q.y) < TOLERANCE;
}

/// Sliding a screen by its anchors makes sizes jitter in their last bits; that is not a resize.
bool nearlyEqual(const Rect& a, const Rect& b)
{
    return close(a.min, b.min) && close(a.max, b.max);
}

/// A graphic that reads its node's size, not the rectangle it is given, follows that jitter.
bool sameVertex(const Vertex& a, const Vertex& b)
{
    return close(a.position, b.position) && a.color == b.color && a.uv == b.uv;
}

/// Text and pictures come from caches, which may have made the same bitmap again.
bool sameTexture(const std::shared_ptr<const Bitmap>& a, const std::shared_ptr<const Bitmap>& b)
{
    return a == b || (a && b && a->sameAs(*b));
}

} // namespace

void Graphic::setAlpha(float alpha)
{
    if (attached_ && alpha_ != alpha)
        node().requestRedraw();
    alpha_ = alpha;
}

void Graphic::markDirty()
{
    dirty_ = true;
    if (attached_)
        node().requestRedraw();
}

const Mesh& Graphic::mesh()
{
    return meshFor(node().rect(), density_ > 0 ? density_ : densityFor(1, 1), mesh_.fringe);
}

bool Graphic::isMeshFresh()
{
    if (dirty_)
        return true;
    Mesh fresh;
    fresh.fringe = mesh_.fringe;
    fillMesh(fresh, meshRect_);
    return fresh.indices == mesh_.indices && std::ranges::equal(fresh.vertices, mesh_.vertices, sameVertex) &&
           sameTexture(fresh.texture, mesh_.texture);
}

void Graphic::onAttach()
{
    attached_ = true;
    node().graphics_.push_back(this);
    node().requestRedraw();
}

const Mesh& Graphic::meshFor(const Rect& rect, float density, float fringe)
{
    // A picture keeps its own edges, so only shapes are filled again for another size of pixel.
    const bool refringe = fringe != mesh_.fringe && !mesh_.texture;
    if (dirty_ || refringe || density != density_ || !nearlyEqual(rect, meshRect_)) {
        dirty_ = false;
        density_ = density;
        meshRect_ = rect;
        mesh_.clear();
        mesh_.fringe = fringe;
        fillMesh(mesh_, rect);
        mesh_.version = Mesh::newVersion();
    }
    return mesh_;
}

} // namespace bristlow
