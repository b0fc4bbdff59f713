// Paints a mesh's coloured triangles into pixels on the CPU, as the display would, for a shape that is cheaper to
// show as a bitmap than to draw every frame.
#pragma once

#include "engine/draw/mesh.h"

namespace bristlow {

/// `area`, in the mesh's units, spread over `width` x `height` premultiplied pixels, top row first. Each pixel takes
/// the colour at its centre, blended over what is already there; a pixel on an edge that two triangles share is
/// covered by one of them only. The mesh's texture, if any, is ignored.
std::vector<std::uint32_t> rasterize(const Mesh& mesh, const Rect& area, int width, int height);

} // namespace bristlow
