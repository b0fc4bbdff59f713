// Leads the scene's buttons, the back key and the screens that interrupt a game to the mode's managers.
#pragma once

#include "screens/api/back_button_handler.h"
#include "session/api/running_game.h"
#include "session/delegators/delegator.h"
#include "session/flow/game_manager.h"
#include "session/flow/game_scene_references.h"

namespace bristlow {

struct Notification;

// The base is given this class, the interface it delegates to and the factory method for that
// interface. The other bases add the scene's handles, the view of the game for outsiders and the
// back key.
class GameManagerDelegatorManager
    : public BaseDelegatorManager<GameManagerDelegatorManager, IGameManager, &IManagerFactory::getGameManager>,
      public GameSceneReferences,
      public IRunningGame,
      public IAndroidBackButtonHandler {
public:
    void DestroyStaticInstance() override;
    // Pauses the game, or resumes it if it is paused.
    void handleAndroidBackButtonPress() override;
    // The handler stays registered after a press, because the next press has to undo the first:
    // one pauses, the following one resumes. It is removed explicitly by leaveBackButtonHandling.
    bool removeHandlerAfterBackButtonHandled() const override { return false; }

private:
    void onCreate() override;
    void onStart() override;
    // Takes a pointer to a virtual member, so the click ends up in the override of whichever
    // manager is the delegate.
    void wire(Button& button, void (IGameManager::*onClick)());
    void leaveBackButtonHandling() const;
    static void onGridButtonTap(const Notification& tap);

    // The running game, for those outside.
    GAME_STATE getCurrentGameState() const override { return manager().getCurrentGameState(); }
    // These overrides are private, so callers go through IRunningGame and do not depend on this
    // class.
    CurrentGameStatistics& getCurrentGameStatistics() const override;
    int currentGameScore() const override;
    void addToScore(float additionalScore) override;
    bool isHighScoreAchievedInGame() const override;
    float getMoustachePercentageProgress() override;
    float getMoustacheLengthInCentiMetreAtGameStart() const override;
    // Dereferences the scene's handle, as the next method does, so both handles must be set before
    // anyone asks for the character.
    Node& bristlowCharacter() const override { return *bristlowCharacterTransform; }
    Node& bristlowParentContainer() const override { return *mainGameSceneBristlowParentContainer; }
    Sequence runInitialScoreBoostAnimationIfNeeded() override;
    void onStartButtonAnimationComplete() override;
    void hideBoostHelpTextIndicators() override;
    void onUserUsedRewardedVideoOption() override { manager().onUserUsedRewardedVideoOption(); }
    void onUserUsedCurrencyOptionToContinueGame() override { manager().onUserUsedCurrencyOptionToContinueGame(); }
    void onUserDeclinedToContinueGame() override { manager().onUserDeclinedToContinueGame(); }
    void endBeforeClosing() override { manager().endBeforeClosing(); }
    void onHighScoreScreenClose() override;
    void onWorldChangeOverScreenClose() override;
    void onFullLengthMoustacheMilestoneScreenClose() override { manager().onFullLengthMoustacheMilestoneScreenClose(); }
    void onMarathonCompleteCongratulatoryScreenClose() override
    {
        manager().onMarathonCompleteCongratulatoryScreenClose();
    }
    void onCompletedAchievementsScreenClose() override { manager().onCompletedAchievementsScreenClose(); }
};

} // namespace bristlow
