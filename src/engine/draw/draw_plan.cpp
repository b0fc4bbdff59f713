#include "engine/draw/draw_plan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>

namespace bristlow {
namespace {

/// What one more area costs to draw and show beyond its pixels, as pixels: about one of the software driver's tiles.
constexpr long AREA_COST_PIXELS = 64L * 64;
/// How much of what stands still may have changed for a frame drawn whole to be drawn over a copy of it: the copy
/// costs about as much as a layer of the canvas drawn.
constexpr float MOST_OF_WHOLE_STILL_REDRAWN = 0.25f;
/// A damage over at least this much of the canvas, where what stands still changed over more than this much of it, is
/// drawn in one pass rather than over a copy of what stands still.
constexpr float LEAST_DAMAGE_DRAWN_ONCE = 0.1f;
constexpr float MOST_STILL_CHANGED_LAYERED = 0.5f;
/// A frame drawn in part over a copy of what stands still also brings a sixteenth of the canvas more of that picture up
/// to date, where it is behind.
constexpr long CATCH_UP_SLICES = 16;
/// How many areas may say where the picture of what stands still is behind, before they are joined.
constexpr std::size_t MOST_AREAS_BEHIND = 16;
/// A screen's ground is a rectangle with a fringe around it: a few triangles.
constexpr std::uint32_t MOST_GROUND_TRIANGLES = 16;
/// How far from whole pixels a layer's offset may be: a float's error over the canvas, far short of what a rasteriser
/// could place differently.
constexpr float WHOLE_PIXEL_SLACK = 1e-3f;

// A pass that drew two areas that overlap would blend their common pixels twice, so each keeps only what those
// before it leave: rounded out to whole pixels, areas that only touch on the canvas overlap by a pixel or two.
void setApart(std::vector<Area>& areas)
{
    std::vector<Area> apart;
    for (const Area& area : areas) {
        std::vector<Area> left{area};
        for (const Area& held : apart) {
            std::vector<Area> outside;
            for (const Area& piece : left)
                std::ranges::copy(piece.bandsAround(held), std::back_inserter(outside));
            left = std::move(outside);
        }
        apart.insert(apart.end(), left.begin(), left.end());
    }
    areas = std::move(apart);
}

// Two areas are joined while that costs fewer pixels than the area saved, or while there are more than asked for, and
// their union overlaps no other.
void mergeAreas(std::vector<Area>& areas, std::size_t most = std::numeric_limits<std::size_t>::max())
{
    setApart(areas);
    while (areas.size() > 1) {
        std::size_t first = 0;
        std::size_t second = 1;
        long leastWaste = std::numeric_limits<long>::max();
        for (std::size_t a = 0; a < areas.size(); ++a) {
            for (std::size_t b = a + 1; b < areas.size(); ++b) {
                const Area joined = areas[a].unionWith(areas[b]);
                const long waste = joined.pixels() - areas[a].pixels() - areas[b].pixels();
                if (waste >= leastWaste)
                    continue;
                const bool meetsAnother = std::ranges::any_of(areas, [&](const Area& other) {
                    return &other != &areas[a] && &other != &areas[b] && other.overlaps(joined);
                });
                if (!meetsAnother) {
                    leastWaste = waste;
                    first = a;
                    second = b;
                }
            }
        }
        if (leastWaste > AREA_COST_PIXELS && areas.size() <= most)
            return;
        // Too many, and no two join without meeting a third.
        if (leastWaste == std::numeric_limits<long>::max()) {
            areas = {std::accumulate(areas.begin() + 1, areas.end(), areas.front(),
                                     [](const Area& a, const Area& b) { return a.unionWith(b); })};
            return;
        }
        areas[first] = areas[first].unionWith(areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

/// What of the areas lies within the others, which are apart from each other.
std::vector<Area> within(const std::vector<Area>& areas, const std::vector<Area>& others)
{
    std::vector<Area> common;
    for (const Area& area : areas)
        for (const Area& other : others)
            if (const Area both = area.intersection(other); both.width > 0 && both.height > 0)
                common.push_back(both);
    mergeAreas(common);
    return common;
}

/// What of the areas the others leave, in a few areas that may hold more than that.
std::vector<Area> outside(const std::vector<Area>& areas, const std::vector<Area>& others)
{
    std::vector<Area> left = areas;
    for (const Area& other : others) {
        std::vector<Area> apart;
        for (const Area& area : left)
            std::ranges::copy(area.bandsAround(other), std::back_inserter(apart));
        left = std::move(apart);
    }
    mergeAreas(left, MOST_AREAS_BEHIND);
    return left;
}

/// Up to this many of their pixels: the first areas whole, and rows of the next.
std::vector<Area> firstPixels(const std::vector<Area>& areas, long most)
{
    std::vector<Area> taken;
    for (const Area& area : areas) {
        if (area.pixels() > most) {
            if (const auto rows = static_cast<int>(most / area.width); rows > 0)
                taken.push_back({area.x, area.y, area.width, rows});
            break;
        }
        taken.push_back(area);
        most -= area.pixels();
    }
    return taken;
}

/// The rectangle that two triangles make between them, if they are its two halves.
std::optional<Rect> rectangleOf(const std::array<Vec2, 3>& a, const std::array<Vec2, 3>& b)
{
    Rect box{a[0], a[0]};
    for (const auto& triangle : {a, b})
        for (const Vec2 corner : triangle)
            box = {{std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)},
                   {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)}};
    // Each triangle takes three of the four corners, and the corners that they leave out are opposite: then they
    // meet along one diagonal, on either side of it.
    const auto cornerOf = [&](Vec2 point) -> std::optional<int> {
        if ((point.x != box.min.x && point.x != box.max.x) || (point.y != box.min.y && point.y != box.max.y))
            return std::nullopt;
        return (point.x == box.max.x ? 1 : 0) + (point.y == box.max.y ? 2 : 0);
    };
    const auto leftOut = [&](const std::array<Vec2, 3>& triangle) -> std::optional<int> {
        int taken = 0;
        for (const Vec2 point : triangle) {
            const auto corner = cornerOf(point);
            if (!corner || (taken & 1 << *corner))
                return std::nullopt;
            taken |= 1 << *corner;
        }
        return std::countr_zero(static_cast<unsigned>(~taken & 0xF));
    };
    const auto outOfA = leftOut(a);
    const auto outOfB = leftOut(b);
    constexpr int OPPOSITE = 3;
    if (!outOfA || !outOfB || (*outOfA ^ *outOfB) != OPPOSITE || box.min.x >= box.max.x || box.min.y >= box.max.y)
        return std::nullopt;
    return box;
}

/// The rectangle that a piece paints wholly opaque with two of its triangles, if it is a rectangle with a fringe.
std::optional<Rect> opaqueRectangleOf(const DrawList& list, const DrawList::Piece& piece)
{
    if (piece.indexCount > MOST_GROUND_TRIANGLES * 3)
        return std::nullopt;
    std::vector<std::array<Vec2, 3>> opaque;
    for (std::uint32_t index = piece.firstIndex; index + 3 <= piece.firstIndex + piece.indexCount; index += 3) {
        std::array<Vec2, 3> corners;
        bool isOpaque = true;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const DrawList::Vertex& vertex = list.vertices[list.indices[index + corner]];
            corners[corner] = vertex.position;
            isOpaque = isOpaque && vertex.color[3] == std::numeric_limits<std::uint8_t>::max();
        }
        if (isOpaque)
            opaque.push_back(corners);
    }
    for (std::size_t a = 0; a < opaque.size(); ++a)
        for (std::size_t b = a + 1; b < opaque.size(); ++b)
            if (const auto rect = rectangleOf(opaque[a], opaque[b]))
                return rect;
    return std::nullopt;
}

// Only a rectangle's two triangles, all opaque, are recognised: a screen's ground is drawn so. Whatever was beneath
// it leaves no trace, since paint that is wholly opaque replaces what it blends with. Of a piece standing still or
// live only, if asked; of the first piece of this batch.
std::optional<Rect> opaqueGroundOf(const DrawList& list, std::optional<bool> live, std::uint32_t batch)
{
    if (list.batches.size() <= batch)
        return std::nullopt;
    const DrawList::Batch& first = list.batches[batch];
    if (first.use != DrawList::Batch::Use::PAINT || first.textures.front() || first.pieceCount == 0)
        return std::nullopt;
    const DrawList::Piece& piece = list.pieces[first.firstPiece];
    if (live && piece.live != *live)
        return std::nullopt;
    return opaqueRectangleOf(list, piece);
}

/// Of the list's first piece, the pixels that it covers whole.
Area opaqueGround(const DrawList& list, const PixelGrid& pixels, std::optional<bool> live)
{
    const auto rect = opaqueGroundOf(list, live, 0);
    return rect ? pixels.within(*rect) : Area{};
}

/// What of the areas the hole leaves, in bands apart: nothing more, since each is copied over what is shown.
std::vector<Area> cutAway(const std::vector<Area>& areas, const Area& hole)
{
    std::vector<Area> left;
    for (const Area& area : areas)
        std::ranges::copy(area.bandsAround(hole), std::back_inserter(left));
    return left;
}

/// What of the areas the holes leave, exactly.
std::vector<Area> cutAway(std::vector<Area> areas, const std::vector<Area>& holes)
{
    for (const Area& hole : holes)
        areas = cutAway(areas, hole);
    return areas;
}

/// What of the areas lies within the others, exactly: apart where each of the two is.
std::vector<Area> meeting(const std::vector<Area>& areas, const std::vector<Area>& others)
{
    std::vector<Area> common;
    for (const Area& area : areas)
        for (const Area& other : others)
            if (const Area both = area.intersection(other); !both.isEmpty())
                common.push_back(both);
    return common;
}

// The largest that a piece live as a whole paints outside any clip, as a screen sliding in over one that stays:
// beneath it, the copy of what stands still is not needed.
Area liveGround(const DrawList& list, const PixelGrid& pixels)
{
    using Use = DrawList::Batch::Use;
    Area largest;
    int depth = 0;
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.use != Use::PAINT) {
            depth += batch.use == Use::PUSH_CLIP ? 1 : -1;
            continue;
        }
        if (depth > 0 || batch.textures.front())
            continue;
        for (std::uint32_t piece = batch.firstPiece; piece < batch.firstPiece + batch.pieceCount; ++piece)
            if (list.pieces[piece].live && !list.pieces[piece].liveOnlyWithin)
                if (const auto rect = opaqueRectangleOf(list, list.pieces[piece]))
                    if (const Area area = pixels.within(*rect); area.pixels() > largest.pixels())
                        largest = area;
    }
    return largest;
}

} // namespace

