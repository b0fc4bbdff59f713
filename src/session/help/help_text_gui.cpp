/*
 * Builds a help bubble with its pointer and makes the two bob together under one looping sequence.
 * The component owns that sequence, and both start and hide go through hideHelpText(), so a new
 * run begins from rest and leaves no older loop pulling at the same nodes.
 */
#include "session/help/help_text_gui.h"

#include "engine/tween/node_tweens.h"
#include "grid/primitives/ui_triangle.h"
#include "kit/kit.h"

namespace bristlow {

Sequence HelpTextGUI::runHelpTextMovementDownUpDownSequence(float movementY, float duration)
{
    hideHelpText();
    helpTextMovementSequence_ = makeSequence(*this);
    for (const auto& piece : {helpTextContainerRectTransform, helpTextPointerTransform}) {
        piece->setActive(true);
        // Both pieces go in at the same times, so they move as one. With movementY 10 and duration
        // 0.5 they reach -10 at 0.5 and are back at zero at 1, which lets the loop restart without
        // a jump.
        helpTextMovementSequence_.insert(0, tweenPosition(*piece, {0, -movementY}, duration))
            .insert(duration, tweenPosition(*piece, {}, duration));
    }
    return helpTextMovementSequence_.loops(FOREVER);
}

Sequence HelpTextGUI::runHelpTextMovementUpDownUpSequence(float movementY, float duration)
{
    return runHelpTextMovementDownUpDownSequence(-movementY, duration);
}

void HelpTextGUI::hideHelpText()
{
    helpTextMovementSequence_.kill();
    for (const auto& piece : {helpTextContainerRectTransform, helpTextPointerTransform})
        piece->setPosition({}).setActive(false);
}

HelpTextGUI& buildHelpText(Node& target, const std::string& textKey, float pointerAt)
{
    constexpr Vec2 POINTER{22, 12};
    constexpr Vec2 BUBBLE{220, 40};
    Node& root = target.addChild("Help text", {0.5, 0, 0.5, 0});
    Node& pointer = root.addChild("Pointer").setOffsets({-POINTER.x / 2, -POINTER.y - 1}, {POINTER.x / 2, 0});
    pointer.add<UITriangle>(palette::INK);
    // Puts the pointer at the wanted fraction of the bubble: pointerAt 0.25 gives x from -55 to
    // 165 around the pointer at 0. The bubble's top is at -12 and the pointer reaches -13, so they
    // overlap by one unit.
    const Vec2 corner{-BUBBLE.x * pointerAt, -POINTER.y - BUBBLE.y};
    Node& bubble = kit::panel(root, {}, palette::INK, 12).node().setOffsets(corner, corner + BUBBLE);
    kit::label(bubble, {.anchors = {0.04, 0, 0.96, 1}, .key = textKey, .size = 22, .color = palette::WHITE});

    auto& help = root.add<HelpTextGUI>();
    help.helpTextPointerTransform = pointer;
    help.helpTextContainerRectTransform = bubble;
    return help;
}

} // namespace bristlow
