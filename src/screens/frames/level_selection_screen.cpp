/*
 * Builds a two-column grid of framed tiles, one for each DifficultyLevel value, above a strip of
 * power-up counts. buildLevelSelectionPanel() fills the handles that the component's onStart() and
 * onEnable() work on.
 */
#include "screens/frames/level_selection_screen.h"

#include "economy/displays/power_ups_count.h"
#include "foundation/settings/settings.h"
#include "kit/kit.h"
#include "screens/frames/bordered_containers.h"

namespace bristlow {

void LevelSelectionScreen::onStart()
{
    for (const Handle<Label>& label : difficultyTextGUIs)
        label->setText(Settings::getDifficultyLevelNameTextString(DifficultyLevel::DEFAULT));
}

void LevelSelectionScreen::onEnable()
{
    // Read again on each enabling, so that counts changed while the panel was off are shown.
    powerUpsCount->refreshPowerUpCounts();
}

Node& buildLevelSelectionPanel(Node& parent)
{
    // In these units the tiles end at 40 + 340 = 380 and the counts start at 416.
    constexpr Vec2 SIZE{640, 520};
    constexpr int LEVELS = EnumHelper::VALUES<DifficultyLevel>.size();
    Node& root = buildRoundedFrame(parent, {}, palette::INK).node();
    auto& panel = root.add<LevelSelectionScreen>();
    Node& tiles = root.addChild("Levels", kit::box(40, 40, 560, 340, SIZE));
    tiles.add<GridLayout>(GridOptions{.columns = 2, .spacing = {24, 24}});
    for (int level = 1; level <= LEVELS; ++level) {
        Node& tile = kit::panel(tiles, {}, palette::SAND).node();
        buildDoubleFrame(tile, {}, palette::BLUE, palette::GOLD);
        Node& stars = tile.addChild("Stars", {0.08, 0.3, 0.92, 0.7});
        stars.add<HorizontalLayout>();
        // Each tile has as many stars as there are levels: with four, level 2 shows two filled and
        // two outlined.
        for (int star = 1; star <= LEVELS; ++star)
            kit::icon(stars, {}, star <= level ? "star" : "star_border", palette::RED);
        panel.difficultyTextGUIs.emplace_back(kit::label(tile, {.anchors = {0.08, 0.08, 0.92, 0.3}, .size = 26}));
    }
    panel.powerUpsCount = buildPowerUpsCount(root, kit::box(120, 416, 400, 64, SIZE));
    return root;
}

} // namespace bristlow