DrawPlan DrawPlanner::plan(const DrawList& list, const PixelGrid& pixels)
{
    if (pixels != pixels_)
        forget();
    pixels_ = pixels;
    DrawPlan plan{.pixels = pixels, .overLast = kept_};
    plan.drawn = kept_ ? areasOf(list.damage) : std::vector{pixels.whole()};
    slidAfter_.clear();
    slidesAfter_ = planSlides(list, plan);
    if (slidesAfter_) {
        // What lies beneath takes the place of what stands still in its picture, which is all behind afterwards.
        stillBehindAfter_ = {pixels.whole()};
        drawsStill_ = false;
        forget();
        return plan;
    }
    std::vector<Area> behind = stillBehindFor(list);
    plan.still = stillToDraw(behind, plan);
    plan.layered = drawsLayered(list, plan);
    if (plan.layered) {
        stillBehindAfter_ = outside(behind, plan.still);
        plan.ground = opaqueGround(list, pixels, false);
        plan.liveGround = liveGround(list, pixels);
    } else {
        plan.still.clear();
        stillBehindAfter_ = std::move(behind);
        plan.ground = opaqueGround(list, pixels, std::nullopt);
    }
    drawsStill_ = plan.layered;
    forget();
    return plan;
}

void DrawPlanner::drew(const DrawList& list)
{
    kept_ = true;
    slid_ = std::move(slidAfter_);
    beneathKept_ = slidesAfter_;
    beneathBehind_ = std::move(beneathBehindAfter_);
    stillMade_ = stillMade_ || drawsStill_;
    stillKept_ = stillMade_;
    stillBehind_ = std::move(stillBehindAfter_);
    stillSource_ = list.source;
    stillSequence_ = list.sequence;
}

