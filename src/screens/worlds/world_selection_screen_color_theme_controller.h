// Paints the world selection in the colours of the world on show.
#pragma once

#include "engine/draw/graphic.h"
#include "engine/tween/tween.h"
#include "foundation/util/destroy_static_instance.h"
#include "grid/model/grid_style_info.h"

namespace bristlow {

class WorldSelectionScreenColorThemeController : public Component, public IDestroyStaticInstance {
public:
    using Graphics = std::vector<Handle<Graphic>>;

    struct Colors {
        static Colors of(const GridStyleInfo& styleInfo);

        // The graphics of a style that is left out keep their colours.
        std::optional<GridStyle> style1;
        std::optional<GridStyle> style2;
        Color ruleTextHighlightColor;
        Color ruleTextNormalColor;
        Color fadedRuleDisplayBackgroundGraphicsColor;
    };

    static inline Handle<WorldSelectionScreenColorThemeController> currentColorThemeController;

    // A style's primary colour is that of its blocks, its secondary colour that of their text.
    Graphics firstStylePrimaryColorGraphics;
    Graphics firstStyleSecondaryColorGraphics;
    Graphics secondStylePrimaryColorGraphics;
    Graphics secondStyleSecondaryColorGraphics;
    Graphics ruleTextHighlightColorGraphics;
    Graphics ruleTextNormalColorGraphics;
    Graphics fadedRuleDisplayBackgroundGraphics;

    void setColorThemeWithStyles(const Colors& colors) const;
    Sequence setColorThemeWithStyles(const Colors& colors, float animationDuration) const;
    void DestroyStaticInstance() override;

    static void changeColor(const Graphics& graphics, Color color);
    Sequence changeColorOverTime(const Graphics& graphics, Color color, float animationDuration) const;

private:
    using Paint = std::function<void(const Graphics&, Color)>;

    void onCreate() override { currentColorThemeController = this; }
    void forEachList(const Colors& colors, const Paint& paint) const;
};

} // namespace bristlow
