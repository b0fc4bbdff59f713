// Walks the scene from back to front, and gathers what is on show into one draw list.
#pragma once

#include "engine/draw/batcher.h"
#include "engine/draw/graphic.h"

namespace bristlow {

class Painter {
public:
    /// Valid until the next call.
    const DrawList& paint(const Node& root, float pixelsPerUnit);
    /// The graphics of the last painting, back to front. Valid until the end of that frame.
    const std::vector<Graphic*>& paintedGraphics() const { return painted_; }

private:
    struct Context {
        Transform transform;
        Vec2 size;
        float opacity = 1;
        /// Nothing outside this box on the canvas can be seen.
        Rect visible;
    };

    void paintNode(const Node& node, const Context& context);
    void paintGraphic(Graphic& graphic, const Rect& rect, const Context& context);
    void paintChildren(const Node& node, const Context& context);
    static bool isShown(const Node& node);
    Context contextOf(const Node& child, const Context& parent) const;
    /// How many of the last children are not hidden beneath the ones above them. Forgets what they hide.
    std::size_t visibleChildren(const Node& node, const Context& context);
    void paintClipped(const Node& node, const Rect& rect, Context context);
    Transform snapped(const Mesh& mesh, Transform transform) const;

    Batcher batcher_;
    std::vector<Graphic*> painted_;
    float pixelsPerUnit_ = 1;
};

} // namespace bristlow