// Only over a kept picture: one made afresh is drawn straight, since each layer would be drawn and then copied too.
// Each layer's picture serves, redrawn where it changed, while it is the same screen's as in the list before. One
// moved by less than a pixel is drawn straight.
bool DrawPlanner::planSlides(const DrawList& list, DrawPlan& plan)
{
    if (list.layers.empty() || !plan.overLast)
        return false;
    const Vec2 scale = pixels_.scale();
    const auto whole = [](float pixels) { return std::abs(pixels - std::round(pixels)) <= WHOLE_PIXEL_SLACK; };
    for (const DrawList::Layer& layer : list.layers)
        if (!whole(layer.offset.x * scale.x) || !whole(layer.offset.y * scale.y))
            return false;
    plan.slides = true;
    for (std::uint32_t index = 0; index < list.layers.size(); ++index)
        plan.layers.push_back({.layer = index,
                               .x = static_cast<int>(std::lround(list.layers[index].offset.x * scale.x)),
                               .y = static_cast<int>(std::lround(list.layers[index].offset.y * scale.y))});
    showSlides(list, plan);
    composeSlides(list, plan);
    if (list.layers.front().firstBatch > 0)
        plan.ground = opaqueGround(list, pixels_, std::nullopt);

    // Each picture is drawn again where it is behind and shown; elsewhere it stays behind. A picture made afresh is
    // first taken from the shown one where that holds it.
    const bool follows = list.source != 0 && list.source == stillSource_ && list.sequence == stillSequence_ + 1;
    std::vector<Area> behind{pixels_.whole()};
    if (follows && beneathKept_) {
        behind = beneathBehind_;
        std::ranges::copy(areasOf(list.beneathDamage), std::back_inserter(behind));
    }
    const std::vector<Area> beneathNeeded = within(behind, plan.beneathShown);
    if (follows && !beneathKept_ && list.beneathAgainstCanvas)
        takeFromShown(pixels_.whole(), beneathNeeded, areasOf(list.beneathDamage), plan.beneathFromShown, plan.beneath);
    else
        plan.beneath = beneathNeeded;
    std::vector<Area> beneathMade = plan.beneath;
    std::ranges::copy(plan.beneathFromShown, std::back_inserter(beneathMade));
    beneathBehindAfter_ = outside(behind, beneathMade);
    for (DrawPlan::Slide& slide : plan.layers) {
        const DrawList::Layer& layer = list.layers[slide.layer];
        const auto kept = std::ranges::find(slid_, layer.name, &KeptLayer::name);
        std::vector<Area> layerBehind{pixels_.whole()};
        if (follows && kept != slid_.end()) {
            layerBehind = kept->behind;
            std::ranges::copy(areasOf(layer.damage), std::back_inserter(layerBehind));
        }
        std::vector<Area> copied;
        for (const Area& area : slide.copied)
            copied.push_back({area.x - slide.x, area.y - slide.y, area.width, area.height});
        const std::vector<Area> needed = within(layerBehind, copied);
        slide.ground = ownGround(list, slide);
        // Where its ground is opaque, what lies beneath it leaves no trace: the shown picture holds the screen as it
        // rested there, in its own place, but where the list before painted anything else.
        if (follows && kept == slid_.end() && layer.againstCanvas)
            takeFromShown(slide.ground, needed, areasOf(layer.damage), slide.fromShown, slide.redrawn);
        else
            slide.redrawn = needed;
        std::vector<Area> made = slide.redrawn;
        std::ranges::copy(slide.fromShown, std::back_inserter(made));
        slidAfter_.push_back({layer.name, outside(layerBehind, made)});
    }
    return true;
}

