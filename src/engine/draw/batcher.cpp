#include "engine/draw/batcher.h"

#include "engine/draw/area.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace bristlow {
namespace {

using Use = DrawList::Batch::Use;

constexpr int CLIP_STEP = -1;
/// Meshes after a clip may still join the batches from before it, each checked against every item since then; this
/// keeps that cheap.
constexpr std::size_t MOST_ITEMS_LOOKED_BACK = 48;
/// Beyond this, and beyond what is in use, the list's vertices are laid out again without what is gone.
constexpr std::size_t MOST_WASTED_VERTICES = 1 << 16;
/// Room for a quarter more than a list is expected to reach before it is laid out again: what is kept grows meanwhile,
/// and meshes differ in how many indices they have for each vertex.
constexpr std::size_t SPARE_ROOM_SHARES = 4;
/// How many lists' changes a list tells of.
constexpr std::size_t CHANGES_KEPT = 8;
/// Changed runs of vertices closer than this are sent as one.
constexpr std::uint32_t GAP_TO_JOIN = 64;
/// A piece of a large mesh: about the triangles that the fringe of a small shape has.
constexpr std::uint32_t INDICES_PER_PIECE = 96;
/// The rasteriser places corners on a grid of this many steps a pixel. What it samples from a texture still follows the
/// exact corners, so there a finer grid keeps what is left undrawn within a unit of a channel.
constexpr float STEPS_PER_PIXEL = 256;
constexpr float STEPS_PER_TEXTURED_PIXEL = 4096;
constexpr float STEPS_PER_TEXTURE = 65536;

std::uint64_t trianglesOf(std::span<const std::uint32_t> indices)
{
    std::uint64_t hash = 0;
    for (const std::uint32_t index : indices)
        Batcher::mixInto(hash, index);
    return hash;
}

/// As `Rect::overlaps`, for the loop that asks it most.
bool overlap(const Rect& a, const Rect& b)
{
    return std::min(a.max.x, b.max.x) > std::max(a.min.x, b.min.x) &&
           std::min(a.max.y, b.max.y) > std::max(a.min.y, b.min.y);
}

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

/// Rounded to the nearest step; a call to the library's rounding costs more than all else here.
std::uint64_t stepsOf(float value, float steps)
{
    const float scaled = value * steps;
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled + std::copysign(0.5f, scaled)));
}

} // namespace

void Batcher::mixInto(std::uint64_t& hash, std::uint64_t value)
{
    constexpr std::uint64_t GOLDEN = 0x9E3779B97F4A7C15;
    hash = (std::rotl(hash, 5) ^ value) * GOLDEN;
}

Batcher::Batcher()
{
    static std::uint64_t lastSource = 0;
    source_ = ++lastSource;
}

void Batcher::clear(float pixelsPerUnit)
{
    pixelsPerUnit_ = pixelsPerUnit;
    list_.pieces.clear();
    list_.batches.clear();
    levels_.clear();
    pieces_.clear();
    items_.clear();
    clips_.clear();
    closed_.reset();
    window_ = {};
    lastLevel_ = 0;
    layerOffset_ = {};
    inLayer_ = false;
    // Nothing in the list is in use now, so it can be laid out again.
    if (list_.vertices.size() > verticesBeforeRelaying())
        relay();
}

Batcher::Mark Batcher::paint(const Mesh& mesh, const Transform& transform, float opacity)
{
    auto [item, kept] = addGeometry(mesh, transform, opacity);
    splitIfReaching(item.bounds);
    item.batch = batchFor(item.bounds, mesh.texture);
    if (mesh.texture)
        assignTexture(list_.batches[item.batch], mesh, *kept);
    place(item);
    return {item.bounds, kept->fingerprint};
}

void Batcher::markLastLive(const std::optional<Rect>& within)
{
    const Item& item = items_.back();
    for (std::uint32_t piece = item.firstPiece; piece < item.firstPiece + item.pieceCount; ++piece) {
        pieces_[piece].live = true;
        pieces_[piece].liveOnlyWithin = within;
    }
}

