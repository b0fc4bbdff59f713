// Reveals a graph: first its axes, then its ruling, then its lines from left to right.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace bristlow {

class GraphAnimation : public Component {
public:
    /// Clips the lines, which are its children.
    Handle<Node> graphParentMaskRectTransform;
    std::vector<Handle<Node>> graphRenderersRectTransforms;
    Handle<Node> xAxisRectTransform;
    Handle<Node> yAxisRectTransform;
    Handle<Node> yAxisMarkersContainerParent;
    Handle<Node> yAxisHorizontalMarkingLinesRectTransform;

    /// Hides the whole graph.
    void initializeGraphAnimation() const;
    Sequence runGraphAppearAnimation() const;

private:
    void onCreate() override { initializeGraphAnimation(); }
};

} // namespace bristlow
