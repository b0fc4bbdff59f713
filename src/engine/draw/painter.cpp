#include "engine/draw/painter.h"

#include "engine/core/log.h"
#include "engine/draw/area.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <tuple>

namespace bristlow {
namespace {

/// Canvas units this close count as the same place: sliding by anchors leaves sizes off in their last bits.
constexpr float TOLERANCE = 0.01;

/// The corners of a flat, opaque quad: a hard one's own, or halfway between a smoothed one's solid corners and its
/// rim, which is where its edges are. Nothing for any other mesh.
std::optional<std::array<Vec2, 4>> solidQuad(const Mesh& mesh)
{
    constexpr std::size_t CORNERS = 4;
    const std::size_t perCorner = mesh.vertices.size() / CORNERS;
    if (mesh.texture || mesh.vertices.size() % CORNERS != 0 || perCorner < 1 || perCorner > 2)
        return std::nullopt;
    std::array<Vec2, CORNERS> corners;
    for (std::size_t i = 0; i < CORNERS; ++i) {
        const Vertex& solid = mesh.vertices[i];
        const Vertex& rim = mesh.vertices[i + CORNERS * (perCorner - 1)];
        if (solid.color.a < 1 || (perCorner == 2 && rim.color.a > 0))
            return std::nullopt;
        corners[i] = (solid.position + rim.position) / 2;
    }
    return corners;
}

bool hidesWholeCanvas(const Mesh& mesh, const Transform& transform, float opacity)
{
    const auto corners = solidQuad(mesh);
    if (!corners || opacity < 1)
        return false;
    return std::ranges::all_of(std::array<Vec2, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}, [&](Vec2 outwards) {
        return std::ranges::any_of(*corners, [&](Vec2 corner) {
            const Vec2 reach = (transform.apply(corner) - CANVAS_SIZE / 2) * outwards;
            return reach.x > CANVAS_SIZE.x / 2 - TOLERANCE && reach.y > CANVAS_SIZE.y / 2 - TOLERANCE;
        });
    });
}

/// On the canvas: what an opaque, upright, flat rectangle covers. Nothing for any other mesh.
std::optional<Rect> opaqueRect(const Mesh& mesh, const Transform& transform, float opacity)
{
    constexpr std::size_t HARD_INDICES = 6;
    constexpr std::size_t SMOOTH_INDICES = 30;
    const auto corners = solidQuad(mesh);
    if (!corners || opacity < 1 || transform.xAxis.y != 0 || transform.yAxis.x != 0 ||
        mesh.indices.size() != (mesh.vertices.size() == 4 ? HARD_INDICES : SMOOTH_INDICES))
        return std::nullopt;
    constexpr float FAR = std::numeric_limits<float>::max();
    Rect rect{{FAR, FAR}, {-FAR, -FAR}};
    for (const Vec2 corner : *corners) {
        const Vec2 point = transform.apply(corner);
        rect = rect.unionWith({point, point});
    }
    const auto atEdge = [&](float value, float low, float high) {
        return std::abs(value - low) < TOLERANCE || std::abs(value - high) < TOLERANCE;
    };
    const bool rectangular = std::ranges::all_of(*corners, [&](Vec2 corner) {
        const Vec2 point = transform.apply(corner);
        return atEdge(point.x, rect.min.x, rect.max.x) && atEdge(point.y, rect.min.y, rect.max.y);
    });
    return rectangular ? std::optional(rect) : std::nullopt;
}

/// Bands that each cross the canvas from one side to the other, and whether they leave any of it open.
class CanvasCover {
public:
    void add(const Rect& rect)
    {
        if (rect.min.y <= TOLERANCE && rect.max.y >= CANVAS_SIZE.y - TOLERANCE)
            columns_.push_back({rect.min.x, rect.max.x});
        if (rect.min.x <= TOLERANCE && rect.max.x >= CANVAS_SIZE.x - TOLERANCE)
            rows_.push_back({rect.min.y, rect.max.y});
    }

    bool isWhole() { return spans(columns_, CANVAS_SIZE.x) || spans(rows_, CANVAS_SIZE.y); }

private:
    using Band = std::pair<float, float>;