Batcher::Mark Batcher::pushClip(const Mesh& shape, const Transform& transform)
{
    auto [item, kept] = addGeometry(shape, transform, 1);
    const Mark mark{item.bounds, kept->fingerprint};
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
        dropLastBatch();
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

// Nothing before may take what comes, nor what comes after take anything of it.
void Batcher::beginLayer(Vec2 offset)
{
    closed_.reset();
    window_ = {items_.size(), list_.batches.size(), window_.level};
    layerStart_ = static_cast<std::uint32_t>(list_.batches.size());
    layerOffset_ = offset;
    inLayer_ = true;
}

std::pair<std::uint32_t, std::uint32_t> Batcher::endLayer()
{
    closed_.reset();
    window_ = {items_.size(), list_.batches.size(), window_.level};
    layerOffset_ = {};
    inLayer_ = false;
    return {layerStart_, static_cast<std::uint32_t>(list_.batches.size()) - layerStart_};
}

DrawList& Batcher::finish()
{
    // Each batch is filled from its end, which leaves `firstPiece` at its start.
    std::uint32_t total = 0;
    for (DrawList::Batch& batch : list_.batches)
        batch.firstPiece = total += batch.pieceCount;
    list_.pieces.resize(total);
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        DrawList::Batch& batch = list_.batches[item->batch];
        batch.bounds = batch.bounds.unionWith(item->bounds);
        const std::uint32_t target = batch.firstPiece -= item->pieceCount;
        std::copy_n(pieces_.begin() + item->firstPiece, item->pieceCount, list_.pieces.begin() + target);
    }

    list_.source = source_;
    list_.sequence = ++paintings_;
    if (list_.changes.size() == CHANGES_KEPT)
        list_.changes.erase(list_.changes.begin());
    list_.changes.push_back({list_.sequence, std::exchange(relaid_, false), {}});
    DrawList::Change& change = list_.changes.back();
    std::ranges::sort(changed_, {}, &DrawList::Span::first);
    for (const DrawList::Span& span : changed_) {
        DrawList::Span* last = change.vertices.empty() ? nullptr : &change.vertices.back();
        if (last && span.first <= last->first + last->count + GAP_TO_JOIN)
            last->count = std::max(last->first + last->count, span.first + span.count) - last->first;
        else
            change.vertices.push_back(span);
    }
    changed_.clear();
    // Now and then, forget the meshes of graphics that are gone or out of sight.
    if (paintings_ % FORGET_AFTER_PAINTINGS == 0)
        forgetStale();
    return list_;
}

void Batcher::forgetStale()
{
    std::erase_if(converted_, [&](const auto& entry) {
        const bool stale = paintings_ - entry.second.lastUsed > FORGET_AFTER_PAINTINGS;
        if (stale)
            keptVertices_ -= entry.second.vertices.size;
        return stale;
    });
}

// Packs what the kept meshes use to the front, leaving out the room of those that are gone.
void Batcher::relay()
{
    std::vector<DrawList::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::size_t keptIndices = 0;
    for (const auto& entry : converted_)
        keptIndices += entry.second.indices.size;
    vertices.reserve(roomForVertices());
    indices.reserve(roomForIndices(keptIndices, keptVertices_));
    for (auto& [mesh, kept] : converted_) {
        const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
        const auto firstIndex = static_cast<std::uint32_t>(indices.size());
        const auto oldVertices = list_.vertices.begin() + kept.vertices.first;
        vertices.insert(vertices.end(), oldVertices, oldVertices + kept.vertices.size);
        for (const std::uint32_t index : std::span(list_.indices).subspan(kept.indices.first, kept.indices.size))
            indices.push_back(index - kept.vertices.first + firstVertex);
        for (DrawList::Piece& piece : kept.pieces)
            piece.firstIndex = piece.firstIndex - kept.indices.first + firstIndex;
        kept.vertices.first = firstVertex;
        kept.indices.first = firstIndex;
    }
    unkept_.vertices = unkept_.indices = {};
    list_.vertices = std::move(vertices);
    list_.indices = std::move(indices);
    relaid_ = true;
    changed_.clear();
}

