#include "engine/draw/batcher.h"

#include <algorithm>
#include <cstring>

namespace bristlow {
namespace {

using Use = DrawList::Batch::Use;

std::array<std::uint8_t, 4> premultiplied(const Color& color, float opacity)
{
    const float alpha = std::clamp(color.a * opacity, 0.f, 1.f);
    const auto byte = [&](float channel) {
        return static_cast<std::uint8_t>(std::lrint(std::clamp(channel, 0.f, 1.f) * alpha * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// Where the batch has this texture, or has room for it; past the end if neither.
auto slotFor(DrawList::Batch& batch, const std::shared_ptr<const Bitmap>& texture)
{
    return std::ranges::find_if(batch.textures, [&](const auto& slot) { return !slot || slot == texture; });
}

bool accepts(DrawList::Batch& batch, const std::shared_ptr<const Bitmap>& texture)
{
    return batch.textures.front() ? texture && slotFor(batch, texture) != batch.textures.end() : !texture;
}

} // namespace

void Batcher::clear()
{
    list_.vertices.clear();
    list_.batches.clear();
    indices_.clear();
    items_.clear();
    clips_.clear();
    firstOpenItem_ = firstOpenBatch_ = 0;
}

void Batcher::paint(const Mesh& mesh, const Transform& transform, float opacity)
{
    Item item = addGeometry(mesh, transform, opacity);
    item.batch = batchFor(item.bounds, mesh.texture);
    if (mesh.texture)
        assignTexture(list_.batches[item.batch], mesh);
    place(item);
}

void Batcher::pushClip(const Mesh& shape, const Transform& transform)
{
    clips_.push_back(addGeometry(shape, transform, 1));
    addClipStep(clips_.back(), Use::PUSH_CLIP);
}

void Batcher::popClip()
{
    addClipStep(clips_.back(), Use::POP_CLIP);
    clips_.pop_back();
}

const DrawList& Batcher::finish()
{
    // Each batch is filled from its end, which leaves `firstIndex` at its start.
    std::uint32_t total = 0;
    for (DrawList::Batch& batch : list_.batches)
        batch.firstIndex = total += batch.indexCount;
    list_.indices.resize(total);
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        const std::uint32_t target = list_.batches[item->batch].firstIndex -= item->indexCount;
        std::copy_n(indices_.begin() + item->firstIndex, item->indexCount, list_.indices.begin() + target);
    }
    return list_;
}

Batcher::Item Batcher::addGeometry(const Mesh& mesh, const Transform& transform, float opacity)
{
    const auto firstVertex = static_cast<std::uint32_t>(list_.vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(indices_.size());
    indices_.insert(indices_.end(), mesh.indices.begin(), mesh.indices.end());
    for (std::uint32_t& index : std::span(indices_).subspan(firstIndex))
        index += firstVertex;

    // The hottest loop of a frame. Nearly every mesh has one colour, so that is converted only when it changes.
    list_.vertices.resize(firstVertex + mesh.vertices.size());
    DrawList::Vertex* out = list_.vertices.data() + firstVertex;
    const Transform toCanvas = transform;
    Rect bounds{CANVAS_SIZE, {}};
    Color color = CLEAR_COLOR;
    std::array<std::uint8_t, 4> bytes{};
    for (const Vertex& vertex : mesh.vertices) {
        if (std::memcmp(&vertex.color, &color, sizeof color) != 0) { // NOLINT(bugprone-suspicious-memory-comparison)
            color = vertex.color;
            bytes = premultiplied(color, opacity);
        }
        const Vec2 point = toCanvas.apply(vertex.position);
        bounds = {{std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)},
                  {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)}};
        *out++ = {point, vertex.uv, bytes};
    }
    return {bounds, 0, firstIndex, static_cast<std::uint32_t>(mesh.indices.size())};
}

std::size_t Batcher::batchFor(const Rect& bounds, const std::shared_ptr<const Bitmap>& texture)
{
    std::size_t batch = firstOpenBatch_;
    for (const Item& earlier : std::span(items_).subspan(firstOpenItem_))
        if (earlier.batch > batch && earlier.bounds.overlaps(bounds))
            batch = earlier.batch;
    while (batch < list_.batches.size() && !accepts(list_.batches[batch], texture))
        ++batch;
    if (batch == list_.batches.size())
        list_.batches.push_back({Use::PAINT});
    return batch;
}

void Batcher::assignTexture(DrawList::Batch& batch, const Mesh& mesh)
{
    auto* const slot = slotFor(batch, mesh.texture);
    *slot = mesh.texture;
    for (DrawList::Vertex& vertex : std::span(list_.vertices).last(mesh.vertices.size()))
        vertex.texture = static_cast<std::uint32_t>(slot - batch.textures.begin());
}

void Batcher::addClipStep(Item shape, Use use)
{
    shape.batch = list_.batches.size();
    list_.batches.push_back({use});
    place(shape);
    firstOpenItem_ = items_.size();
    firstOpenBatch_ = list_.batches.size();
}

void Batcher::place(const Item& item)
{
    list_.batches[item.batch].indexCount += item.indexCount;
    items_.push_back(item);
}

} // namespace bristlow
