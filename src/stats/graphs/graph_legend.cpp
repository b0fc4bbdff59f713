/*
 * Builds a tappable legend entry and keeps its look in step with the line it controls. A tap flips
 * the flag through setIsShowing, which applies it to the line, the key and the text together.
 */
#include "stats/graphs/graph_legend.h"

#include "foundation/settings/settings.h"
#include "kit/kit.h"

namespace bristlow {
namespace {

constexpr Color DISABLED_COLOR{0.7, 0.7, 0.7};

} // namespace

void GraphLegend::onStart()
{
    legendValueTextGUI->setText(Settings::getGameModeNameTextString(gameMode));
    // Applies the initial flag, so that line, key and text agree before the first tap.
    setIsShowing(isShowing_);
}

void GraphLegend::setIsShowing(bool showing)
{
    isShowing_ = showing;
    lineGraphRenderer->node().setActive(showing);
    // Only the key turns grey. The line keeps its own colour, from which the key is restored when
    // the line is shown again.
    keyImage->setColor(showing ? lineGraphRenderer->color() : DISABLED_COLOR);
    legendValueTextGUI->setColor(showing ? palette::INK : DISABLED_COLOR);
}

GraphLegend& buildGraphLegend(Node& parent, GraphLine& line, GAME_MODE gameMode)
{
    Button& button = kit::button(parent, EnumHelper::getEnumNameAsString(gameMode));
    auto& legend = button.node().add<GraphLegend>();
    // These handles must be filled before the entry starts or is tapped, as both paths dereference
    // them.
    legend.lineGraphRenderer = line;
    legend.gameMode = gameMode;
    legend.keyImage = kit::pill(*button.face, {0.05, 0.4, 0.25, 0.6}, line.color());
    legend.legendValueTextGUI = kit::label(*button.face, {.anchors = {0.3, 0, 1, 1}, .size = 24, .align = Align::LEFT});
    button.clicked.connect(legend, [&legend] { legend.toggleLineGraph(); });
    return legend;
}

} // namespace bristlow
