#include "engine/draw/painter.h"

#include "engine/core/log.h"

#include <algorithm>

namespace bristlow {
namespace {

using Use = DrawList::Batch::Use;

std::array<std::uint8_t, 4> premultiplied(const Color& color, float opacity)
{
    const float alpha = std::clamp(color.a * opacity, 0.f, 1.f);
    const auto byte = [&](float channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * alpha * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

float largestScale(const Transform& transform)
{
    const auto squared = [](Vec2 axis) { return axis.x * axis.x + axis.y * axis.y; };
    return std::sqrt(std::max(squared(transform.xAxis), squared(transform.yAxis)));
}

} // namespace

const DrawList& Painter::paint(const Node& root, float pixelsPerUnit)
{
    list_.vertices.clear();
    list_.indices.clear();
    list_.batches.clear();
    painted_.clear();
    pixelsPerUnit_ = pixelsPerUnit;
    paintNode(root, {root.toCanvas(), root.size(), root.opacity_, {{}, CANVAS_SIZE}});
    return list_;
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
    append(mesh, snapped(mesh, context.transform), context.opacity * graphic.alpha_, Use::PAINT);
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
    append(shape, context.transform, 1, Use::PUSH_CLIP);
    DrawList::Batch pop = list_.batches.back();
    pop.use = Use::POP_CLIP;
    paintChildren(node, context);
    list_.batches.push_back(pop);
}

void Painter::append(const Mesh& mesh, const Transform& transform, float opacity, Use use)
{
    batchFor(mesh, use).indexCount += static_cast<std::uint32_t>(mesh.indices.size());

    const auto firstVertex = static_cast<std::uint32_t>(list_.vertices.size());
    const std::size_t firstIndex = list_.indices.size();
    list_.indices.resize(firstIndex + mesh.indices.size());
    std::ranges::transform(mesh.indices, list_.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                           [&](std::uint32_t index) { return firstVertex + index; });

    Color color = CLEAR_COLOR;
    std::array<std::uint8_t, 4> bytes{};
    for (const Vertex& vertex : mesh.vertices) {
        if (vertex.color != color) {
            color = vertex.color;
            bytes = premultiplied(color, opacity);
        }
        list_.vertices.push_back(
            {transform.apply(vertex.position), mesh.texture ? vertex.uv : DrawList::NO_TEXTURE, bytes});
    }
}

DrawList::Batch& Painter::batchFor(const Mesh& mesh, Use use)
{
    if (use == Use::PAINT && !list_.batches.empty() && list_.batches.back().use == Use::PAINT) {
        DrawList::Batch& last = list_.batches.back();
        if (!last.texture)
            last.texture = mesh.texture;
        if (!mesh.texture || mesh.texture == last.texture)
            return last;
    }
    return list_.batches.emplace_back(
        DrawList::Batch{use, mesh.texture, static_cast<std::uint32_t>(list_.indices.size())});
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
