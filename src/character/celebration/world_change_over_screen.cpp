/*
 * Builds the screen shown on entering a world and dresses it for that world when the celebration
 * starts. buildWorldChangeOverScreen() lays out the plates, label and icon holder and stores
 * handles to them; celebrate() then looks up the world in progress and fills in its icon, name and
 * colours before it lets the blocks fall. The colours given to the two plates at build time are
 * therefore replaced.
 */
#include "character/celebration/world_change_over_screen.h"

#include "character/effects/falling_grid_blocks_animation.h"
#include "engine/scene/templates.h"
#include "foundation/audio/audio_manager.h"
#include "generation/levels/world_level_info.h"
#include "generation/worlds/worlds_manager.h"
#include "kit/kit.h"
#include "screens/worlds/icons/abstract_base_world_icon.h"
#include "screens/worlds/world_title.h"
#include "session/api/running_game.h"

namespace bristlow {
namespace {

constexpr float FALLING_BLOCK_ALPHA = 0.04f;
constexpr float PLATE_RIM = 8;

} // namespace

void WorldChangeOverScreen::celebrate()
{
    // Both pointers are followed unchecked: the worlds manager and its world in progress must be
    // set before the celebration starts.
    const World& world = *WorldsManager::currentWorldsManager->currentWorldInProgress;
    // A world's style is asked for by level, and here it is that of the level at which a world
    // starts.
    const GridStyleInfo style = world.getGridStyleInfoToUse(MIN_LEVEL_NUM_AT_WORLD_START);
    runIconAnimationIn(instantiate(world.getWorldIconPrefabPath(), *worldIconParentHolder));
    worldNameDisplayTextGUI->setText(getWorldNameFormattedDisplayText(world.getWorldName(), style));
    worldNameTextBackgroundGraphic->setColor(style.worldSelectionScreenTitleStyle().backgroundColor);
    ruleDisplayFadeBackgroundGraphic->setColor(style.fadedRuleDisplayBackgroundColor);

    // Set before the animation starts. The text is fully transparent, so only the blocks' faint
    // background can be seen.
    fallingGridBlocksAnimation->gridStyleToUse =
        GridStyle{.textColor = WHITE_COLOR.withAlpha(0),
                  .backgroundColor = style.fadedRuleDisplayBackgroundColor.withAlpha(FALLING_BLOCK_ALPHA)};
    fallingGridBlocksAnimation->startAnimation();
}

void WorldChangeOverScreen::close(IRunningGame& game)
{
    AudioManager::playButtonTap();
    game.onWorldChangeOverScreenClose();
}

Node& buildWorldChangeOverScreen(Node& parent)
{
    const auto frame = buildCelebrationFrame(parent, {.name = "World Change-over Screen", .skyColor = palette::BLUE});
    auto& screen = frame.add<WorldChangeOverScreen>();
    screen.headlineContainer = nullptr;
    screen.fallingGridBlocksAnimation = frame.sky.setAnchors({}).add<FallingGridBlocksAnimation>();

    kit::headline(frame.headline,
                  {.anchors = {0, 0.66, 1, 0.96}, .key = "worldChangeOver.title", .size = 44, .color = palette::WHITE});
    // celebrate() gives this plate the world's title colour. The ink panel laid over it leaves
    // only a rim of PLATE_RIM visible, and its corner radius is smaller by the same amount, so
    // that the rim keeps its width round the corners.
    Panel& plate = kit::card(frame.headline, {0, 0.06, 1, 0.62});
    screen.worldNameTextBackgroundGraphic = plate;
    // The name is too close in tone to the plate to stand on it directly.
    kit::panel(plate.node(), {}, palette::INK, kit::CARD_RADIUS - PLATE_RIM).node().setMargin(PLATE_RIM);
    screen.worldNameDisplayTextGUI =
        kit::label(plate.node(), {.anchors = {0.04, 0, 0.96, 1}, .size = 68, .bold = true});
    Panel& iconPlate = kit::panel(frame.stage.node(), onStage(210, 48, 300, 300), palette::SAND, kit::CARD_RADIUS);
    screen.ruleDisplayFadeBackgroundGraphic = iconPlate;
    // The margin leaves the icon 260 by 260 of the plate's 300 by 300.
    screen.worldIconParentHolder = iconPlate.node().addChild("World Icon").setMargin(20);
    return frame.root;
}

} // namespace bristlow
