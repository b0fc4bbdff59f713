/*
 * Checks a rotating sample of the painted graphics for stale meshes.
 */
#include "support/mesh_check.h"

#include "engine/core/log.h"

#include <typeinfo>

namespace bristlow {

void MeshCheck::check(const std::vector<Graphic*>& painted)
{
    // Zero for an empty painting, so the modulo below never divides by zero.
    const std::size_t count = std::min(GRAPHICS_PER_PAINTING, painted.size());
    for (std::size_t sample = 0; sample < count; ++sample) {
        Graphic& graphic = *painted[(next_ + sample) % painted.size()];
        if (!graphic.isMeshFresh())
            logErrorOnce(fmt::format("A {} on {} shows a stale mesh: one of its setters skips update()",
                                     typeid(graphic).name(), graphic.node().name()));
    }
    // With 20 painted, a start of 16 takes 16 to 19, then 0 to 3.
    next_ += count;
}

} // namespace bristlow
