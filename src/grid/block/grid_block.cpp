#include "grid/block/grid_block.h"

#include "engine/scene/templates.h"
#include "engine/tween/node_tweens.h"
#include "foundation/resources/prefab_paths.h"
#include "foundation/settings/settings.h"
#include "grid/block/color_blind_symbols.h"
#include "grid/contents/box_contents.h"
#include "grid/primitives/ui_rounded_rect.h"
#include "kit/palette.h"

namespace bristlow {
namespace {

constexpr Anchors SYMBOL_STRIP{0.09f, 0.78f, 0.91f, 0.93f};
constexpr Anchors CONTENT_BELOW_SYMBOL{0.1f, 0.02f, 0.9f, 0.78f};
/// Words are short of width, not of height.
constexpr Anchors WORDS_BELOW_SYMBOL{0, 0.02f, 1, 0.78f};
constexpr float SYMBOL_ASPECT_RATIO = 3;
constexpr float CORNER_RADIUS = 0.14f;
constexpr int CORNER_SEGMENTS = 8;
constexpr Vec2 SHADOW_SHIFT{0, -0.045f};
constexpr Color SHADOW_COLOR = palette::INK.withAlpha(0.16f);

UIRoundedRect& addTile(Node& node, Color color)
{
    auto& tile = node.add<UIRoundedRect>(color);
    tile.setCommonPercentageHeightRadius(CORNER_RADIUS);
    tile.setCommonPerformanceNumSegments(CORNER_SEGMENTS);
    return tile;
}

} // namespace

void GridBlock::setGridNumberDetails(GridBlockInfo details)
{
    gridNumberDetails_ = std::move(details);
    setUIProperties();
}

void GridBlock::toggleForceColorBlindMode(bool useColorBlindMode)
{
    useColorBlindMode_ = useColorBlindMode;
    setUIProperties();
}

void GridBlock::setUIProperties()
{
    if (gridNumberDetails_) {
        const GridStyle& style = gridNumberDetails_->gridStyle;
        showColorBlindSymbol(style);
        contentContainer->destroyChildren();
        if (content())
            content()->addGridBlockContentUIElements(*contentContainer, style);
        if (textBackground)
            textBackground->setColor(style.backgroundColor);
    }
    worldCoordinates_ = node().screenRect();
}

void GridBlock::showColorBlindSymbol(const GridStyle& style)
{
    const bool shown = useColorBlindMode_ && Settings::isColorBlindMode() && !style.colorBlindSymbol().empty();
    colorblindModeSymbolContainerParent->destroyChildren();
    colorblindModeContainer->setActive(shown);
    const bool showsWords = dynamic_cast<TextBasedNumberLetterBoxGridBlockContentInfo*>(content()) != nullptr;
    const Anchors belowSymbol = showsWords ? WORDS_BELOW_SYMBOL : CONTENT_BELOW_SYMBOL;
    contentContainer->setAnchors(shown ? belowSymbol : Anchors{});
    if (!shown)
        return;

    const Node& symbol = instantiate(style.colorBlindSymbol(), *colorblindModeSymbolContainerParent);
    for (Graphic* graphic : symbol.findComponents<Graphic>(Search::INCLUDE_INACTIVE))
        graphic->setColor(style.textColor);
}

void GridBlock::onAppearOnStage()
{
    if (content())
        content()->onGridBlockAppearOnStage();
}

void GridBlock::onDestroy()
{
    if (content())
        content()->onGridBlockDestroyed();
}

BaseGridBlockContentInfo* GridBlock::content() const
{
    return gridNumberDetails_ ? gridNumberDetails_->gridBlockContentInfo.get() : nullptr;
}

void GridBlock::fadeTo(float opacity, float duration)
{
    fade_.kill();
    if (duration > 0)
        fade_ = tweenOpacity(node(), opacity, duration).unscaled();
    else
        node().setOpacity(opacity);
}

Node& buildGridBlock(Node& parent)
{
    Node& root = parent.addChild("GridBlock");
    auto& block = root.add<GridBlock>();
    addTile(root.addChild("Shadow", Anchors{}.shifted(SHADOW_SHIFT)), SHADOW_COLOR);
    block.textBackground = addTile(root.addChild("Background"), palette::BLUE);
    block.contentContainer = root.addChild("Content");

    Node& strip = root.addChild("ColorBlindStrip", SYMBOL_STRIP);
    strip.setActive(false);
    block.colorblindModeContainer = strip;
    block.colorblindModeSymbolContainerParent =
        strip.addChild("ColorBlindSymbol").setPivot({0, 1}).setAspectRatio(SYMBOL_ASPECT_RATIO);
    return root;
}

GridBlock& addGridBlock(Node& parent, GridBlockInfo details, const Anchors& anchors)
{
    GridBlock& block = *instantiate(buildGridBlock, parent).setAnchors(anchors).get<GridBlock>();
    block.setGridNumberDetails(std::move(details));
    return block;
}

void registerGridBlockTemplates()
{
    registerTemplate(PrefabPaths::GRID_BLOCK_PREFAB_PATH, buildGridBlock);
    registerColorBlindSymbolTemplates();
}

} // namespace bristlow
