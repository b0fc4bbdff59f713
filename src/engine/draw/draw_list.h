// One frame as a single mesh in canvas units, cut into as few batches as its textures and clips allow.
#pragma once

#include "engine/draw/mesh.h"

#include <array>

namespace bristlow {

struct DrawList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied red, green, blue and alpha.
        std::array<std::uint8_t, 4> color{};
    };

    struct Batch {
        /// The triangles are painted, or they narrow or widen again the area that is painted in.
        enum class Use { PAINT, PUSH_CLIP, POP_CLIP };
        Use use = Use::PAINT;
        /// Null for flat colour.
        std::shared_ptr<const Bitmap> texture;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace bristlow