    static bool spans(std::vector<Band>& bands, float length)
    {
        std::ranges::sort(bands);
        float reached = 0;
        for (const auto& [from, to] : bands)
            if (from <= reached + TOLERANCE)
                reached = std::max(reached, to);
        return reached >= length - TOLERANCE;
    }

    std::vector<Band> columns_;
    std::vector<Band> rows_;
};

bool coversCanvas(const Rect& rect)
{
    return rect.min.x <= 0 && rect.min.y <= 0 && rect.max.x >= CANVAS_SIZE.x && rect.max.y >= CANVAS_SIZE.y;
}

float largestScale(const Transform& transform)
{
    const auto squared = [](Vec2 axis) { return axis.x * axis.x + axis.y * axis.y; };
    return std::sqrt(std::max(squared(transform.xAxis), squared(transform.yAxis)));
}

/// A clip's stencil takes what is at least half covered: where its fringe crosses the shape's true edge.
void keepHalfCovered(Mesh& shape)
{
    const bool anyShown = std::ranges::any_of(shape.vertices, [](const Vertex& vertex) { return vertex.color.a > 0; });
    for (Vertex& vertex : shape.vertices)
        vertex.color.a = vertex.color.a > 0 || !anyShown ? 1 : 0;
}

/// A graphic becomes a mover once it has changed in this many of its last sixteen paintings: enough that one which
/// changes once, or for a moment, keeps its place in what stands still, while one that changes every few paintings,
/// as a pulse drawn in steps, is not drawn again there at each step.
constexpr int CHANGES_OF_A_MOVER = 3;
/// A mover stands still again only once it has changed in no more than this many: a rhythm that hovers about the
/// line above would otherwise flip it between the two, and damage the picture of what stands still at each flip.
constexpr int MOST_CHANGES_STANDING_STILL = 1;

/// How coarsely a graphic's live part is told, as pixels.
constexpr float LIVE_PART_GRID_PIXELS = 16;

Rect snappedOut(const Rect& rect, float step)
{
    return {{std::floor(rect.min.x / step) * step, std::floor(rect.min.y / step) * step},
            {std::ceil(rect.max.x / step) * step, std::ceil(rect.max.y / step) * step}};
}

bool covers(const Rect& outer, const Rect& inner)
{
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

} // namespace

const DrawList& Painter::paint(const Node& root, float pixelsPerUnit, bool smooth)
{
    if (pixelsPerUnit != pixelsPerUnit_ || smooth != smooth_)
        forget();
    pixelsPerUnit_ = pixelsPerUnit;
    smooth_ = smooth;
    startAgain();
    const Rect canvas{{}, CANVAS_SIZE};
    paintNode(root, {root.toCanvas(), root.size(), root.opacity_, canvas, canvas});
    DrawList& list = batcher_.finish();
    const Damage start = remembers_ ? Damage::none() : Damage();
    remembers_ = true;
    list.damage = differences(records_, last_, start, tellsStill_);
    // Mostly nothing is live, and then what stands still is all that was painted.
    const bool allStill = liveBounds_.empty();
    if (!tellsStill_ || (allStill && lastAllStill_))
        list.stillDamage = list.damage;
    else
        list.stillDamage =
            differences(allStill ? records_ : stillRecords_, lastAllStill_ ? last_ : lastStill_, start, false, true);
    tellLayers(list, start.isEmpty());
    std::swap(records_, last_.records);
    if (!allStill)
        std::swap(stillRecords_, lastStill_.records);
    lastAllStill_ = allStill;
    last_.places.clear();
    lastStill_.places.clear();
    if (++paintings_ % Batcher::FORGET_AFTER_PAINTINGS == 0)
        std::erase_if(shapes_, [&](const auto& entry) {
            return paintings_ - entry.second.lastUsed > Batcher::FORGET_AFTER_PAINTINGS;
        });
    return list;
}

void Painter::setTellsStill(bool tells)
{
    if (tells != tellsStill_)
        forget();
    tellsStill_ = tells;
}

void Painter::startAgain()
{
    batcher_.clear(pixelsPerUnit_);
    painted_.clear();
    records_.clear();
    stillRecords_.clear();
    liveBounds_.clear();
    // What hides the whole canvas may lie within a sliding screen: its layer starts again too, at the bottom.
    if (inLayer_) {
        layers_.erase(layers_.begin(), layers_.end() - 1);
        layers_.back().painting.records.clear();
        batcher_.beginLayer(layers_.back().offset);
    } else {
        layers_.clear();
    }
    beneathRecords_ = 0;
}

bool Painter::paintSliding(const Node& node, const Context& parent)
{
    if (!node.slideHome_ || sliding_ || batcher_.isClipping())
        return false;
    const Rect frame = node.frameWithin(parent.size);
    const Rect home = node.frameWithin(parent.size, *node.slideHome_);
    if ((frame.size() - home.size()).length() > TOLERANCE)
        return false;
    // How far it is from home on the canvas, rounded to whole pixels: a picture of it at home, moved so far, is then
    // just what painting it there gives.
    const Vec2 away = frame.at(node.pivot_) - home.at(node.pivot_);
    const Vec2 moved = parent.transform.xAxis * away.x + parent.transform.yAxis * away.y;
    const Vec2 scale = PixelGrid::atDensity(pixelsPerUnit_).scale();
    const Vec2 offset{std::round(moved.x * scale.x) / scale.x, std::round(moved.y * scale.y) / scale.y};
    Context context = contextOf(node, parent, home);
    context.layerOffset = offset;
    // What lies at home is painted even while it is off the canvas, to be kept for when it comes into view.
    const Rect canvas{{}, CANVAS_SIZE};
    context.visible = canvas.unionWith({canvas.min - offset, canvas.max - offset});
    context.reach = canvas.unionWith({canvas.min + offset, canvas.max + offset});
    sliding_ = true;
    inLayer_ = tellsStill_;
    if (inLayer_) {
        if (layers_.empty())
            beneathRecords_ = records_.size();
        layers_.push_back({.node = &node, .offset = offset});
        batcher_.beginLayer(offset);
    }
    paintNode(node, context);
    if (inLayer_) {
        std::tie(layers_.back().firstBatch, layers_.back().batchCount) = batcher_.endLayer();
        if (layers_.back().batchCount == 0)
            layers_.pop_back();
    }
    sliding_ = inLayer_ = false;
    return true;
}

// A layer is matched with the same screen's in the painting before; what lies beneath with what lay beneath then. A
// screen that starts to slide, and what lies beneath at the start, are matched with all that the painting before
// painted: a display may take them from what it shows.
void Painter::tellLayers(DrawList& list, bool remembered)
{
    list.layers.clear();
    if (layers_.empty()) {
        lastLayers_.clear();
        lastBeneath_.reset();
        return;
    }
    // After a forgetting, all of it differs.
    const auto against = [&](std::vector<Record>& now, Painting* before) {
        if (!remembered)
            return Damage();
        return differences(now, before ? *before : last_, Damage::none(), false);
    };
    // What was painted before a screen's ground, as it rested, lay hidden where that ground covers it.
    const auto fromGround = [&](std::vector<Record>& now) {
        const std::optional<std::size_t> ground = now.empty() ? std::nullopt : last_.placeOf(now.front().key, 0);
        if (!remembered || !ground)
            return against(now, nullptr);
        Painting over{.records = {last_.records.begin() + static_cast<std::ptrdiff_t>(*ground), last_.records.end()}};
        return differences(now, over, Damage::none(), false);
    };
    for (Layer& layer : layers_) {
        const auto before = std::ranges::find(lastLayers_, layer.node, &Layer::node);
        const bool matched = remembered && before != lastLayers_.end();
        list.layers.push_back({.name = std::bit_cast<std::uintptr_t>(layer.node),
                               .firstBatch = layer.firstBatch,
                               .batchCount = layer.batchCount,
                               .offset = layer.offset,
                               .damage = matched ? against(layer.painting.records, &before->painting)
                                                 : fromGround(layer.painting.records),
                               .againstCanvas = !matched && remembered});
    }
    beneath_.assign(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(beneathRecords_));
    const bool beneathMatched = remembered && lastBeneath_;
    list.beneathDamage = against(beneath_, beneathMatched ? &*lastBeneath_ : nullptr);
    list.beneathAgainstCanvas = !beneathMatched && remembered;
    for (Layer& layer : layers_)
        layer.painting.places.clear();
    std::swap(layers_, lastLayers_);
    layers_.clear();
    if (!lastBeneath_)
        lastBeneath_.emplace();
    std::swap(beneath_, lastBeneath_->records);
    lastBeneath_->places.clear();
}

void Painter::record(const void* key, const Batcher::Mark& mark, const Context& context, const Mesh& mesh, bool graphic)
{
    Record made{key, mark.bounds.intersection(context.reach), mark.fingerprint, mesh.texture};
    Batcher::mixInto(made.fingerprint, context.clips);
    if (inLayer_) {
        // In its own place there; on the canvas, where it is drawn.
        Layer& layer = layers_.back();
        Record& own = layer.painting.records.emplace_back(made);
        own.bounds = {made.bounds.min - layer.offset, made.bounds.max - layer.offset};
        Batcher::mixInto(made.fingerprint, std::bit_cast<std::uint32_t>(layer.offset.x));
        Batcher::mixInto(made.fingerprint, std::bit_cast<std::uint32_t>(layer.offset.y));
    }
    made.mover = graphic && tellsStill_ && isMover(key);
    const std::optional<Rect> live = graphic && tellsStill_ ? liveWithin(made.bounds, made.mover) : std::nullopt;
    if (live) {
        // Only from the first live graphic on are the two apart.
        if (liveBounds_.size() == 1)
            stillRecords_.assign(records_.begin(), records_.end());
        if (covers(*live, made.bounds)) {
            batcher_.markLastLive(std::nullopt);
        } else {
            batcher_.markLastLive(live);
            made.livePart = live;
            stillRecords_.push_back(made);
        }
    } else if (!liveBounds_.empty()) {
        stillRecords_.push_back(made);
    }
    records_.push_back(std::move(made));
}

bool Painter::isMover(const void* key)
{
    const std::optional<std::size_t> before = last_.placeOf(key, records_.size());
    if (!before)
        return false;
    const Record& was = last_.records[*before];
    const int changes = std::popcount(was.changedLately);
    return was.mover ? changes > MOST_CHANGES_STANDING_STILL : changes >= CHANGES_OF_A_MOVER;
}

std::optional<Rect> Painter::liveWithin(const Rect& bounds, bool moving)
{
    // A pixel to spare, so that two graphics that share no bounds share no pixel either.
    const Rect widened = bounds.inset(-1 / pixelsPerUnit_);
    const float rounding = DrawList::Piece::MOST_ROUNDING_PIXELS / pixelsPerUnit_;
    std::optional<Rect> live;
    if (moving)
        live = widened;
    // Most graphics lie clear of all that is live, which the box around it tells at once.
    else if (!liveBounds_.empty() && liveReach_.inset(-rounding).overlaps(widened))
        // What lies over a live graphic is live only where the two meet. The live part is widened by as much as a
        // display may round it out to whole pixels, so that what lies over that is live wherever it is drawn.
        for (const Rect& under : liveBounds_)
            if (const Rect reach = under.inset(-rounding); reach.overlaps(widened)) {
                const Rect met = reach.intersection(widened);
                live = live ? live->unionWith(met) : met;
            }
    if (!live)
        return std::nullopt;
    // The movers beneath change their bounds in every painting, and with them what stands still of this graphic,
    // which is then drawn again: rounded out to a coarse grid, the part changes only when a mover crosses a line.
    if (!moving)
        live = snappedOut(*live, LIVE_PART_GRID_PIXELS / pixelsPerUnit_).intersection(widened);
    liveReach_ = liveBounds_.empty() ? *live : liveReach_.unionWith(*live);
    liveBounds_.push_back(*live);
    return live;
}

// A change shows where the thing was and where it now is. Two things that swap places in the order of painting
// change only where they overlap, which lies within the bounds of each.
Damage Painter::differences(std::vector<Record>& now, Painting& before, Damage damage, bool countChanges,
                            bool followsLiveParts)
{
    std::vector<bool> matched(before.records.size());
    std::size_t latest = 0;
    for (std::size_t index = 0; index < now.size() && (countChanges || !damage.isWhole()); ++index) {
        Record& made = now[index];
        const std::optional<std::size_t> found = before.placeOf(made.key, index);
        if (!found || matched[*found]) {
            damage.add(made.bounds);
            continue;
        }
        const std::size_t place = *found;
        const Record& was = before.records[place];
        matched[place] = true;
        const bool changed = was.fingerprint != made.fingerprint;
        if (countChanges)
            made.changedLately = static_cast<std::uint16_t>(was.changedLately << 1U | (changed ? 1U : 0U));
        if (changed) {
            damage.add(was.bounds);
            damage.add(made.bounds);
        } else if (place < latest) {
            damage.add(made.bounds);
        } else if (followsLiveParts && was.livePart != made.livePart) {
            // All of each part, which may reach a little beyond the bounds: a display rounds it out as it does these.
            for (const std::optional<Rect>& part : {was.livePart, made.livePart})
                if (part)
                    damage.add(*part);
        }
        latest = std::max(latest, place);
    }
    for (std::size_t place = 0; place < before.records.size() && !damage.isWhole(); ++place)
        if (!matched[place])
            damage.add(before.records[place].bounds);
    return damage;
}

// Mostly, each thing is where it was; only when something came, went or moved is there need of the index.
std::optional<std::size_t> Painter::Painting::placeOf(const void* key, std::size_t place)
{
    if (place < records.size() && records[place].key == key)
        return place;
    // Sorted, so that the index is built again in the room it had, without an allocation for each key.
    if (places.empty() && !records.empty()) {
        for (std::size_t each = 0; each < records.size(); ++each)
            places.emplace_back(records[each].key, each);
        std::ranges::sort(places);
    }
    const auto found = std::ranges::lower_bound(places, key, {}, &std::pair<const void*, std::size_t>::first);
    return found == places.end() || found->first != key ? std::nullopt : std::optional(found->second);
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
    const Mesh& mesh = graphic.meshFor(rect, density, fringeFor(context.transform));
    if (mesh.indices.empty())
        return;
    const float opacity = context.opacity * graphic.alpha_;
    if (!batcher_.isClipping() && hidesWholeCanvas(mesh, context.drawn(), opacity))
        startAgain();
    record(&graphic, batcher_.paint(mesh, snapped(mesh, context.transform), opacity), context, mesh, true);
    painted_.push_back(&graphic);
}

void Painter::paintChildren(const Node& node, const Context& context)
{
    const auto& children = node.children_;
    auto child = children.begin();
    if (children.size() > 1 && !batcher_.isClipping() &&
        coversCanvas(context.drawn().bounds(node.rectOfSize(context.size))))
        child = children.end() - static_cast<std::ptrdiff_t>(visibleChildren(node, context));
    for (; child != children.end(); ++child)
        if (isShown(**child) && !paintSliding(**child, context))
            paintNode(**child, contextOf(**child, context));
}

bool Painter::isShown(const Node& node)
{
    return node.activeSelf_ && !node.doomed_ && node.opacity_ > 0 && node.scale_.x != 0 && node.scale_.y != 0;
}

// A pulse grows a button by a few hundredths of a pixel a frame: drawn at its exact scale, it would be repainted in
// every frame for a change that nobody can see. Drawn in steps that move nothing it holds by more than an eighth of a
// pixel, it is repainted only when a step is taken. The steps follow from the scene alone, so that any painter draws
// a node alike.
Vec2 Painter::drawnScale(const Node& node, const Rect& frame, const Transform& parent) const
{
    constexpr float STEPS_PER_PIXEL_OF_REACH = 8;
    if (node.scale_ == Vec2{1, 1})
        return node.scale_;
    const float steps =
        std::ceil(STEPS_PER_PIXEL_OF_REACH * reachOf(node, frame.size()) * largestScale(parent) * pixelsPerUnit_);
    if (steps <= 0)
        return node.scale_;
    const auto stepped = [&](float scale) { return 1 + std::round((scale - 1) * steps) / steps; };
    return {stepped(node.scale_.x), stepped(node.scale_.y)};
}

// A frame may be small while what lies within it reaches far beyond.
float Painter::reachOf(const Node& node, Vec2 size)
{
    const Rect own = node.rectOfSize(size);
    float reach = std::max(
        {own.min.length(), own.max.length(), Vec2{own.min.x, own.max.y}.length(), Vec2{own.max.x, own.min.y}.length()});
    for (const auto& child : node.children_) {
        if (!isShown(*child))
            continue;
        const Rect frame = child->frameWithin(size);
        const Vec2 place = frame.at(child->pivot_) - size * node.pivot_;
        const float scale = std::max(std::abs(child->scale_.x), std::abs(child->scale_.y));
        reach = std::max(reach, place.length() + scale * reachOf(*child, frame.size()));
    }
    return reach;
}

inline Painter::Context Painter::contextOf(const Node& child, const Context& parent, const Rect& frame) const
{
    return {parent.transform * child.toParent(frame, parent.size, drawnScale(child, frame, parent.transform)),
            frame.size(),
            parent.opacity * child.opacity_,
            parent.visible,
            parent.reach,
            parent.clips,
            parent.layerOffset};
}

// Screens slide in over one another: two halves can hide what is beneath as well as one whole.
std::size_t Painter::visibleChildren(const Node& node, const Context& context)
{
    CanvasCover cover;
    const auto& children = node.children_;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!isShown(**child) || (*child)->graphics_.empty() || (*child)->opacity_ < 1 || context.opacity < 1)
            continue;
        Graphic& backdrop = *(*child)->graphics_.front();
        if (!backdrop.isEnabled() || backdrop.alpha_ < 1)
            continue;
        const Context inner = contextOf(**child, context);
        if (backdrop.densityFor(pixelsPerUnit_, largestScale(inner.transform)) > 0)
            continue;
        std::optional<Rect> covered;
        runGuarded([&] {
            const Mesh& mesh = backdrop.meshFor((*child)->rectOfSize(inner.size), 0, fringeFor(inner.transform));
            covered = opaqueRect(mesh, inner.drawn(), inner.opacity);
        });
        if (!covered)
            continue;
        cover.add(*covered);
        if (cover.isWhole()) {
            startAgain();
            return static_cast<std::size_t>(child - children.rbegin()) + 1;
        }
    }
    return children.size();
}

