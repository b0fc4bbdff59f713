#include "engine/draw/painter.h"

#include "engine/core/log.h"

#include <algorithm>

namespace bristlow {
namespace {

bool hidesWholeCanvas(const Mesh& mesh, const Transform& transform, float opacity)
{
    if (mesh.texture || mesh.vertices.size() != 4 || opacity < 1)
        return false;
    return std::ranges::all_of(std::array<Vec2, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}, [&](Vec2 outwards) {
        constexpr float TOLERANCE = 0.01;
        return std::ranges::any_of(mesh.vertices, [&](const Vertex& vertex) {
            const Vec2 reach = (transform.apply(vertex.position) - CANVAS_SIZE / 2) * outwards;
            return vertex.color.a >= 1 && reach.x > CANVAS_SIZE.x / 2 - TOLERANCE &&
                   reach.y > CANVAS_SIZE.y / 2 - TOLERANCE;
        });
    });
}

float largestScale(const Transform& transform)
{
    const auto squared = [](Vec2 axis) { return axis.x * axis.x + axis.y * axis.y; };
    return std::sqrt(std::max(squared(transform.xAxis), squared(transform.yAxis)));
}

} // namespace

const DrawList& Painter::paint(const Node& root, float pixelsPerUnit)
{
    batcher_.clear();
    painted_.clear();
    pixelsPerUnit_ = pixelsPerUnit;
    paintNode(root, {root.toCanvas(), root.size(), root.opacity_, {{}, CANVAS_SIZE}});
    return batcher_.finish();
}

void Painter::paintNode(const Node& node, const Context& context)
{
    const Rect rect = node.rectOfSize(context.size);
    for (Graphic* graphic : node.graphics_)
        if (graphic->isEnabled() && graphic->alpha_ > 0)
            runGuarded([&] { paintGraphic(*graphic, rect, context); });
    if (node.clip_ == Clip::NONE)
        paintChildren(node, context);
    else
        paintClipped(node, rect, context);
}

void Painter::paintGraphic(Graphic& graphic, const Rect& rect, const Context& context)
{
    // Bitmaps keep to their rectangle, so those out of sight need not be made. Shapes may reach beyond theirs.
    const float density = graphic.densityFor(pixelsPerUnit_, largestScale(context.transform));
    if (density > 0 && !context.transform.bounds(rect).inset(-1).overlaps(context.visible))
        return;
    const Mesh& mesh = graphic.meshFor(rect, density);
    if (mesh.indices.empty())
        return;
    const float opacity = context.opacity * graphic.alpha_;
    if (!batcher_.isClipping() && hidesWholeCanvas(mesh, context.transform, opacity)) {
        batcher_.clear();
        painted_.clear();
    }
    batcher_.paint(mesh, snapped(mesh, context.transform), opacity);
    painted_.push_back(&graphic);
}

void Painter::paintChildren(const Node& node, const Context& context)
{
    for (const auto& child : node.children_) {
        if (!child->activeSelf_ || child->doomed_ || child->opacity_ <= 0 || child->scale_.x == 0 ||
            child->scale_.y == 0)
            continue;
        const Rect frame = child->frameWithin(context.size);
        paintNode(*child, {context.transform * child->toParent(frame, context.size), frame.size(),
                           context.opacity * child->opacity_, context.visible});
    }
}

void Painter::paintClipped(const Node& node, const Rect& rect, Context context)
{
    Mesh shape;
    if (node.clip_ == Clip::GRAPHIC && !node.graphics_.empty()) {
        Graphic& graphic = *node.graphics_.front();
        shape = graphic.meshFor(rect, graphic.densityFor(pixelsPerUnit_, largestScale(context.transform)));
    } else {
        shape.addRect(rect, WHITE_COLOR);
        context.visible = context.visible.intersection(context.transform.bounds(rect));
        if (!context.visible.overlaps(context.visible))
            return;
    }
    batcher_.pushClip(shape, context.transform);
    paintChildren(node, context);
    batcher_.popClip();
}

// A bitmap shown pixel for pixel is only sharp on the pixel grid.
Transform Painter::snapped(const Mesh& mesh, Transform transform) const
{
    if (!mesh.texture || mesh.vertices.size() != 4 || transform.xAxis.y != 0)
        return transform;
    const Vec2 corner = transform.apply(mesh.vertices[0].position) * pixelsPerUnit_;
    const float width = std::abs(transform.apply(mesh.vertices[1].position).x * pixelsPerUnit_ - corner.x);
    if (std::abs(width - static_cast<float>(mesh.texture->width)) < 0.05f)
        transform.origin += (Vec2{std::round(corner.x), std::round(corner.y)} - corner) / pixelsPerUnit_;
    return transform;
}

} // namespace bristlow
