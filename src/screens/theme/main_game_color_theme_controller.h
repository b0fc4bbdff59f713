// Paints the game scene's frame in the colours of the world, or of the grid on show.
#pragma once

#include "engine/draw/graphic.h"
#include "engine/tween/tween.h"
#include "foundation/util/destroy_static_instance.h"

namespace bristlow {

class GridStyleInfo;

class MainGameColorThemeController : public Component, public IDestroyStaticInstance {
public:
    using Graphics = std::vector<Handle<Graphic>>;

    static inline Handle<MainGameColorThemeController> currentColorThemeController;

    // A style's primary colour is that of its blocks, its secondary colour that of their text.
    Graphics firstStylePrimaryColorGraphics;
    Graphics firstStyleSecondaryColorGraphics;
    Graphics secondStylePrimaryColorGraphics;
    Graphics secondStyleSecondaryColorGraphics;
    Graphics timerColorGraphics;
    Graphics fadedRuleDisplayBackgroundGraphics;

    void setColorThemeWithStyles(const GridStyleInfo& styleInfo);
    Sequence setColorThemeWithStyles(const GridStyleInfo& styleInfo, float animationDuration);
    /// Only the registered instance lets go, and it paints nothing from then on.
    void DestroyStaticInstance() override;

private:
    void onCreate() override;
    void paint(const GridStyleInfo& styleInfo, const std::function<void(Graphic&, Color)>& brush) const;
};

} // namespace bristlow
