// Frames whose thickness follows their container's width. Each measures its node once, when it starts.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace bristlow {

class BorderDrawScript;
class UICircle2;

/// A rounded frame of six straight pieces and four arcs.
class LevelContainerBorderScript : public Component {
public:
    Handle<Node> leftTopBorder;
    Handle<Node> leftBottomBorder;
    Handle<Node> rightTopBorder;
    Handle<Node> rightBottomBorder;
    Handle<Node> bottomBorder;
    Handle<Node> topBorder;
    Handle<UICircle2> leftTopCurve;
    Handle<UICircle2> rightTopCurve;
    Handle<UICircle2> leftBottomCurve;
    Handle<UICircle2> rightBottomCurve;
    // Fractions of the container's width.
    float percentageBorderWidth = 0.01f;
    float curveRadiusPercentage = 0.05f;

private:
    void onStart() override;
};

/// Two square frames, one right inside the other. Either may be left out.
class BorderContainerScript : public Component {
public:
    Handle<BorderDrawScript> outerBorder;
    Handle<BorderDrawScript> innerBorder;

    void calculateDimensions() const;

private:
    void onStart() override { calculateDimensions(); }
};

LevelContainerBorderScript& buildRoundedFrame(Node& parent, const Anchors& anchors, Color color);
BorderContainerScript& buildDoubleFrame(Node& parent, const Anchors& anchors, Color outer, Color inner);

} // namespace bristlow