std::pair<Batcher::Item, Batcher::Converted*> Batcher::addGeometry(const Mesh& mesh, const Transform& transform,
                                                                   float opacity)
{
    Converted* kept = mesh.version == 0 ? nullptr : &converted_[&mesh];
    // Most of a frame stands where it stood in the last one.
    const bool unchanged = kept && kept->version == mesh.version && sameTransform(kept->transform, transform) &&
                           kept->opacity == opacity && kept->pixelsPerUnit == pixelsPerUnit_ &&
                           kept->layerOffset == layerOffset_ && kept->inLayer == inLayer_;
    if (!unchanged) {
        // What was painted already this time keeps its place.
        if (!kept || (kept->lastUsed == paintings_ && kept->pixelsPerUnit != 0)) {
            unkept_.vertices = unkept_.indices = {};
            unkept_.version = 0;
            kept = &unkept_;
        }
        convert(*kept, mesh, transform, opacity);
    }
    kept->lastUsed = paintings_;
    const auto firstPiece = static_cast<std::uint32_t>(pieces_.size());
    pieces_.insert(pieces_.end(), kept->pieces.begin(), kept->pieces.end());
    return {Item{kept->bounds, 0, firstPiece, static_cast<std::uint32_t>(kept->pieces.size())}, kept};
}

void Batcher::convert(Converted& kept, const Mesh& mesh, const Transform& transform, float opacity)
{
    const bool sameMesh = kept.version == mesh.version && kept.version != 0;
    const std::uint32_t firstVertex = kept.vertices.first;
    makeRoom(kept, mesh.vertices.size(), mesh.indices.size());

    // The hottest loop of a frame. Nearly every mesh has one colour, so that is converted only when it changes.
    // The fingerprint sums up where the corners fall on the rasteriser's grid, and apart from that their colours and
    // what they show of which texture: two sums, so that neither waits on the other.
    const Bitmap* texture = mesh.texture.get();
    const float stepsPerUnit = pixelsPerUnit_ * (texture ? STEPS_PER_TEXTURED_PIXEL : STEPS_PER_PIXEL);
    std::uint64_t corners = std::bit_cast<std::uintptr_t>(texture);
    std::uint64_t looks = 0;
    DrawList::Vertex* out = list_.vertices.data() + kept.vertices.first;
    const Transform toCanvas = transform;
    const Vec2 layerOffset = layerOffset_;
    // Within a layer, on the rasteriser's own steps: moved by whole pixels, a corner then falls on the same step of
    // its pixel wherever the layer is drawn, and however the driver rounds on the way.
    const bool inLayer = inLayer_;
    const Vec2 layerSteps = PixelGrid::atDensity(pixelsPerUnit_).scale() * STEPS_PER_PIXEL;
    Vec2 low = CANVAS_SIZE;
    Vec2 high;
    Color color = CLEAR_COLOR;
    std::array<std::uint8_t, 4> bytes{};
    // Held here, since the writes below could otherwise change them for all the compiler knows.
    const std::span<const Vertex> source = mesh.vertices;
    const std::uint32_t slot = kept.textureSlot;
    for (std::uint32_t corner = 0; corner < source.size(); ++corner) {
        const Vertex& vertex = source[corner];
        if (std::memcmp(&vertex.color, &color, sizeof color) != 0) { // NOLINT(bugprone-suspicious-memory-comparison)
            color = vertex.color;
            bytes = premultiplied(color, opacity);
            mixInto(looks, corner);
            mixInto(looks, std::bit_cast<std::uint32_t>(bytes));
        }
        Vec2 resting = toCanvas.apply(vertex.position);
        if (inLayer)
            resting = {std::round(resting.x * layerSteps.x) / layerSteps.x,
                       std::round(resting.y * layerSteps.y) / layerSteps.y};
        const Vec2 point = resting + layerOffset;
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        *out++ = {point, vertex.uv, bytes, slot};
        mixInto(corners, stepsOf(resting.x, stepsPerUnit) << 32 ^ (stepsOf(resting.y, stepsPerUnit) & 0xFFFFFFFF));
        if (texture)
            mixInto(looks, stepsOf(vertex.uv.x, STEPS_PER_TEXTURE) << 32 ^ stepsOf(vertex.uv.y, STEPS_PER_TEXTURE));
    }
    changed_.push_back({kept.vertices.first, kept.vertices.count});

    // A mesh that moves keeps its triangles, which need writing again only where its corners moved to.
    if (!sameMesh || kept.vertices.first != firstVertex) {
        std::uint32_t* index = list_.indices.data() + kept.indices.first;
        for (const std::uint32_t corner : mesh.indices)
            *index++ = corner + kept.vertices.first;
    }
    // Which triangles join the corners matters too, and changes only with the version.
    if (!sameMesh)
        kept.triangles = trianglesOf(mesh.indices);
    kept.fingerprint = corners;
    mixInto(kept.fingerprint, looks);
    mixInto(kept.fingerprint, kept.triangles);
    kept.version = mesh.version;
    kept.transform = transform;
    kept.opacity = opacity;
    kept.pixelsPerUnit = pixelsPerUnit_;
    kept.layerOffset = layerOffset;
    kept.inLayer = inLayer;
    kept.bounds = {low, high};
    cutIntoPieces(kept, mesh, sameMesh);
}

