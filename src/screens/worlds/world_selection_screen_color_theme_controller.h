// Paints the world selection in the colours of the world on show.
#pragma once

#include "engine/draw/graphic.h"
#include "engine/tween/tween.h"
#include "foundation/util/destroy_static_instance.h"

namespace bristlow {

class GridStyleInfo;

class WorldSelectionScreenColorThemeController : public Component, public IDestroyStaticInstance {
public:
    using Graphics = std::vector<Handle<Graphic>>;

    static inline Handle<WorldSelectionScreenColorThemeController> currentColorThemeController;

    // A style's primary colour is that of its blocks, its secondary colour that of their text.
    Graphics firstStylePrimaryColorGraphics;
    Graphics firstStyleSecondaryColorGraphics;
    Graphics secondStylePrimaryColorGraphics;
    Graphics secondStyleSecondaryColorGraphics;
    Graphics ruleTextHighlightColorGraphics;
    Graphics ruleTextNormalColorGraphics;
    Graphics fadedRuleDisplayBackgroundGraphics;

    void setColorThemeWithStyles(const GridStyleInfo& styleInfo);
    Sequence setColorThemeWithStyles(const GridStyleInfo& styleInfo, float animationDuration);
    void DestroyStaticInstance() override;

    Sequence changeColorOverTime(const Graphics& graphics, Color color, float animationDuration) const;

private:
    void onCreate() override { currentColorThemeController = this; }
};

} // namespace bristlow
