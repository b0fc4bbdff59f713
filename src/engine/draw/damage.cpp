#include "engine/draw/damage.h"

#include <algorithm>
#include <limits>

namespace bristlow {
namespace {

constexpr Rect CANVAS{{}, CANVAS_SIZE};

float areaOf(const Rect& rect)
{
    return rect.width() * rect.height();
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
    rects_.push_back(within);
    mergeOverlapping();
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