// Where the mesh has grown beyond its room, it moves to the end of the list.
void Batcher::makeRoom(Converted& kept, std::size_t vertices, std::size_t indices)
{
    const auto grow = [](Room& room, std::size_t count, auto& items, std::size_t wanted) {
        room.count = static_cast<std::uint32_t>(count);
        if (room.count <= room.size)
            return false;
        room.first = static_cast<std::uint32_t>(items.size());
        room.size = room.count;
        if (items.size() + count > items.capacity())
            items.reserve(std::max({items.size() + count, 2 * items.capacity(), wanted}));
        items.resize(items.size() + count);
        return true;
    };
    const std::size_t indexRoom = roomForIndices(list_.indices.size(), list_.vertices.size());
    const std::uint32_t before = kept.vertices.size;
    if (grow(kept.vertices, vertices, list_.vertices, roomForVertices()) && &kept != &unkept_)
        keptVertices_ += kept.vertices.size - before;
    grow(kept.indices, indices, list_.indices, indexRoom);
}

std::size_t Batcher::verticesBeforeRelaying() const
{
    return keptVertices_ + std::max(keptVertices_, MOST_WASTED_VERTICES);
}

// A list that has to move takes at once the room that it will reach before it is laid out again: moved each time it
// doubled, it would copy all that it holds in a frame of its own, a few times over.
std::size_t Batcher::roomForVertices() const
{
    return verticesBeforeRelaying() * (SPARE_ROOM_SHARES + 1) / SPARE_ROOM_SHARES;
}

// Meshes hold about as many indices for each vertex as those in the list now.
std::size_t Batcher::roomForIndices(std::size_t indices, std::size_t vertices) const
{
    return vertices == 0 ? 0 : roomForVertices() * indices / vertices * (SPARE_ROOM_SHARES + 1) / SPARE_ROOM_SHARES;
}

// Small meshes go whole. A large one is cut into runs of triangles, each around its own bounds.
void Batcher::cutIntoPieces(Converted& kept, const Mesh& mesh, bool sameMesh)
{
    const Room& indices = kept.indices;
    if (indices.count <= INDICES_PER_PIECE) {
        kept.pieces.assign(1, {kept.bounds, indices.first, indices.count});
        return;
    }
    if (!sameMesh) {
        kept.pieceBounds.clear();
        constexpr float FAR = std::numeric_limits<float>::max();
        for (std::uint32_t start = 0; start < indices.count; start += INDICES_PER_PIECE) {
            Vec2 low{FAR, FAR};
            Vec2 high{-FAR, -FAR};
            for (const std::uint32_t index :
                 std::span(mesh.indices).subspan(start, std::min(INDICES_PER_PIECE, indices.count - start))) {
                const Vec2 point = mesh.vertices[index].position;
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            }
            kept.pieceBounds.push_back({low, high});
        }
    }
    kept.pieces.resize(kept.pieceBounds.size());
    for (std::uint32_t piece = 0; piece < kept.pieces.size(); ++piece) {
        const std::uint32_t start = piece * INDICES_PER_PIECE;
        const Rect bounds = kept.transform.bounds(kept.pieceBounds[piece]);
        kept.pieces[piece] = {{bounds.min + kept.layerOffset, bounds.max + kept.layerOffset},
                              indices.first + start,
                              std::min(INDICES_PER_PIECE, indices.count - start)};
    }
}

