// Gathers a frame's meshes into few batches. A mesh joins the earliest batch that can take its texture and keeps it
// on top of everything it overlaps, so the picture is the same as if each were drawn in turn.
#pragma once

#include "engine/draw/draw_list.h"

namespace bristlow {

class Batcher {
public:
    void clear();
    void paint(const Mesh& mesh, const Transform& transform, float opacity);
    void pushClip(const Mesh& shape, const Transform& transform);
    void popClip();
    bool isClipping() const { return !clips_.empty(); }
    /// Valid until the next `clear`.
    const DrawList& finish();

private:
    struct Item {
        Rect bounds;
        std::size_t batch = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    Item addGeometry(const Mesh& mesh, const Transform& transform, float opacity);
    std::size_t batchFor(const Rect& bounds, const std::shared_ptr<const Bitmap>& texture);
    void assignTexture(DrawList::Batch& batch, const Mesh& mesh);
    void addClipStep(Item shape, DrawList::Batch::Use use);
    void place(const Item& item);

    DrawList list_;
    /// In the order they came; `finish` sorts them into the list by batch.
    std::vector<std::uint32_t> indices_;
    std::vector<Item> items_;
    std::vector<Item> clips_;
    /// Nothing moves across a change of clip: these are the first item and batch after the last one.
    std::size_t firstOpenItem_ = 0;
    std::size_t firstOpenBatch_ = 0;
};

} // namespace bristlow
