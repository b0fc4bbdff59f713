#include "grid/block/grid_block.h"

#include "engine/scene/templates.h"
#include "engine/tween/node_tweens.h"
#include "foundation/resources/prefab_paths.h"
#include "foundation/settings/settings.h"
#include "grid/block/color_blind_symbols.h"
#include "grid/primitives/ui_rounded_rect.h"
#include "kit/palette.h"

namespace bristlow {
namespace {

constexpr float CORNER_RADIUS = 0.14f;
/// The parent of the content container: all of the block but a rim, so that no content runs into a rounded corner.
constexpr Anchors BLOCK_CONTENT_AREA{0.07f, 0.07f, 0.93f, 0.93f};
// The colour-blind symbol sits on a tab in the top left corner, which takes up the block's own corner. So it reads
// as a marking of the block and never as one more shape among its content. Sizes are fractions of the block's height.
constexpr float TAB_HEIGHT = 0.25f;
constexpr float TAB_WIDTH = 0.54f;
constexpr Anchors TAB_STRIP{0, 1 - TAB_HEIGHT, 1, 1};
/// A veil of the text colour: it tells the tab apart from the background, yet keeps the symbol in contrast.
constexpr float TAB_OPACITY = 0.24f;
/// Of the tab's height.
constexpr float TAB_INNER_RADIUS = 0.4f;
constexpr float TAB_SQUARE_RADIUS = 0.001f;
constexpr Anchors SYMBOL_ON_TAB{0.13f, 0.2f, 0.87f, 0.8f};
constexpr float SYMBOL_ASPECT_RATIO = 3;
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

/// Its outer corner follows the block's, its inner one is rounded like a tab's.
UIRoundedRect& addSymbolTab(Node& node)
{
    auto& tab = node.add<UIRoundedRect>();
    tab.setCommonPercentageHeightRadius(TAB_SQUARE_RADIUS);
    tab.setCommonPerformanceNumSegments(CORNER_SEGMENTS);
    tab.setCorner(Corner::LEFT_TOP, {.percentageHeightRadius = CORNER_RADIUS / TAB_HEIGHT});
    tab.setCorner(Corner::RIGHT_BOTTOM, {.percentageHeightRadius = TAB_INNER_RADIUS});
    return tab;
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
        const bool symbolShown = showColorBlindSymbol(style);
        // A content may have stretched the area for its predecessor.
        if (contentArea)
            contentArea->setAnchors(BLOCK_CONTENT_AREA);
        if (contentContainer) {
            contentContainer->destroyChildren();
            if (content())
                content()->addGridBlockContentUIElements(*contentContainer, style);
            placeContent(symbolShown);
        }
        if (textBackground)
            textBackground->setColor(style.backgroundColor);
    }
    worldCoordinates_ = node().screenRect();
}

bool GridBlock::showColorBlindSymbol(const GridStyle& style)
{
    // A template may leave out any of these parts; the block then goes without what that part shows.
    const bool shown = useColorBlindMode_ && Settings::isColorBlindMode() && !style.colorBlindSymbol().empty() &&
                       colorblindModeSymbolContainerParent;
    if (colorblindModeSymbolContainerParent)
        colorblindModeSymbolContainerParent->destroyChildren();
    if (colorblindModeContainer)
        colorblindModeContainer->setActive(shown);
    if (!shown)
        return false;

    const Node& symbol = instantiate(style.colorBlindSymbol(), *colorblindModeSymbolContainerParent);
    for (Graphic* graphic : symbol.findComponents<Graphic>(Search::INCLUDE_INACTIVE))
        graphic->setColor(style.textColor);
    if (auto* tab = colorblindModeSymbolContainerParent->parent()->get<UIRoundedRect>())
        tab->setColor(style.textColor.withAlpha(TAB_OPACITY));
    return true;
}

void GridBlock::placeContent(bool belowSymbol)
{
    Anchors whole;
    if (belowSymbol) {
        // Measured in the area as the content left it, so that a stretched area still stops at the tab.
        const Anchors area = contentArea ? contentArea->anchors() : Anchors{};
        whole.max.y = (1 - TAB_HEIGHT - area.min.y) / (area.max.y - area.min.y);
    }
    contentContainer->setAnchors(whole);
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
    block.contentArea = root.addChild("ContentArea", BLOCK_CONTENT_AREA);
    block.contentContainer = block.contentArea->addChild("Content");

    Node& strip = root.addChild("ColorBlindStrip", TAB_STRIP);
    strip.setActive(false);
    block.colorblindModeContainer = strip;
    Node& tab = strip.addChild("ColorBlindTab").setPivot({0, 1}).setAspectRatio(TAB_WIDTH / TAB_HEIGHT);
    addSymbolTab(tab);
    block.colorblindModeSymbolContainerParent =
        tab.addChild("ColorBlindSymbol", SYMBOL_ON_TAB).setPivot({0.5f, 0.5f}).setAspectRatio(SYMBOL_ASPECT_RATIO);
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
