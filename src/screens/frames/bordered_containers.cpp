/*
 * Builds rounded and double frames whose strokes are equally thick along both axes. The build
 * functions create the pieces and fill the handles; the components place them in onStart(), when
 * the node's size is read. Anchors are fractions of the node, with y rising from the bottom.
 */
#include "screens/frames/bordered_containers.h"

#include "grid/primitives/borders.h"
#include "grid/primitives/ui_circle.h"
#include "kit/kit.h"

namespace bristlow {
namespace {

constexpr float DOUBLE_FRAME_THICKNESS = 0.0125f;
constexpr int QUARTER_TURN = 90;
constexpr int CURVE_SEGMENTS = 12;

/// A length given as a fraction of the node's width, as fractions of its width and of its height.
Vec2 onBothAxes(const Node& node, float fractionOfWidth)
{
    const Vec2 size = node.size();
    // At 640 x 520, 0.05 is 32 units, or about 0.062 of the height. A node with no height gets 0
    // in place of a division by zero.
    return {fractionOfWidth, size.y > 0 ? fractionOfWidth * size.x / size.y : 0};
}

} // namespace

void LevelContainerBorderScript::onStart()
{
    const Vec2 stroke = onBothAxes(node(), percentageBorderWidth);
    const Vec2 radius = onBothAxes(node(), curveRadiusPercentage);
    // The straight pieces stop one radius short of the corners, and each upright side is two
    // pieces that meet halfway.
    leftBottomBorder->setAnchors({0, radius.y, stroke.x, 0.5});
    rightBottomBorder->setAnchors({1 - stroke.x, radius.y, 1, 0.5});
    leftTopBorder->setAnchors({0, 0.5, stroke.x, 1 - radius.y});
    rightTopBorder->setAnchors({1 - stroke.x, 0.5, 1, 1 - radius.y});
    bottomBorder->setAnchors({radius.x, 0, 1 - radius.x, stroke.y});
    topBorder->setAnchors({radius.x, 1 - stroke.y, 1 - radius.x, 1});

    const auto placeCurve = [&](UICircle2& curve, Vec2 corner) {
        // An arc is a quarter of a circle, so its box is two radii wide. For corner {1, 1} and a
        // radius of {0.05, 0.1}, the box ends at {0.1, 0.2} and shifts by {0.9, 0.8} to touch the
        // far corner.
        const Anchors lowerLeft{{0, 0}, radius * 2};
        curve.node().setAnchors(lowerLeft.shifted(corner * (Vec2{1, 1} - lowerLeft.max)));
        curve.setFixedBorderStrokeWidthCommon(percentageBorderWidth * node().size().x);
    };
    placeCurve(*leftTopCurve, {0, 1});
    placeCurve(*rightTopCurve, {1, 1});
    placeCurve(*leftBottomCurve, {0, 0});
    placeCurve(*rightBottomCurve, {1, 0});
}

void BorderContainerScript::calculateDimensions() const
{
    const auto place = [this](const Handle<BorderDrawScript>& border, Vec2 inset) {
        if (!border)
            return;
        border->node().setAnchors({inset, Vec2{1, 1} - inset}).setPosition({});
        border->setBorderStrokeWidth(node().size().x * DOUBLE_FRAME_THICKNESS);
    };
    place(outerBorder, {});
    // The inset is the stroke's own thickness: on a 400 x 200 node both are 5 units, or 0.0125
    // across and 0.025 up.
    place(innerBorder, onBothAxes(node(), DOUBLE_FRAME_THICKNESS));
}

LevelContainerBorderScript& buildRoundedFrame(Node& parent, const Anchors& anchors, Color color)
{
    Node& root = parent.addChild("Rounded Frame", anchors);
    auto& frame = root.add<LevelContainerBorderScript>();
    for (Handle<Node>* side : {&frame.leftTopBorder, &frame.leftBottomBorder, &frame.rightTopBorder,
                               &frame.rightBottomBorder, &frame.bottomBorder, &frame.topBorder})
        *side = kit::panel(root, {0, 0, 0, 0}, color).node();

    // The corners are listed in the order of the turn, each starting where the last ended: 0, 90,
    // 180, 270. Another order would give a corner the wrong quarter.
    int angle = 0;
    for (Handle<UICircle2>* corner :
         {&frame.leftBottomCurve, &frame.rightBottomCurve, &frame.rightTopCurve, &frame.leftTopCurve}) {
        auto& curve = root.addChild("Curve").add<UICircle2>(color);
        curve.setFill(false);
        curve.setSegments(CURVE_SEGMENTS);
        curve.setStartAngle(angle);
        angle += QUARTER_TURN;
        curve.setEndAngle(angle);
        *corner = curve;
    }
    return frame;
}

BorderContainerScript& buildDoubleFrame(Node& parent, const Anchors& anchors, Color outer, Color inner)
{
    Node& root = parent.addChild("Double Frame", anchors);
    auto& frame = root.add<BorderContainerScript>();
    frame.outerBorder = root.addChild("Outer Border").add<BorderDrawScript>(outer);
    frame.innerBorder = root.addChild("Inner Border").add<BorderDrawScript>(inner);
    return frame;
}

} // namespace bristlow
