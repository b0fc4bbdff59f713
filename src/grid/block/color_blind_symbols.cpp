/*
 * Builds five small shapes and registers each as a template under its prefab path. GridBlock
 * instantiates the one its style names and then paints the graphics in it with the style's text
 * colour, so colours set here do not last. Registration has to come before a block asks for a
 * symbol.
 */
#include "grid/block/color_blind_symbols.h"

#include "engine/draw/panel.h"
#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"
#include "grid/primitives/borders.h"
#include "grid/primitives/ui_triangle.h"

namespace bristlow {
namespace {

// A third of the width by the full height: in a slot 3 wide and 1 high that is 1 by 1.
constexpr Anchors MIDDLE_SQUARE{1 / 3.f, 0, 2 / 3.f, 1};

Node& buildTriangle(Node& parent)
{
    // 0.42 of a width of 3 makes the triangle 1.26 wide for a height of 1.
    return parent.addChild("Triangle", {0.29f, 0, 0.71f, 1}).add<UITriangle>().node();
}

Node& buildSquare(Node& parent)
{
    return parent.addChild("Square", MIDDLE_SQUARE).add<Panel>().node();
}

Node& buildRectangle(Node& parent)
{
    return parent.addChild("Rectangle", {0, 0.22f, 1, 0.78f}).add<Panel>().node();
}

Node& buildDashedLines(Node& parent)
{
    auto& dashes = parent.addChild("DashedLines").add<DrawStrokedBorder>();
    dashes.numDashes = 4;
    dashes.spacePercentageWidthAsComparedToDashWidth = 1.2f;
    return dashes.node();
}

Node& buildCircle(Node& parent)
{
    return parent.addChild("Circle", MIDDLE_SQUARE).add<Panel>(WHITE_COLOR, Panel::ROUND).node();
}

} // namespace

void registerColorBlindSymbolTemplates()
{
    registerTemplate(PrefabPaths::COLOR_BLIND_MODE_TRIANGLE_SYMBOL_PREFAB_PATH, buildTriangle);
    registerTemplate(PrefabPaths::COLOR_BLIND_MODE_SQUARE_SYMBOL_PREFAB_PATH, buildSquare);
    registerTemplate(PrefabPaths::COLOR_BLIND_MODE_RECTANGLE_SYMBOL_PREFAB_PATH, buildRectangle);
    registerTemplate(PrefabPaths::COLOR_BLIND_MODE_DASHED_LINES_SYMBOL_PREFAB_PATH, buildDashedLines);
    registerTemplate(PrefabPaths::COLOR_BLIND_MODE_CIRCLE_SYMBOL_PREFAB_PATH, buildCircle);
}

} // namespace bristlow
