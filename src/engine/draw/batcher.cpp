#include "engine/draw/batcher.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace bristlow {
namespace {

using Use = DrawList::Batch::Use;

constexpr int CLIP_STEP = -1;
/// Meshes after a clip may still join the batches from before it, each checked against every item since then; this
/// keeps that cheap.
constexpr std::size_t MOST_ITEMS_LOOKED_BACK = 48;
constexpr std::uint64_t FORGET_EVERY = 300;
/// The rasteriser places corners on a grid of this many steps a pixel. What it samples from a texture still follows the
/// exact corners, so there a finer grid keeps what is left undrawn within a unit of a channel.
constexpr float STEPS_PER_PIXEL = 256;
constexpr float STEPS_PER_TEXTURED_PIXEL = 4096;
constexpr float STEPS_PER_TEXTURE = 65536;

bool sameTransform(const Transform& first, const Transform& second)
{
    return first.xAxis == second.xAxis && first.yAxis == second.yAxis && first.origin == second.origin;
}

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

std::uint64_t stepsOf(float value, float steps)
{
    return static_cast<std::uint64_t>(std::llround(value * steps));
}

} // namespace

void Batcher::mixInto(std::uint64_t& hash, std::uint64_t value)
{
    constexpr std::uint64_t GOLDEN = 0x9E3779B97F4A7C15;
    hash = (std::rotl(hash, 5) ^ value) * GOLDEN;
}

void Batcher::clear(float pixelsPerUnit)
{
    pixelsPerUnit_ = pixelsPerUnit;
    list_.vertices.clear();
    list_.batches.clear();
    levels_.clear();
    indices_.clear();
    items_.clear();
    clips_.clear();
    closed_.reset();
    window_ = {};
    lastLevel_ = 0;
}

Batcher::Mark Batcher::paint(const Mesh& mesh, const Transform& transform, float opacity)
{
    auto [item, fingerprint] = addGeometry(mesh, transform, opacity);
    splitIfReaching(item.bounds);
    item.batch = batchFor(item.bounds, mesh.texture);
    if (mesh.texture)
        assignTexture(list_.batches[item.batch], mesh);
    place(item);
    return {item.bounds, fingerprint};
}

Batcher::Mark Batcher::pushClip(const Mesh& shape, const Transform& transform)
{
    auto [item, fingerprint] = addGeometry(shape, transform, 1);
    const Mark mark{item.bounds, fingerprint};
    item.isShape = true;
    // A clip within a shared one would let what it holds into the neighbours too.
    if (!clips_.empty() && clips_.back().shapes.size() > 1)
        splitClip();
    if (canReopen(item.bounds))
        reopen(item);
    else
        openClip(item);
    return mark;
}

void Batcher::popClip()
{
    Clip clip = std::move(clips_.back());
    clips_.pop_back();
    if (items_.size() == clip.firstContent && clip.shapes.size() == 1) {
        // Nothing was painted within: the push goes too.
        list_.batches.pop_back();
        levels_.pop_back();
        items_.pop_back();
        window_ = clip.outside;
        closed_.reset();
        return;
    }
    clip.endOfContent = items_.size();
    clip.popBatch = addClipStep(clip.shapes, Use::POP_CLIP);
    window_ = clip.outside;
    if (items_.size() - window_.firstItem > MOST_ITEMS_LOOKED_BACK)
        window_ = {items_.size(), list_.batches.size(), window_.level};
    closed_ = std::move(clip);
}

DrawList& Batcher::finish()
{
    // Now and then, forget the meshes of graphics that are gone or out of sight.
    if (++paintings_ % FORGET_EVERY == 0)
        std::erase_if(converted_, [&](const auto& entry) { return paintings_ - entry.second.lastUsed > FORGET_EVERY; });
    // Each batch is filled from its end, which leaves `firstIndex` at its start.
    std::uint32_t total = 0;
    for (DrawList::Batch& batch : list_.batches)
        batch.firstIndex = total += batch.indexCount;
    list_.indices.resize(total);
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        DrawList::Batch& batch = list_.batches[item->batch];
        batch.bounds = batch.bounds.unionWith(item->bounds);
        const std::uint32_t target = batch.firstIndex -= item->indexCount;
        std::copy_n(indices_.begin() + item->firstIndex, item->indexCount, list_.indices.begin() + target);
    }
    return list_;
}

