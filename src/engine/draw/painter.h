// Walks the scene from back to front, and gathers what is on show into one draw list. It compares what it paints
// with what it painted the time before, so that the list can say which parts of the canvas have changed.
#pragma once

#include "engine/draw/batcher.h"
#include "engine/draw/graphic.h"

#include <unordered_map>

namespace bristlow {

class Painter {
public:
    /// Valid until the next call. The first list, and any after `forget`, damages the whole canvas. Without `smooth`,
    /// shapes keep hard edges.
    const DrawList& paint(const Node& root, float pixelsPerUnit, bool smooth = true);
    /// For when the last picture is lost: the next list damages the whole canvas.
    void forget() { remembers_ = false; }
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
    };

    /// One graphic painted, or one clip's shape.
    struct Record {
        const void* key = nullptr;
        Rect bounds;
        std::uint64_t fingerprint = 0;
        /// Held, so that no other bitmap can take its address before the next comparison.
        std::shared_ptr<const Bitmap> texture;
    };

    void paintNode(const Node& node, const Context& context);
    void paintGraphic(Graphic& graphic, const Rect& rect, const Context& context);
    void paintChildren(const Node& node, const Context& context);
    static bool isShown(const Node& node);
    Context contextOf(const Node& child, const Context& parent) const;
    /// How many of the last children are not hidden beneath the ones above them. Forgets what they hide.
    std::size_t visibleChildren(const Node& node, const Context& context);
    void paintClipped(const Node& node, const Rect& rect, Context context);
    /// The shape as it was last time, if it has not changed, so that what was made of it can be kept.
    const Mesh& keptShape(const Node& node, Mesh shape);
    Transform snapped(const Mesh& mesh, Transform transform) const;
    /// A pixel in the units of a graphic drawn with this transform: how wide its fringe is.
    float fringeFor(const Transform& transform) const;
    void record(const void* key, const Batcher::Mark& mark, const Context& context, const Mesh& mesh);
    void startAgain();
    Damage compare();
    /// Where the thing now at `place` was in the last painting.
    std::optional<std::size_t> lastPlaceOf(const void* key, std::size_t place);

    Batcher batcher_;
    std::vector<Graphic*> painted_;
    float pixelsPerUnit_ = 1;
    bool smooth_ = true;
    std::vector<Record> records_;
    std::vector<Record> lastRecords_;
    /// Where each key is in `lastRecords_`, once asked for.
    std::unordered_map<const void*, std::size_t> lastPlaces_;
    bool remembers_ = false;

    struct KeptShape {
        Mesh mesh;
        std::uint64_t lastUsed = 0;
    };
    std::unordered_map<const Node*, KeptShape> shapes_;
    std::uint64_t paintings_ = 0;
};

} // namespace bristlow
