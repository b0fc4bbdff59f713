/*
 * Searches the tree once, inactive nodes included, then has each component found drop its
 * instance.
 */
#include "foundation/util/destroy_static_instance.h"

#include "engine/scene/node.h"

namespace bristlow {

void destroyStaticInstances(const Node& root)
{
    for (auto* component : root.findComponents<IDestroyStaticInstance>(Search::INCLUDE_INACTIVE))
        component->DestroyStaticInstance();
}

} // namespace bristlow