void Painter::paintClipped(const Node& node, const Rect& rect, Context context)
{
    Mesh shape;
    if (node.clip_ == Clip::GRAPHIC && !node.graphics_.empty()) {
        Graphic& graphic = *node.graphics_.front();
        const float scale = largestScale(context.transform);
        shape = graphic.meshFor(rect, graphic.densityFor(pixelsPerUnit_, scale), fringeFor(context.transform));
        keepHalfCovered(shape);
    } else {
        shape.addRect(rect, WHITE_COLOR);
        context.visible = context.visible.intersection(context.transform.bounds(rect));
        if (!context.visible.overlaps(context.visible))
            return;
    }
    const Mesh& kept = keptShape(node, std::move(shape));
    const Batcher::Mark mark = batcher_.pushClip(kept, context.transform);
    record(&node, mark, context, kept, false);
    context.reach = context.reach.intersection(mark.bounds);
    Batcher::mixInto(context.clips, std::bit_cast<std::uintptr_t>(&node));
    paintChildren(node, context);
    batcher_.popClip();
}

const Mesh& Painter::keptShape(const Node& node, Mesh shape)
{
    KeptShape& kept = shapes_[&node];
    kept.lastUsed = paintings_;
    const auto sameVertices = [](const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0;
    };
    if (!sameVertices(kept.mesh.vertices, shape.vertices) || kept.mesh.indices != shape.indices ||
        kept.mesh.texture != shape.texture) {
        kept.mesh = std::move(shape);
        kept.mesh.version = Mesh::newVersion();
    }
    return kept.mesh;
}

// In steps of a fifth, so that a pulse or a pop fills a mesh again only now and then; and never for less than a
// quarter of the size, where an edge is too small to see.
float Painter::fringeFor(const Transform& transform) const
{
    constexpr float STEPS_PER_DOUBLING = 4;
    constexpr float SMALLEST_SCALE = 0.25;
    if (!smooth_)
        return 0;
    const float exact = 1 / (pixelsPerUnit_ * std::max(largestScale(transform), SMALLEST_SCALE));
    return std::exp2(std::round(std::log2(exact) * STEPS_PER_DOUBLING) / STEPS_PER_DOUBLING);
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