// All that the shown picture holds is taken, not only what is needed now, since a copy costs far less than drawing.
// The copy must hold no pixel of the damage, so its areas are cut exactly; what is drawn may hold more than it needs.
void DrawPlanner::takeFromShown(const Area& holds, const std::vector<Area>& needed, const std::vector<Area>& damaged,
                                std::vector<Area>& taken, std::vector<Area>& drawn) const
{
    if (holds.isEmpty() || (damaged.size() == 1 && damaged.front() == pixels_.whole())) {
        drawn = needed;
        return;
    }
    taken = {holds};
    for (const Area& hole : damaged)
        taken = cutAway(taken, hole);
    drawn = within(needed, damaged);
    std::ranges::copy(outside(needed, {holds}), std::back_inserter(drawn));
}

// Its picture holds the canvas where it would rest.
Area DrawPlanner::ownGround(const DrawList& list, const DrawPlan::Slide& slide) const
{
    const DrawList::Layer& layer = list.layers[slide.layer];
    const auto rect = opaqueGroundOf(list, std::nullopt, layer.firstBatch);
    return rect ? pixels_.within({rect->min - layer.offset, rect->max - layer.offset}) : Area{};
}

// From the top layer down: each shows where no ground above it covers the areas drawn, in its picture's place. Where
// its own ground is, its picture is copied; elsewhere it is drawn over what lies beneath: a picture blended over
// another rounds its pixels otherwise than drawing its triangles there does.
void DrawPlanner::showSlides(const DrawList& list, DrawPlan& plan) const
{
    std::vector<Area> open = plan.drawn;
    for (auto slide = plan.layers.rbegin(); slide != plan.layers.rend(); ++slide) {
        // Its picture holds the canvas where it would rest.
        const Area place{slide->x, slide->y, pixels_.width, pixels_.height};
        const auto rect = opaqueGroundOf(list, std::nullopt, list.layers[slide->layer].firstBatch);
        const Area ground = rect ? pixels_.within(*rect).intersection(place) : Area{};
        for (const Area& area : open) {
            if (const Area copied = area.intersection(ground); !copied.isEmpty())
                slide->copied.push_back(copied);
            std::ranges::copy(area.bandsAround(ground), std::back_inserter(slide->blended));
        }
        if (!ground.isEmpty())
            open = cutAway(open, ground);
    }
    plan.beneathShown = std::move(open);
}

