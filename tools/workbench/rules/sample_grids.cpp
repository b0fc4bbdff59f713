#include "workbench/rules/sample_grids.h"

#include "grid/block/grid_block.h"
#include "kit/kit.h"
#include "rules/core/generators/general_number_generator.h"
#include "rules/sentences/display/rule_display_animation.h"

namespace bristlow {
namespace {

constexpr int MOST_COLORS = 3;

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
    recipe.getGridBlockInfoObjects();
    return recipe;
}

RuleStage::RuleStage(Node& parent)
    : board_(instantiate(buildStage, parent).addChild("Board", kit::box(120, 620, 480, 480)))
{
    board_.add<GridLayout>();
}

void RuleStage::show(OperatorCombination& rule)
{
    rule.runRuleDisplayAnimation(true).complete();
    board_.destroyChildren();
    board_.get<GridLayout>()->setOptions({.columns = rule.grid().columns(), .spacing = {14, 14}});
    // Every block needs its final size before any is drawn.
    std::vector<Node*> cells;
    while (std::ssize(cells) < rule.grid().size())
        cells.push_back(&board_.addChild("Cell"));
    auto cell = cells.begin();
    for (const GridBlockInfo& block : rule.grid())
        addGridBlock(**cell++, block).onAppearOnStage();
}

} // namespace bristlow
