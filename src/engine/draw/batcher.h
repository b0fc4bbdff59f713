// Gathers a frame's meshes into few batches. A mesh joins the earliest batch that can take its texture and keeps it
// on top of everything it overlaps, so the picture is the same as if each were drawn in turn. What a mesh became in
// the list stays where it is from frame to frame until the mesh, or where it stands, changes.
#pragma once

#include "engine/draw/draw_list.h"

#include <optional>
#include <unordered_map>

namespace bristlow {

class Batcher {
public:
    /// What has been out of sight this many paintings is forgotten, checked as often: a screen shown again soon after
    /// keeps what was made of it.
    static constexpr std::uint64_t FORGET_AFTER_PAINTINGS = 300;

    /// What one mesh put into the list: where on the canvas, and a summary of how it looks there.
    struct Mark {
        Rect bounds;
        /// The same for two meshes that differ by less than the rasteriser can see.
        std::uint64_t fingerprint = 0;
    };

    Batcher();

    /// Adds a value to a fingerprint.
    static void mixInto(std::uint64_t& hash, std::uint64_t value);

    /// Starts a list for a picture of this density.
    void clear(float pixelsPerUnit = 1);
    Mark paint(const Mesh& mesh, const Transform& transform, float opacity);
    /// What the last `paint` added is live: all of it, or only within a part of the canvas.
    void markLastLive(const std::optional<Rect>& within);
    Mark pushClip(const Mesh& shape, const Transform& transform);
    void popClip();
    bool isClipping() const { return !clips_.empty(); }
    /// What is painted from here until `endLayer` goes into batches of its own, with transforms of where it rests,
    /// and is drawn moved by `offset`: its fingerprints are those of where it rests, so that they stay the same as it
    /// slides.
    void beginLayer(Vec2 offset);
    /// How many batches the layer took, from the first: none if it painted nothing.
    std::pair<std::uint32_t, std::uint32_t> endLayer();
    /// Valid until the next `clear`.
    DrawList& finish();

private:
    struct Item {
        Rect bounds;
        std::size_t batch = 0;
        /// In `pieces_`.
        std::uint32_t firstPiece = 0;
        std::uint32_t pieceCount = 0;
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

    /// Where something lies in one of the list's kept vectors, and how much it may grow there.
    struct Room {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        std::uint32_t size = 0;
    };

    /// A mesh as it went into the list last time, kept there while nothing about it changes.
    struct Converted {
        std::uint64_t version = 0;
        Transform transform;
        float opacity = 0;
        float pixelsPerUnit = 0;
        Rect bounds;
        std::uint64_t fingerprint = 0;
        /// Of the triangles, which change only with the version.
        std::uint64_t triangles = 0;
        std::uint64_t lastUsed = 0;
        Room vertices;
        Room indices;
        /// Which of its batch's textures its vertices name.
        std::uint32_t textureSlot = 0;
        /// What is added to where the transform puts it, and left out of the fingerprint.
        Vec2 layerOffset;
        bool inLayer = false;
        std::vector<DrawList::Piece> pieces;
        /// Around each piece in the mesh's own units, which change only with the version.
        std::vector<Rect> pieceBounds;
    };

    std::pair<Item, Converted*> addGeometry(const Mesh& mesh, const Transform& transform, float opacity);
    void convert(Converted& kept, const Mesh& mesh, const Transform& transform, float opacity);
    static void cutIntoPieces(Converted& kept, const Mesh& mesh, bool sameMesh);
    void makeRoom(Converted& kept, std::size_t vertices, std::size_t indices);
    /// Beyond this many, the list's vertices are laid out again.
    std::size_t verticesBeforeRelaying() const;
    std::size_t roomForVertices() const;
    std::size_t roomForIndices(std::size_t indices, std::size_t vertices) const;
    void forgetStale();
    void relay();
    std::size_t batchFor(const Rect& bounds, const std::shared_ptr<const Bitmap>& texture);
    std::optional<std::size_t> insertBatchBeforeClosed(std::size_t lowest);
    void assignTexture(DrawList::Batch& batch, const Mesh& mesh, Converted& kept);
    std::size_t addClipStep(const std::vector<Item>& shapes, DrawList::Batch::Use use);
    void openClip(const Item& shape);
    bool canReopen(const Rect& shape) const;
    void reopen(Item shape);
    void splitIfReaching(const Rect& bounds);
    void splitClip();
    void place(const Item& item);
    /// A new, empty batch at `at`; returns `at`.
    std::size_t openBatch(std::size_t at, DrawList::Batch::Use use, int level);
    void dropLastBatch();

    DrawList list_;
    /// Of each batch: the clip level whose meshes it holds, or none for a clip's step.
    std::vector<int> levels_;
    /// Of each batch, the bounds of the meshes in it. Those past the batches in use are spare, kept for their room.
    std::vector<std::vector<Rect>> meshBounds_;
    std::vector<Item> items_;
    std::vector<Clip> clips_;
    /// The clip last closed, while its pop is the last batch and it could still take a neighbour in.
    std::optional<Clip> closed_;
    Window window_;
    int lastLevel_ = 0;
    /// In the order they came; `finish` sorts them into the list by batch.
    std::vector<DrawList::Piece> pieces_;
    std::unordered_map<const Mesh*, Converted> converted_;
    /// For a mesh without a version, which is converted each time into a place of its own.
    Converted unkept_;
    /// Of the list's vertices, how many the kept meshes hold room for; the rest are waste.
    std::size_t keptVertices_ = 0;
    std::vector<DrawList::Span> changed_;
    Vec2 layerOffset_;
    bool inLayer_ = false;
    std::uint32_t layerStart_ = 0;
    bool relaid_ = true;
    std::uint64_t source_;
    std::uint64_t paintings_ = 0;
    float pixelsPerUnit_ = 1;
};

} // namespace bristlow
