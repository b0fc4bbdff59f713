#include "engine/draw/damage.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace bristlow {
namespace {

constexpr Rect CANVAS{{}, CANVAS_SIZE};

float areaOf(const Rect& rect)
{
    return rect.width() * rect.height();
}

/// What of a rectangle lies outside another: up to four bands, apart from each other.
std::vector<Rect> bandsOutside(const Rect& rect, const Rect& hole)
{
    const Rect inner = rect.intersection(hole);
    if (inner.width() <= 0 || inner.height() <= 0)
        return {rect};
    std::vector<Rect> bands;
    for (const Rect& band : {Rect{rect.min, {inner.min.x, rect.max.y}}, Rect{{inner.max.x, rect.min.y}, rect.max},
                             Rect{{inner.min.x, rect.min.y}, {inner.max.x, inner.min.y}},
                             Rect{{inner.min.x, inner.max.y}, {inner.max.x, rect.max.y}}})
        if (band.width() > 0 && band.height() > 0)
            bands.push_back(band);
    return bands;
}

} // namespace

Damage Damage::none()
{
    Damage damage;
    damage.whole_ = false;
    return damage;
}

void Damage::add(const Rect& rect)
{
    const Rect within = rect.intersection(CANVAS);
    if (whole_ || within.width() <= 0 || within.height() <= 0)
        return;
    // Mostly a change lies within what is damaged already. Merged, it would only make that rectangle the newest.
    const auto holder =
        std::ranges::find_if(rects_, [&](const Rect& each) { return each.intersection(within) == within; });
    if (holder != rects_.end()) {
        std::rotate(holder, holder + 1, rects_.end());
        return;
    }
    addApart(within);
    // One at a time, so that thousands of small changes cost no more than a few each.
    while (rects_.size() > MOST_RECTS)
        mergeClosestPair();
    if (share() > MOST_OF_CANVAS)
        addWhole();
}

void Damage::addWhole()
{
    whole_ = true;
    rects_.clear();
}

float Damage::share() const
{
    if (whole_)
        return 1;
    float area = 0;
    for (const Rect& rect : rects_)
        area += areaOf(rect);
    return area / areaOf(CANVAS);
}

// Where the new rectangle overlaps one already held, the two are joined only if their union adds little that did
// not change; otherwise what of it the other leaves is added in bands. Joining all that overlap would let a strip
// across the canvas and a small change that touches it damage every row between.
void Damage::addApart(const Rect& rect)
{
    const float mostWaste = JOINED_WASTE_SHARE * areaOf(CANVAS);
    std::vector<Rect> pending{rect};
    while (!pending.empty()) {
        const Rect next = pending.back();
        pending.pop_back();
        const auto held = std::ranges::find_if(rects_, [&](const Rect& each) { return each.overlaps(next); });
        if (held == rects_.end()) {
            rects_.push_back(next);
            continue;
        }
        const Rect joined = held->unionWith(next);
        if (areaOf(joined) - areaOf(*held) - areaOf(next) + areaOf(held->intersection(next)) <= mostWaste) {
            rects_.erase(held);
            pending.push_back(joined);
        } else {
            std::ranges::copy(bandsOutside(next, *held), std::back_inserter(pending));
        }
    }
}

// Only the newest rectangle can overlap another; a union that grows may then reach more of them.
void Damage::mergeOverlapping()
{
    for (bool merged = true; merged;) {
        merged = false;
        Rect& newest = rects_.back();
        for (std::size_t index = 0; index + 1 < rects_.size(); ++index) {
            if (rects_[index].overlaps(newest)) {
                newest = newest.unionWith(rects_[index]);
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(index));
                merged = true;
                break;
            }
        }
    }
}

// The two whose union adds the least area.
void Damage::mergeClosestPair()
{
    std::size_t first = 0;
    std::size_t second = 1;
    float leastWaste = std::numeric_limits<float>::max();
    for (std::size_t a = 0; a < rects_.size(); ++a) {
        for (std::size_t b = a + 1; b < rects_.size(); ++b) {
            const float waste = areaOf(rects_[a].unionWith(rects_[b])) - areaOf(rects_[a]) - areaOf(rects_[b]);
            if (waste < leastWaste) {
                leastWaste = waste;
                first = a;
                second = b;
            }
        }
    }
    const Rect merged = rects_[first].unionWith(rects_[second]);
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(first));
    rects_.push_back(merged);
    mergeOverlapping();
}

} // namespace bristlow
