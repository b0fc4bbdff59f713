/*
 * Paints groups of graphics in the colours of a grid style, either at once or by tweens. Both ways
 * hand paint() a brush, so the pairing of group and colour is written down once. A static handle
 * names the controller in charge; a new one takes it over on creation, after the old one has let
 * go.
 */
#include "screens/theme/main_game_color_theme_controller.h"

#include "engine/tween/node_tweens.h"
#include "grid/model/grid_style_info.h"

namespace bristlow {

void MainGameColorThemeController::onCreate()
{
    // The scene this replaces may still be sliding out, and must not be painted with the new one's colours.
    if (currentColorThemeController)
        currentColorThemeController->DestroyStaticInstance();
    // Set last, because the old controller's DestroyStaticInstance() clears this handle.
    currentColorThemeController = this;
}

void MainGameColorThemeController::setColorThemeWithStyles(const GridStyleInfo& styleInfo)
{
    paint(styleInfo, &Graphic::setColor);
}

Sequence MainGameColorThemeController::setColorThemeWithStyles(const GridStyleInfo& styleInfo, float animationDuration)
{
    const Sequence sequence = makeSequence(*this);
    // Joined tweens run side by side, so the whole frame reaches its new colours together after
    // animationDuration.
    paint(styleInfo, [&](Graphic& graphic, Color color) {
        sequence.join(tweenColor(graphic, color, animationDuration).ease(Ease::Linear));
    });
    return sequence;
}

void MainGameColorThemeController::DestroyStaticInstance()
{
    // A controller that has already been replaced stops here, or it would clear its successor's
    // handle.
    if (currentColorThemeController != this)
        return;
    for (Graphics* graphics :
         {&firstStylePrimaryColorGraphics, &firstStyleSecondaryColorGraphics, &secondStylePrimaryColorGraphics,
          &secondStyleSecondaryColorGraphics, &timerColorGraphics, &fadedRuleDisplayBackgroundGraphics})
        graphics->clear();
    currentColorThemeController = nullptr;
}

void MainGameColorThemeController::paint(const GridStyleInfo& styleInfo,
                                         const std::function<void(Graphic&, Color)>& brush) const
{
    // Empty handles are passed over, so a brush can take a plain reference.
    const auto paintAll = [&](const Graphics& graphics, Color color) {
        for (const Handle<Graphic>& graphic : graphics)
            if (graphic)
                brush(*graphic, color);
    };
    paintAll(firstStylePrimaryColorGraphics, styleInfo.primaryStyle().backgroundColor);
    paintAll(firstStyleSecondaryColorGraphics, styleInfo.primaryStyle().textColor);
    paintAll(secondStylePrimaryColorGraphics, styleInfo.secondaryStyle().backgroundColor);
    paintAll(secondStyleSecondaryColorGraphics, styleInfo.secondaryStyle().textColor);
    paintAll(timerColorGraphics, styleInfo.timerTextGridStyle().backgroundColor);
    paintAll(fadedRuleDisplayBackgroundGraphics, styleInfo.fadedRuleDisplayBackgroundColor);
}

} // namespace bristlow
