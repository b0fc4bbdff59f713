/*
 * Finds shapes under a container by interface, whatever their concrete type, and passes each the
 * cap; shapes already at or below it stay as they are.
 */
#include "foundation/performance/performance_improvement.h"

#include "engine/scene/node.h"

namespace bristlow::PerformanceImprovement {

void improveUICircle2(const Node& container, int segments)
{
    for (auto* circle : container.findComponents<ISegmentedCircle>())
        circle->capSegments(segments);
}

void improveRoundedRect(const Node& container, int segments)
{
    for (auto* rectangle : container.findComponents<ISegmentedCorners>())
        rectangle->capCornerSegments(segments);
}

} // namespace bristlow::PerformanceImprovement
