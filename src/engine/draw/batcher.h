// Gathers a frame's meshes into few batches. A mesh joins the earliest batch that can take its texture and keeps it
// on top of everything it overlaps, so the picture is the same as if each were drawn in turn.
#pragma once

#include "engine/draw/draw_list.h"

#include <optional>
#include <unordered_map>

namespace bristlow {

class Batcher {
public:
    /// What one mesh put into the list: where on the canvas, and a summary of how it looks there.
    struct Mark {
        Rect bounds;
        /// The same for two meshes that differ by less than the rasteriser can see.
        std::uint64_t fingerprint = 0;
    };

    /// Adds a value to a fingerprint.
    static void mixInto(std::uint64_t& hash, std::uint64_t value);

    /// Starts a list for a picture of this density.
    void clear(float pixelsPerUnit = 1);
    Mark paint(const Mesh& mesh, const Transform& transform, float opacity);
    Mark pushClip(const Mesh& shape, const Transform& transform);
    void popClip();
    bool isClipping() const { return !clips_.empty(); }
    /// Valid until the next `clear`.
    DrawList& finish();

private:
    struct Item {
        Rect bounds;
        std::size_t batch = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// A clip's shape paints nothing, so nothing need keep its order with it.
        bool isShape = false;
    };

    /// Where the meshes of one clip level may go: its batches from `firstBatch` on, in order with the items from
    /// `firstItem` on.
    struct Window {
        std::size_t firstItem = 0;
        std::size_t firstBatch = 0;
        int level = 0;
    };

    /// Neighbouring clips share their steps while what each holds stays clear of the others' shapes.
    struct Clip {
        std::vector<Item> shapes;
        std::size_t pushBatch = 0;
        std::size_t popBatch = 0;
        std::size_t firstContent = 0;
        std::size_t endOfContent = 0;
        Window outside;
        Window inside;
    };

    /// A graphic's mesh as it went into the list last time, to be copied while nothing about it changes.
    struct Converted {
        std::uint64_t version = 0;
        Transform transform;
        float opacity = 0;
        Rect bounds;
        std::uint64_t fingerprint = 0;
        std::vector<DrawList::Vertex> vertices;
        std::uint64_t lastUsed = 0;
        float pixelsPerUnit = 0;
    };

    std::uint64_t fingerprintOf(std::span<const DrawList::Vertex> vertices, std::span<const std::uint32_t> indices,
                                const Bitmap* texture) const;
    std::pair<Item, std::uint64_t> addGeometry(const Mesh& mesh, const Transform& transform, float opacity);
    std::size_t batchFor(const Rect& bounds, const std::shared_ptr<const Bitmap>& texture);
    std::optional<std::size_t> insertBatchBeforeClosed(std::size_t lowest);
    void assignTexture(DrawList::Batch& batch, const Mesh& mesh);
    std::size_t addClipStep(const std::vector<Item>& shapes, DrawList::Batch::Use use);
    void openClip(const Item& shape);
    bool canReopen(const Rect& shape) const;
    void reopen(Item shape);
    void splitIfReaching(const Rect& bounds);
    void splitClip();
    void place(const Item& item);

    DrawList list_;
    /// Of each batch: the clip level whose meshes it holds, or none for a clip's step.
    std::vector<int> levels_;
    /// In the order they came; `finish` sorts them into the list by batch.
    std::vector<std::uint32_t> indices_;
    std::vector<Item> items_;
    std::vector<Clip> clips_;
    /// The clip last closed, while its pop is the last batch and it could still take a neighbour in.
    std::optional<Clip> closed_;
    Window window_;
    int lastLevel_ = 0;
    std::unordered_map<const Mesh*, Converted> converted_;
    std::uint64_t paintings_ = 0;
    float pixelsPerUnit_ = 1;
};

} // namespace bristlow
