// Works out how a display that keeps its pictures draws a list: which areas of the shown picture to draw again, whether
// to draw what stands still into a picture of its own first and where to bring that picture up to date, and what
// need not be cleared or copied. It follows what the pictures hold from one list to the next, and draws nothing.
#pragma once

#include "engine/draw/area.h"
#include "engine/draw/draw_list.h"

#include <cstdint>
#include <vector>

namespace bristlow {

struct DrawPlan {
    PixelGrid pixels;
    /// Whether the shown picture holds the list before, which the areas are drawn over: false for one made afresh.
    bool overLast = false;
    /// Of the shown picture, apart from each other.
    std::vector<Area> drawn;
    /// What stands still is drawn into its own picture first, there, and each area drawn is a copy of that with what
    /// is live drawn over it. Otherwise everything is drawn once.
    bool layered = false;
    /// Of the picture of what stands still, apart from each other: empty unless layered.
    std::vector<Area> still;
    /// Where the list's first piece, painted opaque, covers the pixels whole, so that they need no clearing beneath
    /// it: in the shown picture when it is not layered, and in the picture of what stands still when it is.
    Area ground;
    /// Layered, where a live piece painted opaque covers the pixels whole, so that nothing is copied beneath it.
    Area liveGround;

    bool drawsWhole() const { return drawn.size() == 1 && drawn.front() == pixels.whole(); }
};

class DrawPlanner {
public:
    /// How a list is drawn into pictures of these pixels; a change of size leaves nothing of what they held.
    DrawPlan plan(const DrawList& list, const PixelGrid& pixels);
    /// The last plan has been drawn whole: the pictures hold its list. Until then they hold neither that list nor the
    /// one before.
    void drew(const DrawList& list);
    /// The pictures no longer hold what was drawn: the next list is drawn whole.
    void forget()
    {
        kept_ = false;
        stillKept_ = false;
    }

private:
    /// Whether the picture of what stands still was brought up to date for the list just before this one.
    bool stillPictureFollows(const DrawList& list) const;
    /// Where the picture of what stands still does not show it as the list does.
    std::vector<Area> stillBehindFor(const DrawList& list) const;
    /// Where to bring the picture of what stands still up to date, once where the list is drawn is known.
    std::vector<Area> stillToDraw(const std::vector<Area>& behind, const DrawPlan& plan) const;
    /// Whether to draw what stands still into its own picture first, once where both are drawn is known.
    bool drawsLayered(const DrawList& list, const DrawPlan& plan) const;
    /// The damage in pixels: the whole picture where it is most of it.
    std::vector<Area> areasOf(const Damage& damage) const;

    PixelGrid pixels_;
    bool kept_ = false;
    /// The picture of what stands still has been made, and `stillBehind_` says where it is behind the list named.
    bool stillMade_ = false;
    bool stillKept_ = false;
    std::uint64_t stillSource_ = 0;
    std::uint64_t stillSequence_ = 0;
    std::vector<Area> stillBehind_;
    /// Of the last plan, until it is drawn: where the picture of what stands still will be behind, and whether it was
    /// drawn into.
    std::vector<Area> stillBehindAfter_;
    bool drawsStill_ = false;
};

} // namespace bristlow
