// How much of a pixel a mesh covers, as a rasteriser with one sample a pixel sees it.
#pragma once

#include "engine/draw/mesh.h"

namespace bristlow {

/// The alpha of a pixel centred here: every triangle over it, blended over the others. A point on an edge that two
/// triangles share counts once.
float alphaAt(const Mesh& mesh, Vec2 point);

} // namespace bristlow