// A copy that nothing is drawn over is the very pixels of its picture, which a display can show straight from there;
// only where a layer's triangles beyond its ground, or what is painted among the layers, are drawn over the copies is
// the frame drawn straight. Of those, only what paints counts, within its batch's bounds; the areas may be joined,
// since drawing a little more straight costs little.
void DrawPlanner::composeSlides(const DrawList& list, DrawPlan& plan) const
{
    std::vector<Area> drawnOver;
    const auto over = [&](std::uint32_t first, std::uint32_t end, const std::vector<Area>& areas) {
        for (std::uint32_t batch = first; batch < end; ++batch)
            if (list.batches[batch].use == DrawList::Batch::Use::PAINT)
                std::ranges::copy(meeting(areas, {pixels_.around(list.batches[batch].bounds)}),
                                  std::back_inserter(drawnOver));
    };
    for (auto slide = plan.layers.begin(); slide != plan.layers.end(); ++slide) {
        const DrawList::Layer& layer = list.layers[slide->layer];
        const std::uint32_t next = slide->layer + 1 < list.layers.size()
                                       ? list.layers[slide->layer + 1].firstBatch
                                       : static_cast<std::uint32_t>(list.batches.size());
        // What a layer above copies its picture over leaves no trace.
        std::vector<Area> among = plan.drawn;
        for (auto above = slide + 1; above != plan.layers.end(); ++above)
            among = cutAway(among, above->copied);
        over(layer.firstBatch, layer.endBatch(), slide->blended);
        over(layer.endBatch(), next, among);
    }
    mergeAreas(drawnOver, MOST_AREAS_BEHIND);
    plan.composed = meeting(drawnOver, plan.drawn);
    plan.beneathStraight = cutAway(plan.beneathShown, plan.composed);
    for (DrawPlan::Slide& slide : plan.layers)
        slide.straight = cutAway(slide.copied, plan.composed);
}

