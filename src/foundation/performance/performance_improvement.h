// Cheaper meshes for shapes that are drawn small or in great numbers.
#pragma once

namespace bristlow {

class Node;

/// A drawn circle. Lowers its segment count to `segments` where it is higher.
class ISegmentedCircle {
public:
    virtual ~ISegmentedCircle() = default;
    virtual void capSegments(int segments) = 0;
};

/// A drawn rounded rectangle. Lowers the segment count of each corner to `segments` where it is higher.
class ISegmentedCorners {
public:
    virtual ~ISegmentedCorners() = default;
    virtual void capCornerSegments(int segments) = 0;
};

/// Each reaches the active shapes on or below the container.
namespace PerformanceImprovement {
void improveUICircle2(const Node& container, int segments = 60);
void improveRoundedRect(const Node& container, int segments = 5);
} // namespace PerformanceImprovement

} // namespace bristlow
