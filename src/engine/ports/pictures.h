// Reads vector images and writes bitmaps.
#pragma once

#include "engine/draw/mesh.h"

#include <filesystem>
#include <optional>

namespace bristlow {

class Pictures {
public:
    virtual ~Pictures() = default;

    /// The SVG's own width and height; nothing when it cannot be read.
    virtual std::optional<Vec2> sizeOf(const std::filesystem::path& svg) = 0;
    /// Stretched to this many pixels.
    virtual Bitmap rasterize(const std::filesystem::path& svg, int width, int height) = 0;
    /// JPEG for ".jpg" and ".jpeg", otherwise PNG. Throws std::runtime_error with the reason.
    virtual void save(const Bitmap& bitmap, const std::filesystem::path& file) = 0;
};

} // namespace bristlow