std::size_t Batcher::batchFor(const Rect& bounds, const std::shared_ptr<const Bitmap>& texture)
{
    // Above its window's first batch, every batch holds only meshes of the window, so the highest batch with one
    // that this overlaps is the lowest this may join.
    std::size_t lowest = window_.firstBatch;
    for (std::size_t batch = levels_.size(); batch-- > window_.firstBatch + 1;) {
        if (std::ranges::any_of(meshBounds_[batch], [&](const Rect& earlier) { return overlap(earlier, bounds); })) {
            lowest = batch;
            break;
        }
    }
    for (std::size_t batch = lowest; batch < list_.batches.size(); ++batch)
        if (levels_[batch] == window_.level && accepts(list_.batches[batch], texture))
            return batch;
    if (const auto before = insertBatchBeforeClosed(lowest))
        return *before;
    return openBatch(list_.batches.size(), Use::PAINT, window_.level);
}

// A mesh beside a closed clip goes in before it, so that the clip's next neighbour can still share its steps.
std::optional<std::size_t> Batcher::insertBatchBeforeClosed(std::size_t lowest)
{
    if (!closed_ || closed_->outside.level != window_.level || closed_->popBatch + 1 != list_.batches.size() ||
        closed_->pushBatch < window_.firstBatch || lowest >= closed_->pushBatch)
        return std::nullopt;
    const std::size_t at = openBatch(closed_->pushBatch, Use::PAINT, window_.level);
    for (Item& item : items_)
        item.batch += item.batch >= at ? 1 : 0;
    ++closed_->pushBatch;
    ++closed_->popBatch;
    ++closed_->inside.firstBatch;
    return at;
}

void Batcher::assignTexture(DrawList::Batch& batch, const Mesh& mesh, Converted& kept)
{
    auto* const slot = slotFor(batch, mesh.texture);
    *slot = mesh.texture;
    const auto number = static_cast<std::uint32_t>(slot - batch.textures.begin());
    if (number == kept.textureSlot)
        return;
    kept.textureSlot = number;
    for (DrawList::Vertex& vertex : std::span(list_.vertices).subspan(kept.vertices.first, kept.vertices.count))
        vertex.texture = number;
    changed_.push_back({kept.vertices.first, kept.vertices.count});
}

std::size_t Batcher::addClipStep(const std::vector<Item>& shapes, Use use)
{
    const std::size_t batch = openBatch(list_.batches.size(), use, CLIP_STEP);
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
    dropLastBatch();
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
    list_.batches[item.batch].pieceCount += item.pieceCount;
    items_.push_back(item);
    if (!item.isShape)
        meshBounds_[item.batch].push_back(item.bounds);
}

std::size_t Batcher::openBatch(std::size_t at, Use use, int level)
{
    const auto offset = static_cast<std::ptrdiff_t>(at);
    list_.batches.insert(list_.batches.begin() + offset, {use});
    levels_.insert(levels_.begin() + offset, level);
    if (meshBounds_.size() < levels_.size())
        meshBounds_.emplace_back();
    // The first spare list, with its room, moves into place.
    const auto end = meshBounds_.begin() + static_cast<std::ptrdiff_t>(levels_.size());
    std::rotate(meshBounds_.begin() + offset, end - 1, end);
    meshBounds_[at].clear();
    return at;
}

void Batcher::dropLastBatch()
{
    list_.batches.pop_back();
    levels_.pop_back();
}

} // namespace bristlow
