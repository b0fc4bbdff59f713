/*
 * Makes grids of a rule without a game around them. variantsOf() lists what a rule can be built
 * with, sampleGrid() builds the rule and its grid for one such variant, and RuleStage shows the
 * result. The order matters, as the stage lays out the grid that the rule already holds.
 */
#include "workbench/rules/sample_grids.h"

#include "grid/view/grid_info.h"
#include "kit/kit.h"
#include "rules/core/generators/general_number_generator.h"
#include "rules/sentences/display/rule_display_animation.h"

namespace bristlow {
namespace {

constexpr int MOST_COLORS = 3;

// Has a style set for one, two and three colours, and so covers the variants up to MOST_COLORS.
std::shared_ptr<GridStyleInfo> sampleTheme()
{
    const GridStyle& blue = GridStyles::getGridStyleForId(GridStyleId::BLUE);
    const GridStyle& red = GridStyles::getGridStyleForId(GridStyleId::RED);
    const GridStyle& green = GridStyles::getGridStyleForId(GridStyleId::GREEN);
    auto theme = std::make_shared<GridStyleInfo>();
    theme->oneColorStyles = {blue};
    theme->twoColorStyles = {{blue, red}};
    theme->threeColorStyles = {{blue, red, green}};
    return theme;
}

Node& buildStage(Node& parent)
{
    Node& stage = kit::backdrop(parent, "Rule stage").node();
    buildRuleDisplayArea(
        kit::panel(stage, kit::box(0, 285, RULE_DISPLAY_SIZE.x, RULE_DISPLAY_SIZE.y), palette::MINT).node());
    return stage;
}

} // namespace

std::vector<GridVariant> variantsOf(const CatalogueEntry& entry)
{
    if (entry.fixedSize)
        return {{*entry.fixedSize, {}}};
    // The limit is known only to a built rule, so one is built with default options just to be
    // asked.
    const int maxSize = entry.build({})->traits().maxSize;
    std::vector<GridVariant> variants;
    for (int colors = 1; colors <= MOST_COLORS; ++colors)
        for (int targets = 1; targets <= colors; ++targets)
            for (int size = 2; size <= maxSize; ++size)
                for (const RuleKind kind : {RuleKind::ROW_OR_COLUMN, RuleKind::ROW_ONLY, RuleKind::COLUMN_ONLY})
                    variants.push_back({size, {kind, colors, targets}});
    return variants;
}

GridCreationInfo sampleGrid(const CatalogueEntry& entry, const GridVariant& variant)
{
    const auto side = static_cast<float>(variant.size);
    GridCreationInfo recipe{.gridSize = {side, side},
                            .numberGenerator = std::make_shared<GeneralNumberGenerator>(1, 25, 15),
                            .operatorCombination = entry.build(variant.options),
                            .gridStyleInfo = sampleTheme()};
    // Called for its effect: it fills the rule with the grid that show() and the reports read.
    recipe.getGridBlockInfoObjects();
    return recipe;
}

RuleStage::RuleStage(Node& parent)
    : board_(buildGridArea(instantiate(buildStage, parent), kit::box(0, 570, GridArea::SIZE.x, GridArea::SIZE.y)))
{
}

void RuleStage::show(const RulePtr& rule)
{
    // Runs the display's animation to its end at once, so that no frames are needed before the
    // sentence is in place.
    rule->runRuleDisplayAnimation(true).complete();
    // The grid info gets the rule before its blocks are laid out, and the blocks are told that
    // they appear only once all are in place.
    board_.gridInfo.operatorCombination = rule;
    board_.layout.layOutGrid(rule->grid());
    board_.gridInfo.setOperatorUIContainerProperties();
    for (GridBlock* block : board_.gridInfo.blocks())
        block->onAppearOnStage();
}

} // namespace bristlow
