#include "screens/worlds/world_selection_screen_color_theme_controller.h"

#include "engine/tween/node_tweens.h"
#include "foundation/util/util.h"
#include "grid/model/grid_style_info.h"

namespace bristlow {

void WorldSelectionScreenColorThemeController::setColorThemeWithStyles(const GridStyleInfo& styleInfo)
{
    setColorThemeWithStyles(styleInfo, 0).complete();
}

Sequence WorldSelectionScreenColorThemeController::setColorThemeWithStyles(const GridStyleInfo& styleInfo,
                                                                           float animationDuration)
{
    const Sequence sequence = makeSequence(*this);
    const auto paint = [&](const Graphics& graphics, Color color) {
        sequence.join(changeColorOverTime(graphics, color, animationDuration));
    };
    paint(firstStylePrimaryColorGraphics, styleInfo.primaryStyle().backgroundColor);
    paint(firstStyleSecondaryColorGraphics, styleInfo.primaryStyle().textColor);
    paint(secondStylePrimaryColorGraphics, styleInfo.secondaryStyle().backgroundColor);
    paint(secondStyleSecondaryColorGraphics, styleInfo.secondaryStyle().textColor);
    paint(ruleTextHighlightColorGraphics, Util::hexToColor(styleInfo.ruleDisplayHighlightTextColorHexCode));
    paint(ruleTextNormalColorGraphics, Util::hexToColor(styleInfo.ruleDisplayNormalTextColorHexCode));
    paint(fadedRuleDisplayBackgroundGraphics, styleInfo.fadedRuleDisplayBackgroundColor);
    return sequence;
}

Sequence WorldSelectionScreenColorThemeController::changeColorOverTime(const Graphics& graphics, Color color,
                                                                       float animationDuration) const
{
    const Sequence sequence = makeSequence(*this);
    for (const Handle<Graphic>& graphic : graphics)
        sequence.join(tweenColor(*graphic, color, animationDuration).ease(Ease::Linear));
    return sequence;
}

void WorldSelectionScreenColorThemeController::DestroyStaticInstance()
{
    if (currentColorThemeController == this)
        currentColorThemeController = nullptr;
}

} // namespace bristlow
