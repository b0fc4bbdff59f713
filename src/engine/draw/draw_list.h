// One frame as a single mesh in canvas units, cut into as few batches as its textures and clips allow.
#pragma once

#include "engine/draw/damage.h"
#include "engine/draw/mesh.h"

#include <array>
#include <optional>

namespace bristlow {

struct DrawList {
    static constexpr std::size_t TEXTURES_PER_BATCH = 4;

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied red, green, blue and alpha.
        std::array<std::uint8_t, 4> color{};
        /// Which of its batch's textures.
        std::uint32_t texture = 0;
    };

    /// Triangles that lie together: a mesh, or a run of a large one's, so that a small area need not take them all.
    struct Piece {
        /// How far a display may round a canvas area out to whole pixels, on each side.
        static constexpr float MOST_ROUNDING_PIXELS = 2;

        /// On the canvas, around all that the triangles cover.
        Rect bounds{CANVAS_SIZE, {}};
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// Of a graphic that changed in several of the last lists, or of one painted after such a piece and
        /// overlapping it. The rest stand still, and a display may keep their picture beneath these.
        bool live = false;
        /// A piece painted after live ones is live only where it meets them, widened by a display's rounding: it
        /// stands still elsewhere. Unset, all of a live piece is live.
        std::optional<Rect> liveOnlyWithin;
    };

    struct Batch {
        /// The triangles are painted, or they narrow or widen again the area that is painted in.
        enum class Use { PAINT, PUSH_CLIP, POP_CLIP };
        Use use = Use::PAINT;
        /// Filled from the front; none for flat colour.
        std::array<std::shared_ptr<const Bitmap>, TEXTURES_PER_BATCH> textures;
        /// In `pieces`, drawn in their order.
        std::uint32_t firstPiece = 0;
        std::uint32_t pieceCount = 0;
        /// On the canvas, around all that the batch's triangles cover.
        Rect bounds{CANVAS_SIZE, {}};
    };

    /// A run of batches that a sliding screen painted, with nothing else in them and no clip open around them. Its
    /// triangles are where it is drawn, `offset` from its own place, where it would rest.
    struct Layer {
        /// Names the screen, from one list to the next.
        std::uint64_t name = 0;
        std::uint32_t firstBatch = 0;
        std::uint32_t batchCount = 0;
        /// Canvas units, of whole pixels at the list's density.
        Vec2 offset;
        /// In its own place, what differs from the same screen's layer in the list before.
        Damage damage;
        /// Whether `damage` is instead what differs from all that the list before painted from this screen's ground on,
        /// where it painted it: so for a screen that starts to slide, which that list may have shown at rest.
        bool againstCanvas = false;

        std::uint32_t endBatch() const { return firstBatch + batchCount; }
    };

    /// A run of `vertices`.
    struct Span {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// The painter keeps these from one list to the next, so they hold more than the pieces use: what stood still
    /// keeps its place in them.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Piece> pieces;
    std::vector<Batch> batches;
    /// What differs from the list painted before, by the same painter.
    Damage damage;
    /// Where the pieces that are not live, drawn by themselves, differ from those of the list painted before.
    Damage stillDamage;
    /// In the order painted; none but while a screen slides.
    std::vector<Layer> layers;
    /// With layers, where what is painted before the first of them differs from that of the list before; or, where
    /// that list had none (`beneathAgainstCanvas`), from all that it painted. All of it after a forgetting.
    Damage beneathDamage;
    bool beneathAgainstCanvas = false;

    /// What one list changed in `vertices` since the one before it: these runs, or all if they were laid out anew.
    struct Change {
        std::uint64_t sequence = 0;
        bool relaid = true;
        std::vector<Span> vertices;
    };

    /// Names the painter whose lists these are, 0 for none; and this list among them.
    std::uint64_t source = 0;
    std::uint64_t sequence = 0;
    /// Of the source's last few lists, this one last, so that a display that skipped one can still catch up.
    std::vector<Change> changes;
};

} // namespace bristlow
