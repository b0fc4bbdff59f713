// The earlier of the two older game managers, from before there were worlds. Its levels go on for ever, and it says
// once that not every rule is a sum.
#pragma once

#include "legacy/aspects/level_info.h"
#include "legacy/game/base_game_manager.h"

namespace bristlow::legacy {

class GameManager_old final : public BaseGameManager {
public:
    static inline Handle<GameManager_old> currentGameManger;

    GameManager_old();

    static const char* getSpecialCaseHelpTextShownSaveKey() { return "SPECIAL_CASE_HELP_TEXT_SHOWN_SAVE_KEY"; }
    /// For the help panel's button. The grid follows.
    void closeSpecialCaseHelpTextScreen();

private:
    void onCreate() override;
    void onStart() override;

    std::string levelText() const override;
    bool interruptPlay(bool forceShowGridOnly) override;
    Recipe takeNextGrid() override;
    void onLevelUsedUp(bool forceShowGridOnly, float flashCardAnimationDelayTime) override;
    int secondsFor(const GridCreationInfo& recipe) const override;
    Sequence introduce(const GridCreationInfo& recipe) override;
    void revealGrid() override;
    void onStatisticsClosed() override;

    void levelUp();
    void startNewLevel(bool showLevelUpFlashCard);
    void showSpecialCaseHelpTextScreen();
    void markSpecialCaseHelpTextShownToPlayer();

    std::optional<LevelInfo> currentLevelInfo_;
    bool specialCaseHelptextAlreadyShown_ = false;
    /// Where the scene has put the help panel.
    Anchors specialCasesHelptextContainerRectTransformAnchorMinMax_;
};

} // namespace bristlow::legacy
