/*
 * Keeps the whole screen in step with one shared value, the manager's currentWorldInProgress, from
 * which title, icon, colours, price and allowed modes are read. A step writes the new world there,
 * dresses the hidden slot and slides both slots; the completion callback then settles lock and
 * arrows and swaps the slots. Until it has run, isSliding_ turns away further steps and unlocking.
 * The first world takes the same closing step without a slide.
 */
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

using Theme = WorldSelectionScreenColorThemeController;

// Default anchors, which fill the parent.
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
    // The style is asked for by level, so the screen settles on that of the world's starting
    // level.
    return currentWorld().getGridStyleInfoToUse(MIN_LEVEL_NUM_AT_WORLD_START);
}

/// Null beyond either end of the order.
World* neighbour(int step)
{
    // Browsing follows rank, not id: the id is turned into a rank, moved by the step and turned
    // back into an id.
    const int rank = WorldsManager::getRankIndexOfWorldWithId(currentWorld().getWorldId());
    return worlds().getWorldForId(WorldsManager::getWorldIdWithRankIndex(rank + step));
}

void setCurrentWorldIcon(const WorldSelectionScreen::Slot& slot)
{
    // Adds to the holder without emptying it. That is done by toggleCurrentVisibleContainers when
    // a slot goes out of view.
    instantiate(currentWorld().getWorldIconPrefabPath(), *slot.iconHolderParent);
}

void setWorldNameText(const WorldSelectionScreen::Slot& slot)
{
    const GridStyleInfo style = worldStyle();
    // The panel was switched off when its slot last went out of view.
    slot.worldNamePanel->node().setActive(true);
    slot.worldNamePanel->setColor(style.worldSelectionScreenTitleStyle().backgroundColor);
    slot.worldNameTextGUI->setText(getWorldNameFormattedDisplayText(currentWorld().getWorldName(), style));
}

void enableArrow(Button& button, Graphic& arrow, bool enabled)
{
    button.setInteractable(enabled);
    // An arrow with nowhere to go stays faintly visible, so the layout doesn't change at either
    // end.
    arrow.setAlpha(enabled ? 1 : ARROW_OFF_ALPHA);
}

void place(const WorldSelectionScreen::Slot& slot, const Anchors& anchors)
{
    // Icon and name have different parents, but equal anchors move each by its own parent's width,
    // so they travel together.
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
    // The first world is dressed in the hidden slot, since the closing call to
    // onIconMoveAnimationComplete swaps the slots and makes it the visible one.
    setCurrentWorldIcon(currentHidden);
    setWorldNameText(currentHidden);
    place(currentHidden, ON_VIEW);
    Theme::currentColorThemeController->setColorThemeWithStyles(Theme::Colors::of(worldStyle()));
    // Completing the sequence at once paints the buttons now instead of on a later tween update.
    setAppropriateColorsOnTheGameModeButtons(0).complete();
    onIconMoveAnimationComplete();
}

void WorldSelectionScreen::bindButtons()
{
    nextWorldButton->clicked.connect(*this, [this] { onNextWorldButtonTap(); });
    previousWorldButton->clicked.connect(*this, [this] { onPreviousWorldButtonTap(); });
    unlockWorldButton->clicked.connect(*this, [this] { unlockWorld(); });
    for (const auto& button : gameModeButtons) {
        // Copied so that the handlers carry the mode itself and don't refer to the loop's
        // variable.
        const GAME_MODE mode = button->gameMode;
        button->playButton->clicked.connect(*this, [mode] { moveToMainGameScene(mode); });
        button->helpTextButton->clicked.connect(*this, [mode] { showExplanationTextForGameMode(mode); });
    }
}

void WorldSelectionScreen::setGameModeNames() const
{
    std::vector<Handle<Label>> names;
    for (const auto& button : gameModeButtons) {
        button->gameModeNameTextGUI->setText(gameModeTitle(button->gameMode));
        names.push_back(button->gameModeNameTextGUI);
    }
    // Comes after the loop, because a common size depends on every title being set.
    Util::syncRichTextFontSizes(names);
}

void WorldSelectionScreen::showExplanationTextForGameMode(GAME_MODE gameMode)
{
    showExplanation(gameModeTitle(gameMode), gameModeExplanation(gameMode));
}

void WorldSelectionScreen::onWorldSelectionScreenBackButtonClick()
{
    AudioManager::playButtonTap();
    ScreenChangeHandler::screenChangeHandler->onWorlSelectionScreenCloseButtonClick();
}

// --- Browsing ---

void WorldSelectionScreen::onNextWorldButtonTap()
{
    AudioManager::playButtonTap();
    showNextWorld();
}

