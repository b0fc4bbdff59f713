#include "screens/worlds/world_selection_screen.h"

#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "engine/tween/node_tweens.h"
#include "engine/widgets/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/settings/settings.h"
#include "foundation/util/util.h"
#include "generation/worlds/worlds_manager.h"
#include "screens/navigation/screen_change_handler.h"
#include "screens/worlds/game_mode_button.h"
#include "screens/worlds/game_mode_explanation_screen.h"
#include "screens/worlds/icons/abstract_base_world_icon.h"
#include "screens/worlds/lock_animation.h"
#include "screens/worlds/world_selection_screen_color_theme_controller.h"
#include "screens/worlds/world_title.h"

namespace bristlow {
namespace {

constexpr Anchors ON_VIEW;
constexpr float LOCK_SHOW_SECONDS = 0.5f;
constexpr float ARROW_OFF_ALPHA = 0.2f;

WorldsManager& worlds()
{
    return *WorldsManager::currentWorldsManager;
}

const World& currentWorld()
{
    return *worlds().currentWorldInProgress;
}

GridStyleInfo worldStyle()
{
    return currentWorld().getGridStyleInfoToUse(MIN_LEVEL_NUM_AT_WORLD_START);
}

/// Null beyond either end of the order.
World* neighbour(int step)
{
    const int rank = WorldsManager::getRankIndexOfWorldWithId(currentWorld().getWorldId());
    return worlds().getWorldForId(WorldsManager::getWorldIdWithRankIndex(rank + step));
}

void place(const WorldSelectionScreen::Slot& slot, const Anchors& anchors)
{
    slot.iconContainer->setAnchors(anchors);
    slot.worldNamePanel->node().setAnchors(anchors);
}

Sequence slide(const WorldSelectionScreen::Slot& slot, const Anchors& to, float duration)
{
    return makeSequence(*slot.iconContainer)
        .join(tweenAnchors(*slot.iconContainer, to, duration))
        .join(tweenAnchors(slot.worldNamePanel->node(), to, duration));
}

} // namespace

void WorldSelectionScreen::onStart()
{
    worlds().resetWorldsManager(GAME_MODE::STORY_MODE);
    bindButtons();
    setGameModeNames();
    setAppropriatePlayModeButtons();
    fillParkedSlot();
    place(parked, ON_VIEW);
    recolor(0).complete();
    onIconMoveAnimationComplete();
}

void WorldSelectionScreen::bindButtons()
{
    const auto browseOnTap = [this](Button& button, int step) {
        button.clicked.connect(*this, [this, step] {
            AudioManager::playButtonTap();
            browse(step);
        });
    };
    browseOnTap(*nextWorldButton, 1);
    browseOnTap(*previousWorldButton, -1);
    unlockWorldButton->clicked.connect(*this, [this] { unlockWorld(); });
    for (const auto& button : gameModeButtons) {
        const GAME_MODE mode = button->gameMode;
        button->playButton->clicked.connect(*this, [mode] { moveToMainGameScene(mode); });
        button->helpTextButton->clicked.connect(
            *this, [mode] { showExplanation(gameModeTitle(mode), gameModeExplanation(mode)); });
    }
}

void WorldSelectionScreen::setGameModeNames() const
{
    std::vector<Handle<Label>> names;
    for (const auto& button : gameModeButtons) {
        button->gameModeNameTextGUI->setText(gameModeTitle(button->gameMode));
        names.push_back(button->gameModeNameTextGUI);
    }
    Util::syncRichTextFontSizes(names);
}

// --- Browsing ---

bool WorldSelectionScreen::isNextWorldAvailable()
{
    return neighbour(1) != nullptr;
}

bool WorldSelectionScreen::isPreviousWorldAvailable()
{
    return neighbour(-1) != nullptr;
}

void WorldSelectionScreen::browse(int step)
{
    World* world = neighbour(step);
    if (!world || isSliding_)
        return;
    isSliding_ = true;
    togglePlayButtons(false);
    enableBrowsing(false, false);
    worlds().currentWorldInProgress = world;
    setAppropriatePlayModeButtons();
    fillParkedSlot();

    const Vec2 ahead{static_cast<float>(step), 0};
    place(parked, ON_VIEW.shifted(ahead));
    makeSequence(*this)
        .join(slide(visible, ON_VIEW.shifted(-ahead), iconMoveAnimationDuration))
        .join(slide(parked, ON_VIEW, iconMoveAnimationDuration))
        .join(lockAnimation->runLockHideAnimation(iconMoveAnimationDuration))
        .join(recolor(iconMoveAnimationDuration))
        .onComplete([this] { onIconMoveAnimationComplete(); });
}

void WorldSelectionScreen::fillParkedSlot() const
{
    const GridStyleInfo style = worldStyle();
    instantiate(currentWorld().getWorldIconPrefabPath(), *parked.iconHolderParent);
    parked.worldNamePanel->node().setActive(true);
    parked.worldNamePanel->setColor(style.worldSelectionScreenTitleStyle().backgroundColor);
    parked.worldNameTextGUI->setText(getWorldNameFormattedDisplayText(currentWorld().getWorldName(), style));
}

Sequence WorldSelectionScreen::recolor(float duration) const
{
    auto& theme = *WorldSelectionScreenColorThemeController::currentColorThemeController;
    const GridStyleInfo style = worldStyle();
    const Sequence sequence = theme.setColorThemeWithStyles(style, duration);
    // The mode buttons wear the title's colours the other way round.
    const GridStyle& title = style.worldSelectionScreenTitleStyle();
    for (const auto& button : gameModeButtons)
        sequence.join(theme.changeColorOverTime(button->textColorGraphics, title.backgroundColor, duration))
            .join(theme.changeColorOverTime(button->backgroundColorGraphics, title.textColor, duration));
    return sequence;
}

void WorldSelectionScreen::onIconMoveAnimationComplete()
{
    isSliding_ = false;
    const bool unlocked = World::isWorldUnlocked(currentWorld().getWorldId());
    togglePlayButtons(unlocked);
    if (!unlocked) {
        unlockCostTextGUI->setText(std::to_string(currentWorld().getWorldUnlockCost()));
        lockAnimation->runLockShowAnimation(LOCK_SHOW_SECONDS);
    }
    runIconAnimationIn(*parked.iconHolderParent);
    toggleCurrentVisibleContainers();
    enableBrowsing(isPreviousWorldAvailable(), isNextWorldAvailable());
}

void WorldSelectionScreen::toggleCurrentVisibleContainers()
{
    std::swap(visible, parked);
    parked.iconHolderParent->destroyChildren();
    parked.worldNameTextGUI->setText({});
    parked.worldNamePanel->node().setActive(false);
}

void WorldSelectionScreen::enableBrowsing(bool previous, bool next) const
{
    previousWorldButton->setInteractable(previous);
    previousWorldButtonGraphic->setAlpha(previous ? 1 : ARROW_OFF_ALPHA);
    nextWorldButton->setInteractable(next);
    nextWorldButtonGraphic->setAlpha(next ? 1 : ARROW_OFF_ALPHA);
}

// --- Unlocking and playing ---

void WorldSelectionScreen::unlockWorld()
{
    // The button that is still sliding out shows the price of the world before.
    if (isSliding_)
        return;
    currentWorld().unlockWorldUsingDiamonds(true);
    if (!World::isWorldUnlocked(currentWorld().getWorldId()))
        return;
    lockAnimation->runLockHideAnimation(iconMoveAnimationDuration);
    togglePlayButtons(true);
}

void WorldSelectionScreen::setAppropriatePlayModeButtons() const
{
    for (const auto& button : gameModeButtons)
        button->node().setActive(currentWorld().isGameModeAllowed(button->gameMode));
}

void WorldSelectionScreen::togglePlayButtons(bool interactable) const
{
    for (const auto& button : gameModeButtons)
        button->playButton->setInteractable(interactable);
}

void WorldSelectionScreen::moveToMainGameScene(GAME_MODE gameMode)
{
    // The screen is still within reach while a game slides in over it.
    ScreenChangeHandler& stack = *ScreenChangeHandler::screenChangeHandler;
    if (stack.currentMainGameScene())
        return;
    Settings::currentGameMode = gameMode;
    AudioManager::playButtonTap();
    const std::string worldId = currentWorld().getWorldId();
    worlds().resetForGame(gameMode, worldId);
    stack.showMainGameSceneFromWorldSelection();
}

} // namespace bristlow