bool DrawPlanner::stillPictureFollows(const DrawList& list) const
{
    return stillKept_ && list.source != 0 && list.source == stillSource_ && list.sequence == stillSequence_ + 1;
}

std::vector<Area> DrawPlanner::stillBehindFor(const DrawList& list) const
{
    if (!stillPictureFollows(list))
        return {pixels_.whole()};
    std::vector<Area> behind = stillBehind_;
    std::ranges::copy(areasOf(list.stillDamage), std::back_inserter(behind));
    mergeAreas(behind);
    return behind;
}

// The picture of what stands still need only be right where it is copied from, but a frame drawn whole over it gains
// only while it is mostly right: each frame drawn in part brings a slice more of it up to date.
std::vector<Area> DrawPlanner::stillToDraw(const std::vector<Area>& behind, const DrawPlan& plan) const
{
    if (plan.drawsWhole())
        return behind;
    std::vector<Area> areas = within(behind, plan.drawn);
    std::ranges::copy(firstPixels(outside(behind, plan.drawn), pixels_.whole().pixels() / CATCH_UP_SLICES),
                      std::back_inserter(areas));
    mergeAreas(areas);
    return areas;
}

bool DrawPlanner::drawsLayered(const DrawList& list, const DrawPlan& plan) const
{
    if (std::ranges::none_of(list.pieces, [](const DrawList::Piece& piece) { return piece.live; }))
        return false;
    const auto whole = static_cast<float>(pixels_.width) * static_cast<float>(pixels_.height);
    // A picture drawn whole gains from a copy of what stands still only while that copy is mostly as it was: as
    // beneath a screen sliding over one that stays.
    if (plan.drawsWhole())
        return static_cast<float>(pixelsIn(plan.still)) <= MOST_OF_WHOLE_STILL_REDRAWN * whole;
    // Where what stands still changed over most of a large damage, drawing it there twice, into its own picture and
    // as a copy of that, costs more than drawing everything once; its picture is brought up to date where it is next
    // copied from.
    const auto drawn = static_cast<float>(pixelsIn(plan.drawn));
    const auto changed = static_cast<float>(pixelsIn(within(areasOf(list.stillDamage), plan.drawn)));
    return drawn < LEAST_DAMAGE_DRAWN_ONCE * whole || changed <= MOST_STILL_CHANGED_LAYERED * drawn;
}

std::vector<Area> DrawPlanner::areasOf(const Damage& damage) const
{
    if (damage.isWhole())
        return {pixels_.whole()};
    std::vector<Area> areas;
    for (const Rect& rect : damage.rects())
        if (const Area area = pixels_.around(rect); area.width > 0 && area.height > 0)
            areas.push_back(area);
    mergeAreas(areas);
    if (static_cast<float>(pixelsIn(areas)) >
        Damage::MOST_OF_CANVAS * static_cast<float>(pixels_.width) * static_cast<float>(pixels_.height))
        return {pixels_.whole()};
    return areas;
}

} // namespace bristlow
