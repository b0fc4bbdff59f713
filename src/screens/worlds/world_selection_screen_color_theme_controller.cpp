/*
 * Turns a world's style into a set of colours and lays each on its own list of graphics, at once
 * or over time. Both overloads of setColorThemeWithStyles hand a paint function to forEachList, so
 * the pairing of colours and lists stands in one place. Other code reaches the controller through
 * a static handle that is set on creation.
 */
#include "screens/worlds/world_selection_screen_color_theme_controller.h"

#include "engine/tween/node_tweens.h"
#include "foundation/util/util.h"

namespace bristlow {

WorldSelectionScreenColorThemeController::Colors
WorldSelectionScreenColorThemeController::Colors::of(const GridStyleInfo& styleInfo)
{
    // The hex codes are converted here, so everything further on deals in Color alone.
    return {styleInfo.primaryStyle(), styleInfo.secondaryStyle(),
            Util::hexToColor(styleInfo.ruleDisplayHighlightTextColorHexCode),
            Util::hexToColor(styleInfo.ruleDisplayNormalTextColorHexCode), styleInfo.fadedRuleDisplayBackgroundColor};
}

void WorldSelectionScreenColorThemeController::setColorThemeWithStyles(const Colors& colors) const
{
    forEachList(colors, changeColor);
}

Sequence WorldSelectionScreenColorThemeController::setColorThemeWithStyles(const Colors& colors,
                                                                           float animationDuration) const
{
    const Sequence sequence = makeSequence(*this);
    forEachList(colors, [&](const Graphics& graphics, Color color) {
        // Joined, so all lists change during the same span. The captured references last long
        // enough because forEachList calls the function before it returns.
        sequence.join(changeColorOverTime(graphics, color, animationDuration));
    });
    return sequence;
}

void WorldSelectionScreenColorThemeController::forEachList(const Colors& colors, const Paint& paint) const
{
    if (colors.style1) {
        paint(firstStylePrimaryColorGraphics, colors.style1->backgroundColor);
        paint(firstStyleSecondaryColorGraphics, colors.style1->textColor);
    }
    if (colors.style2) {
        paint(secondStylePrimaryColorGraphics, colors.style2->backgroundColor);
        paint(secondStyleSecondaryColorGraphics, colors.style2->textColor);
    }
    paint(ruleTextHighlightColorGraphics, colors.ruleTextHighlightColor);
    paint(ruleTextNormalColorGraphics, colors.ruleTextNormalColor);
    paint(fadedRuleDisplayBackgroundGraphics, colors.fadedRuleDisplayBackgroundGraphicsColor);
}

void WorldSelectionScreenColorThemeController::changeColor(const Graphics& graphics, Color color)
{
    for (const Handle<Graphic>& graphic : graphics)
        graphic->setColor(color);
}

Sequence WorldSelectionScreenColorThemeController::changeColorOverTime(const Graphics& graphics, Color color,
                                                                       float animationDuration) const
{
    const Sequence sequence = makeSequence(*this);
    // Linear easing keeps graphics of different lists at the same share of their change. An empty
    // list gives an empty sequence, which can still be joined.
    for (const Handle<Graphic>& graphic : graphics)
        sequence.join(tweenColor(*graphic, color, animationDuration).ease(Ease::Linear));
    return sequence;
}

void WorldSelectionScreenColorThemeController::DestroyStaticInstance()
{
    // A newer controller may already have taken the handle, and the old one must not clear it on
    // its way out.
    if (currentColorThemeController == this)
        currentColorThemeController = nullptr;
}

} // namespace bristlow
