// What changed on the canvas since the frame before: a few rectangles, merged as they come in, or all of it.
#pragma once

#include "engine/core/geometry.h"

#include <vector>

namespace bristlow {

class Damage {
public:
    /// Few enough that the renderer may go through its batches once for each, enough to keep apart what moves in
    /// different corners.
    static constexpr std::size_t MOST_RECTS = 12;
    /// Beyond this share of the canvas, redrawing the whole of it costs hardly more.
    static constexpr float MOST_OF_CANVAS = 0.6f;
    /// Two overlapping rectangles are joined while their union adds at most this share of the canvas that did not
    /// change: about what a renderer pays for one rectangle more.
    static constexpr float JOINED_WASTE_SHARE = 0.005f;

    /// The whole canvas.
    Damage() = default;
    static Damage none();

    /// Keeps to the canvas; a rectangle without area adds nothing.
    void add(const Rect& rect);
    void addWhole();
    bool isWhole() const { return whole_; }
    bool isEmpty() const { return !whole_ && rects_.empty(); }
    /// Not overlapping one another; empty when the whole canvas is damaged.
    const std::vector<Rect>& rects() const { return rects_; }
    /// As a share of the canvas.
    float share() const;

private:
    void addApart(const Rect& rect);
    void mergeOverlapping();
    void mergeClosestPair();

    std::vector<Rect> rects_;
    bool whole_ = true;
};

} // namespace bristlow
