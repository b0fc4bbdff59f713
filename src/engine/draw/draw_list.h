// One frame as a single mesh in canvas units, cut into as few batches as its textures and clips allow.
#pragma once

#include "engine/draw/damage.h"
#include "engine/draw/mesh.h"

#include <array>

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

    struct Batch {
        /// The triangles are painted, or they narrow or widen again the area that is painted in.
        enum class Use { PAINT, PUSH_CLIP, POP_CLIP };
        Use use = Use::PAINT;
        /// Filled from the front; none for flat colour.
        std::array<std::shared_ptr<const Bitmap>, TEXTURES_PER_BATCH> textures;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// On the canvas, around all that the batch's triangles cover.
        Rect bounds{CANVAS_SIZE, {}};
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    /// What differs from the list painted before, by the same painter.
    Damage damage;
};

} // namespace bristlow
