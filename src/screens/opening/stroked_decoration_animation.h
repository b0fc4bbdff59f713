// The two striped ribbons behind Mr. Bristlow: they sweep in, then scroll for ever in opposite directions.
#pragma once

#include "engine/scene/node.h"
#include "screens/opening/looping_decoration.h"

namespace bristlow {

class StrokedDecorationAnimation : public LoopingDecoration {
public:
    // Each ribbon is two copies, end to end.
    Handle<Node> topBorder1;
    Handle<Node> topBorder2;
    Handle<Node> bottomBorder1;
    Handle<Node> bottomBorder2;

    void runStrokedDecoratorAnimation();
    Sequence runStartSequence(float duration) const { return scrollTo(0, duration); }
    /// Leaves a running loop alone.
    void runContinuousSequence(float duration);
    void prepareForHomeScreenReload() override;

private:
    /// Towards the places where the ribbons have travelled this many widths since they first filled the screen.
    Sequence scrollTo(float widths, float duration) const;
};

/// The ribbons wait off the screen, each beside its row.
StrokedDecorationAnimation& buildStrokedDecoration(Node& parent, const Anchors& topRow, const Anchors& bottomRow);

} // namespace bristlow