// Where the corners fall on the rasteriser's grid, their colours, what they show of which texture, and which
// triangles join them.
std::uint64_t Batcher::fingerprintOf(std::span<const DrawList::Vertex> vertices, std::span<const std::uint32_t> indices,
                                     const Bitmap* texture) const
{
    const float stepsPerUnit = pixelsPerUnit_ * (texture ? STEPS_PER_TEXTURED_PIXEL : STEPS_PER_PIXEL);
    std::uint64_t hash = std::bit_cast<std::uintptr_t>(texture);
    for (const DrawList::Vertex& vertex : vertices) {
        mixInto(hash, stepsOf(vertex.position.x, stepsPerUnit));
        mixInto(hash, stepsOf(vertex.position.y, stepsPerUnit));
        mixInto(hash, std::bit_cast<std::uint32_t>(vertex.color));
        if (texture) {
            mixInto(hash, stepsOf(vertex.uv.x, STEPS_PER_TEXTURE));
            mixInto(hash, stepsOf(vertex.uv.y, STEPS_PER_TEXTURE));
        }
    }
    for (const std::uint32_t index : indices)
        mixInto(hash, index);
    return hash;
}

std::pair<Batcher::Item, std::uint64_t> Batcher::addGeometry(const Mesh& mesh, const Transform& transform,
                                                             float opacity)
{
    const auto firstVertex = static_cast<std::uint32_t>(list_.vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(indices_.size());
    indices_.insert(indices_.end(), mesh.indices.begin(), mesh.indices.end());
    for (std::uint32_t& index : std::span(indices_).subspan(firstIndex))
        index += firstVertex;
    const auto item = [&](const Rect& bounds, std::uint64_t fingerprint) {
        return std::pair{Item{bounds, 0, firstIndex, static_cast<std::uint32_t>(mesh.indices.size())}, fingerprint};
    };

    // Most of a frame stands where it stood in the last one.
    Converted* kept = mesh.version == 0 ? nullptr : &converted_[&mesh];
    if (kept && kept->version == mesh.version && sameTransform(kept->transform, transform) &&
        kept->opacity == opacity && kept->pixelsPerUnit == pixelsPerUnit_) {
        kept->lastUsed = paintings_;
        list_.vertices.insert(list_.vertices.end(), kept->vertices.begin(), kept->vertices.end());
        return item(kept->bounds, kept->fingerprint);
    }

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
        bounds = bounds.unionWith({point, point});
        *out++ = {point, vertex.uv, bytes};
    }
    const auto made = std::span(list_.vertices).subspan(firstVertex);
    const std::uint64_t fingerprint = fingerprintOf(made, mesh.indices, mesh.texture.get());
    if (kept)
        *kept = {mesh.version, transform,     opacity, bounds, fingerprint, {made.begin(), made.end()},
                 paintings_,   pixelsPerUnit_};
    return item(bounds, fingerprint);
}

std::size_t Batcher::batchFor(const Rect& bounds, const std::shared_ptr<const Bitmap>& texture)
{
    std::size_t lowest = window_.firstBatch;
    for (const Item& earlier : std::span(items_).subspan(window_.firstItem))
        if (!earlier.isShape && earlier.batch > lowest && earlier.bounds.overlaps(bounds))
            lowest = earlier.batch;
    for (std::size_t batch = lowest; batch < list_.batches.size(); ++batch)
        if (levels_[batch] == window_.level && accepts(list_.batches[batch], texture))
            return batch;
    if (const auto before = insertBatchBeforeClosed(lowest))
        return *before;
    list_.batches.push_back({Use::PAINT});
    levels_.push_back(window_.level);
    return list_.batches.size() - 1;
}

