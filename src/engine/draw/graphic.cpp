#include "engine/draw/graphic.h"

namespace bristlow {
namespace {

/// Sliding a screen by its anchors makes sizes jitter in their last bits; that is not a resize.
bool nearlyEqual(const Rect& a, const Rect& b)
{
    constexpr float TOLERANCE = 0.01;
    const auto close = [](Vec2 p, Vec2 q) {
        return std::abs(p.x - q.x) < TOLERANCE && std::abs(p.y - q.y) < TOLERANCE;
    };
    return close(a.min, b.min) && close(a.max, b.max);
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
        static std::uint64_t lastVersion = 0;
        mesh_.version = ++lastVersion;
    }
    return mesh_;
}

} // namespace bristlow
