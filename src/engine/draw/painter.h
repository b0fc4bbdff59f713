// Walks the scene from back to front, and gathers what is on show into one draw list. It compares what it paints
// with what it painted the time before, so that the list can say which parts of the canvas have changed.
#pragma once

#include "engine/draw/batcher.h"
#include "engine/draw/graphic.h"

#include <unordered_map>

namespace bristlow {

class Painter {
public:
    /// Valid until the next call. The first list, any after `forget`, and any at another density or smoothing than
    /// the one before damages the whole canvas. Without `smooth`, shapes keep hard edges.
    const DrawList& paint(const Node& root, float pixelsPerUnit, bool smooth = true);
    /// For when the last picture is lost: the next list damages the whole canvas.
    void forget() { remembers_ = false; }
    /// Whether the lists tell live pieces from those that stand still, with the damage of the latter apart. Without,
    /// no piece is live and the still damage is all the damage. Changing it starts again.
    void setTellsStill(bool tells);
    /// The graphics of the last painting, back to front. Valid until the end of that frame.
    const std::vector<Graphic*>& paintedGraphics() const { return painted_; }

private:
    struct Context {
        Transform transform;
        Vec2 size;
        float opacity = 1;
        /// Nothing outside this box on the canvas can be seen.
        Rect visible;
        /// Nothing outside this box is painted: `visible`, and the bounds of every clip around.
        Rect reach;
        /// Names the clips around.
        std::uint64_t clips = 0;
        /// Within a sliding screen, how far it is drawn from where it rests: the transform is that of its rest, and
        /// `visible` is where it rests too, while `reach` is where it is drawn.
        Vec2 layerOffset;

        /// Where it is drawn.
        Transform drawn() const { return {transform.xAxis, transform.yAxis, transform.origin + layerOffset}; }
    };

    /// One graphic painted, or one clip's shape.
    struct Record {
        const void* key = nullptr;
        Rect bounds;
        std::uint64_t fingerprint = 0;
        /// Held, so that no other bitmap can take its address before the next comparison.
        std::shared_ptr<const Bitmap> texture;
        /// Whether it changed in each of the last sixteen paintings, up to this one in the lowest bit.
        std::uint16_t changedLately = 0;
        /// Of a graphic live only in part, where: it stands still elsewhere.
        std::optional<Rect> livePart;
        /// Whether it was painted as a mover.
        bool mover = false;
    };

    /// The records of one painting, and where each key is among them, once asked for.
    struct Painting {
        std::vector<Record> records;
        /// By key, and for a key painted twice, its first place first.
        std::vector<std::pair<const void*, std::size_t>> places;

        /// Where the thing now at `place` was, in a painting compared with this one.
        std::optional<std::size_t> placeOf(const void* key, std::size_t place);
    };

    /// Of the screens sliding in this painting: what each painted, in its own place.
    struct Layer {
        const Node* node = nullptr;
        Vec2 offset;
        std::uint32_t firstBatch = 0;
        std::uint32_t batchCount = 0;
        Painting painting;
    };

    void paintNode(const Node& node, const Context& context);
    /// Paints a screen that slides as it would rest, moved by whole pixels: a layer of its own, if the lists tell
    /// live from still. False if it is painted as any other node.
    bool paintSliding(const Node& node, const Context& parent);
    /// The list's layers, and what lies beneath them, with their damage.
    void tellLayers(DrawList& list, bool remembered);
    void paintGraphic(Graphic& graphic, const Rect& rect, const Context& context);
    void paintChildren(const Node& node, const Context& context);
    static bool isShown(const Node& node);
    Context contextOf(const Node& child, const Context& parent) const
    {
        return contextOf(child, parent, child.frameWithin(parent.size));
    }
    Context contextOf(const Node& child, const Context& parent, const Rect& frame) const;
    /// The node's scale, in steps of what shows on screen.
    Vec2 drawnScale(const Node& node, const Rect& frame, const Transform& parent) const;
    /// How far from its pivot the node and all that it holds reach, in its own units.
    static float reachOf(const Node& node, Vec2 size);
    /// How many of the last children are not hidden beneath the ones above them. Forgets what they hide.
    std::size_t visibleChildren(const Node& node, const Context& context);
    void paintClipped(const Node& node, const Rect& rect, Context context);
    /// The shape as it was last time, if it has not changed, so that what was made of it can be kept.
    const Mesh& keptShape(const Node& node, Mesh shape);
    Transform snapped(const Mesh& mesh, Transform transform) const;
    /// A pixel in the units of a graphic drawn with this transform: how wide its fringe is.
    float fringeFor(const Transform& transform) const;
    /// A clip's shape is never live: a display draws the clips with what stands still and with what is live.
    void record(const void* key, const Batcher::Mark& mark, const Context& context, const Mesh& mesh, bool graphic);
    /// Whether the graphic about to be recorded is a mover: it has changed in several of its last paintings.
    bool isMover(const void* key);
    /// Where a graphic just painted with these bounds is live, if anywhere: all of a mover, and of one painted after
    /// live ones, where it meets them.
    std::optional<Rect> liveWithin(const Rect& bounds, bool moving);
    void startAgain();
    /// Where what is painted now differs from `before`, and, if asked, when each thing has lately changed: only the
    /// whole painting counts that, since the list of what stands still may share its records. What stands still
    /// also differs where a graphic's live part moved.
    static Damage differences(std::vector<Record>& now, Painting& before, Damage damage, bool countChanges,
                              bool followsLiveParts = false);

    Batcher batcher_;
    std::vector<Graphic*> painted_;
    float pixelsPerUnit_ = 1;
    bool smooth_ = true;
    std::vector<Record> records_;
    Painting last_;
    /// The records that are not live, of this painting and of the last, kept only while some are: otherwise they
    /// are all the records.
    std::vector<Record> stillRecords_;
    Painting lastStill_;
    bool lastAllStill_ = true;
    /// Where this painting's graphics are live, widened by a pixel.
    std::vector<Rect> liveBounds_;
    /// Around all of `liveBounds_`, while there are any.
    Rect liveReach_;
    bool remembers_ = false;
    bool tellsStill_ = true;

    std::vector<Layer> layers_;
    std::vector<Layer> lastLayers_;
    /// Painting within a sliding screen, and whether that is a layer.
    bool sliding_ = false;
    bool inLayer_ = false;
    /// How many records lie beneath the first layer.
    std::size_t beneathRecords_ = 0;
    std::vector<Record> beneath_;
    /// What lay beneath the last painting's layers, if it had any.
    std::optional<Painting> lastBeneath_;

    struct KeptShape {
        Mesh mesh;
        std::uint64_t lastUsed = 0;
    };
    std::unordered_map<const Node*, KeptShape> shapes_;
    std::uint64_t paintings_ = 0;
};

} // namespace bristlow