void WorldSelectionScreen::onPreviousWorldButtonTap()
{
    AudioManager::playButtonTap();
    showPreviousWorld();
}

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
    // A tap at either end or during a slide does nothing.
    if (!world || isSliding_)
        return;
    isSliding_ = true;
    togglePlayButtons(false);
    turnOffNextPreviousButtons();
    // Has to precede the calls below: they take no world as an argument and read the current one.
    worlds().currentWorldInProgress = world;
    setAppropriatePlayModeButtons();
    setCurrentWorldIcon(currentHidden);
    setWorldNameText(currentHidden);

    // The new world waits one width away on the side of the step, and both slots move the other
    // way. For step 1 the hidden slot goes from 1 to 0 and the visible one from 0 to -1; step -1
    // mirrors this.
    const Vec2 ahead{static_cast<float>(step), 0};
    place(currentHidden, ON_VIEW.shifted(ahead));
    // Everything is joined with the same duration, so slots, lock and colours arrive together and
    // the callback finds them settled.
    makeSequence(*this)
        .join(slide(currentVisible, ON_VIEW.shifted(-ahead), iconMoveAnimationDuration))
        .join(slide(currentHidden, ON_VIEW, iconMoveAnimationDuration))
        .join(lockAnimation->runLockHideAnimation(iconMoveAnimationDuration))
        .join(Theme::currentColorThemeController->setColorThemeWithStyles(Theme::Colors::of(worldStyle()),
                                                                          iconMoveAnimationDuration))
        .join(setAppropriateColorsOnTheGameModeButtons(iconMoveAnimationDuration))
        .onComplete([this] { onIconMoveAnimationComplete(); });
}

/// They wear the title's colours the other way round.
Sequence WorldSelectionScreen::setAppropriateColorsOnTheGameModeButtons(float duration) const
{
    const Theme& theme = *Theme::currentColorThemeController;
    const GridStyle title = worldStyle().worldSelectionScreenTitleStyle();
    const Sequence sequence = makeSequence(*this);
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
    // Nothing needs hiding for an unlocked world: the slide has already put the lock away, and
    // before the first slide it is still as LockAnimation::onCreate left it.
    if (!unlocked) {
        unlockCostTextGUI->setText(std::to_string(currentWorld().getWorldUnlockCost()));
        lockAnimation->runLockShowAnimation(LOCK_SHOW_SECONDS);
    }
    // Comes before the swap, while currentHidden still names the slot that has just come into
    // view.
    runIconAnimationIn(*currentHidden.iconHolderParent);
    toggleCurrentVisibleContainers();
    turnOnNextPreviousButtons();
}

void WorldSelectionScreen::toggleCurrentVisibleContainers()
{
    // After the swap currentHidden is the slot that went out, and it is emptied for the next
    // world. On the first call it was never filled, and the same steps do no harm.
    std::swap(currentVisible, currentHidden);
    currentHidden.iconHolderParent->destroyChildren();
    currentHidden.worldNameTextGUI->setText({});
    currentHidden.worldNamePanel->node().setActive(false);
}

void WorldSelectionScreen::turnOffNextPreviousButtons() const
{
    enableArrow(*previousWorldButton, *previousWorldButtonGraphic, false);
    enableArrow(*nextWorldButton, *nextWorldButtonGraphic, false);
}

void WorldSelectionScreen::turnOnNextPreviousButtons() const
{
    // Asked anew each time, as the answer depends on the current world: on the first one only the
    // next arrow comes back.
    enableArrow(*previousWorldButton, *previousWorldButtonGraphic, isPreviousWorldAvailable());
    enableArrow(*nextWorldButton, *nextWorldButtonGraphic, isNextWorldAvailable());
}

// --- Unlocking and playing ---

void WorldSelectionScreen::unlockWorld()
{
    // The button that is still sliding out shows the price of the world before.
    if (isSliding_)
        return;
    currentWorld().unlockWorldUsingDiamonds(true);
    // The purchase may not go through, so the state is asked for again, and the lock stays unless
    // the world is now open.
    if (!World::isWorldUnlocked(currentWorld().getWorldId()))
        return;
    lockAnimation->runLockHideAnimation(iconMoveAnimationDuration);
    togglePlayButtons(true);
}

void WorldSelectionScreen::setAppropriatePlayModeButtons() const
{
    // Decides which modes are offered at all; togglePlayButtons decides whether those can be
    // started.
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
    // Held as a copy, so the id doesn't hang on the current world while the manager resets. Mode
    // and manager are both set before the game's scene is shown.
    const std::string worldId = currentWorld().getWorldId();
    worlds().resetForGame(gameMode, worldId);
    stack.showMainGameSceneFromWorldSelection();
}

} // namespace bristlow
