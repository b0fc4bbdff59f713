// A Cairo context that draws straight into a bitmap.
#pragma once

#include "engine/draw/mesh.h"
#include "platform/c_handle.h"

#include <cairo.h>

namespace bristlow {

/// Sizes the bitmap and clears it. Its pixels are final once the context is gone.
inline CHandle<cairo_t, cairo_destroy> drawInto(Bitmap& bitmap, int width, int height)
{
    bitmap = {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    const CHandle<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    return CHandle<cairo_t, cairo_destroy>(cairo_create(surface.get()));
}

} // namespace bristlow
