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

    /// A layer of the list drawn into a picture of its own, in its own place, and shown moved by whole pixels.
    struct Slide {
        /// In the list's layers.
        std::uint32_t layer = 0;
        /// Of its picture, in pixels of the canvas where it would rest, apart from each other: only where copied.
        std::vector<Area> redrawn;
        /// Of its picture, apart from each other: where it is first a copy of the shown picture, which holds the
        /// screen as it rested there in the list before. Whatever of it `redrawn` holds too is drawn over it.
        std::vector<Area> fromShown;
        /// Of its picture, the pixels that its ground covers whole, which need no clearing beneath it.
        Area ground;
        /// How far its picture is moved, in pixels.
        int x = 0;
        int y = 0;
        /// Of the areas drawn, apart from each other: where its picture is copied, since its ground is opaque there,
        /// and where its triangles are drawn over what is beneath instead.
        std::vector<Area> copied;
        std::vector<Area> blended;
        /// Of `copied`, apart from each other: where the frame is its picture alone, shown straight from there and
        /// copied into the shown picture only once that is next needed.
        std::vector<Area> straight;
    };
    /// What lies beneath the first layer is drawn into a picture of its own, that of what stands still, and each
    /// area drawn is a copy of that, with the layers' pictures over it and the rest of the list drawn among them.
    bool slides = false;
    /// Of the picture of what lies beneath, apart from each other: where it is drawn again, and where it is copied
    /// into the areas drawn, which is where no layer's ground covers them.
    std::vector<Area> beneath;
    std::vector<Area> beneathShown;
    /// Of the picture of what lies beneath, apart from each other: where it is first a copy of the shown picture, which
    /// holds it as the list before showed it.
    std::vector<Area> beneathFromShown;
    /// Of `beneathShown`, as of each layer's `copied`: where it is shown straight from its own picture.
    std::vector<Area> beneathStraight;
    /// Of the areas drawn, apart from each other: where more than one picture's copy makes the frame (a layer's
    /// triangles beyond its ground, what is painted among the layers), so that the list is drawn there straight into
    /// the shown picture. With `beneathStraight` and each layer's `straight`, it makes the areas drawn.
    std::vector<Area> composed;
    /// Each of the list's layers, in order.
    std::vector<Slide> layers;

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
        slid_.clear();
        beneathKept_ = false;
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
    /// Whether the list is drawn from the pictures of its layers, and how.
    bool planSlides(const DrawList& list, DrawPlan& plan);
    /// Where each picture is shown, of the areas drawn: the top layer's ground hides all beneath it.
    void showSlides(const DrawList& list, DrawPlan& plan) const;
    /// Where the list is drawn straight into the shown picture, and where each area drawn is shown straight from the
    /// picture that would be copied there.
    void composeSlides(const DrawList& list, DrawPlan& plan) const;
    /// Of a picture made afresh: where it is taken from the shown one, of all that this holds of it, but where it is
    /// damaged; and where it is drawn, of what it needs.
    void takeFromShown(const Area& holds, const std::vector<Area>& needed, const std::vector<Area>& damaged,
                       std::vector<Area>& taken, std::vector<Area>& drawn) const;
    /// Of a layer's picture, the pixels that its ground covers whole.
    Area ownGround(const DrawList& list, const DrawPlan::Slide& slide) const;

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
    /// A layer's picture that is kept, and where it is behind its list, in pixels of its own place: it is drawn again
    /// only where it is shown.
    struct KeptLayer {
        std::uint64_t name = 0;
        std::vector<Area> behind;
    };
    std::vector<KeptLayer> slid_;
    /// Whether the picture of what lies beneath the layers is kept, and where it is behind.
    bool beneathKept_ = false;
    std::vector<Area> beneathBehind_;
    /// Of the last plan, until it is drawn.
    std::vector<KeptLayer> slidAfter_;
    std::vector<Area> beneathBehindAfter_;
    bool slidesAfter_ = false;
};

} // namespace bristlow
