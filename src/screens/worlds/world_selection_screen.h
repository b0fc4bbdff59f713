// Browses the worlds one at a time, each in its own colours, and offers the game modes that the world allows.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "foundation/settings/game_mode.h"

namespace bristlow {

class Button;
class GameModeButton;
class Label;
class LockAnimation;

class WorldSelectionScreen : public Component {
public:
    /// What slides with a world. Both containers fill their parents while on view.
    struct Slot {
        Handle<Node> iconContainer;
        Handle<Node> iconHolderParent;
        Handle<Graphic> worldNamePanel;
        Handle<Label> worldNameTextGUI;
    };

    /// They swap after every slide.
    Slot currentVisible;
    Slot currentHidden;
    Handle<Button> previousWorldButton;
    Handle<Button> nextWorldButton;
    Handle<Graphic> previousWorldButtonGraphic;
    Handle<Graphic> nextWorldButtonGraphic;
    std::vector<Handle<GameModeButton>> gameModeButtons;
    Handle<LockAnimation> lockAnimation;
    Handle<Button> unlockWorldButton;
    Handle<Label> unlockCostTextGUI;
    float iconMoveAnimationDuration = 0.5f;

    void showNextWorld() { browse(1); }
    void showPreviousWorld() { browse(-1); }
    static bool isNextWorldAvailable();
    static bool isPreviousWorldAvailable();
    void unlockWorld();
    static void moveToMainGameScene(GAME_MODE gameMode);
    static void showExplanationTextForGameMode(GAME_MODE gameMode);
    static void onWorldSelectionScreenBackButtonClick();

private:
    void onStart() override;
    void bindButtons();
    void setGameModeNames() const;

    void onNextWorldButtonTap();
    void onPreviousWorldButtonTap();
    void browse(int step);
    Sequence setAppropriateColorsOnTheGameModeButtons(float duration) const;
    void onIconMoveAnimationComplete();
    void toggleCurrentVisibleContainers();

    void setAppropriatePlayModeButtons() const;
    void togglePlayButtons(bool interactable) const;
    void turnOffNextPreviousButtons() const;
    /// Those that have a world to go to.
    void turnOnNextPreviousButtons() const;

    bool isSliding_ = false;
};

Node& buildWorldSelectionScreen(Node& parent);
/// The screen, its explanation pop-up and the worlds' icons.
void registerWorldTemplates();

} // namespace bristlow