// A mesh beside a closed clip goes in before it, so that the clip's next neighbour can still share its steps.
std::optional<std::size_t> Batcher::insertBatchBeforeClosed(std::size_t lowest)
{
    if (!closed_ || closed_->outside.level != window_.level || closed_->popBatch + 1 != list_.batches.size() ||
        closed_->pushBatch < window_.firstBatch || lowest >= closed_->pushBatch)
        return std::nullopt;
    const std::size_t at = closed_->pushBatch;
    list_.batches.insert(list_.batches.begin() + static_cast<std::ptrdiff_t>(at), {Use::PAINT});
    levels_.insert(levels_.begin() + static_cast<std::ptrdiff_t>(at), window_.level);
    for (Item& item : items_)
        item.batch += item.batch >= at ? 1 : 0;
    ++closed_->pushBatch;
    ++closed_->popBatch;
    ++closed_->inside.firstBatch;
    return at;
}

void Batcher::assignTexture(DrawList::Batch& batch, const Mesh& mesh)
{
    auto* const slot = slotFor(batch, mesh.texture);
    *slot = mesh.texture;
    for (DrawList::Vertex& vertex : std::span(list_.vertices).last(mesh.vertices.size()))
        vertex.texture = static_cast<std::uint32_t>(slot - batch.textures.begin());
}

std::size_t Batcher::addClipStep(const std::vector<Item>& shapes, Use use)
{
    const std::size_t batch = list_.batches.size();
    list_.batches.push_back({use});
    levels_.push_back(CLIP_STEP);
    for (Item shape : shapes) {
        shape.batch = batch;
        place(shape);
    }
    return batch;
}

void Batcher::openClip(const Item& shape)
{
    closed_.reset();
    Clip clip{.shapes = {shape}, .outside = window_};
    clip.pushBatch = addClipStep(clip.shapes, Use::PUSH_CLIP);
    clip.firstContent = items_.size();
    window_ = clip.inside = {items_.size(), list_.batches.size(), ++lastLevel_};
    clips_.push_back(std::move(clip));
}

bool Batcher::canReopen(const Rect& shape) const
{
    if (!closed_ || closed_->outside.level != window_.level || closed_->popBatch + 1 != list_.batches.size())
        return false;
    const auto content =
        std::span(items_).subspan(closed_->firstContent, closed_->endOfContent - closed_->firstContent);
    return std::ranges::none_of(content,
                                [&](const Item& item) { return !item.isShape && item.bounds.overlaps(shape); });
}

// The pop is the last batch, and its steps the last items but for meshes that went into earlier batches.
void Batcher::reopen(Item shape)
{
    Clip clip = std::move(*closed_);
    closed_.reset();
    list_.batches.pop_back();
    levels_.pop_back();
    const auto pop = items_.begin() + static_cast<std::ptrdiff_t>(clip.endOfContent);
    items_.erase(pop, pop + static_cast<std::ptrdiff_t>(clip.shapes.size()));
    shape.batch = clip.pushBatch;
    place(shape);
    clip.shapes.push_back(shape);
    window_ = clip.inside;
    clips_.push_back(std::move(clip));
}

void Batcher::splitIfReaching(const Rect& bounds)
{
    if (clips_.empty() || clips_.back().shapes.size() < 2)
        return;
    const auto& shapes = clips_.back().shapes;
    if (std::any_of(shapes.begin(), shapes.end() - 1, [&](const Item& shape) { return shape.bounds.overlaps(bounds); }))
        splitClip();
}

// Closes the shared clip, and opens the newest one again by itself.
void Batcher::splitClip()
{
    Clip& clip = clips_.back();
    addClipStep(clip.shapes, Use::POP_CLIP);
    clip.shapes.erase(clip.shapes.begin(), clip.shapes.end() - 1);
    clip.pushBatch = addClipStep(clip.shapes, Use::PUSH_CLIP);
    clip.firstContent = items_.size();
    window_ = clip.inside = {items_.size(), list_.batches.size(), ++lastLevel_};
}

void Batcher::place(const Item& item)
{
    list_.batches[item.batch].indexCount += item.indexCount;
    items_.push_back(item);
}

} // namespace bristlow
