/*
 * Connects icon buttons to their actions once the statistics of a game arrive through
 * setCurrentGameStatistics(). Home and restart pass through leave(), which lets just one of them
 * succeed, and then change the screen by way of ScreenChangeHandler. Challenge and share act
 * without leaving. Those two are wired only when their manager exists, and their handlers rely on
 * that.
 */
#include "screens/navigation/assign_icon_button_event_handlers.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/settings/settings.h"
#include "generation/worlds/worlds_manager.h"
#include "screens/navigation/android_back_button.h"
#include "screens/navigation/common_button_handlers.h"
#include "screens/navigation/screen_change_handler.h"
#include "services/analytics/analytics.h"
#include "services/game_services/game_services_manager.h"
#include "services/sharing/social_manager.h"
#include "stats/game/current_game_statistics.h"

#include <utility>

namespace bristlow {

void AssignIconButtonEventHandlers::onStart()
{
    AndroidBackButton::registerGameObjectForBackButtonHandling(node());
}

// Null statistics are stored but disconnect nothing, so the handlers that need them check again at
// each click.
void AssignIconButtonEventHandlers::setCurrentGameStatistics(const Handle<CurrentGameStatistics>& statistics)
{
    currentGameStatistics_ = statistics;
    if (statistics)
        setButtonHandlers();
}

void AssignIconButtonEventHandlers::setButtonHandlers()
{
    setScreenChangeButtonHandlerInComponents();
    setGameServicesButtonHandlerInComponents();
    setSocialShareButtonHandler();
}

void AssignIconButtonEventHandlers::setScreenChangeButtonHandlerInComponents()
{
    wire(homeButton, [this] { onHomeButtonClick(); });
    wire(restartButton, [this] { onRestartButtonClick(); });
    // These four go straight to their functions, with neither leave() nor the statistics in
    // between.
    wire(statisticsButton, GameOverScreenButtonHandlers::onStatisticsButtonClick);
    wire(toolboxButton, GameOverScreenButtonHandlers::onToolBoxButtonClick);
    wire(boosterButton, GameOverScreenButtonHandlers::onBoostersMainScreenButtonClick);
    wire(storeButton, GameOverScreenButtonHandlers::onStoreButtonClick);
}

void AssignIconButtonEventHandlers::setGameServicesButtonHandlerInComponents()
{
    if (!GameServicesManager::currentGameServicesManager)
        return;
    wire(leaderboardButton, GameOverScreenButtonHandlers::onLeaderboardButtonClick);
    wire(achievementButton, GameOverScreenButtonHandlers::onAchievementsButtonClick);
    wire(challengeButton, [this] { onChallengeFriendsButtonClick(); });
}

void AssignIconButtonEventHandlers::setSocialShareButtonHandler()
{
    if (SocialManager::currentSocialManager)
        wire(socialShareButton, [this] { onSocialShareButtonClick(); });
}

void AssignIconButtonEventHandlers::wire(const Handle<Button>& button, Action action) const
{
    if (!button)
        return;
    // Statistics may arrive more than once; without this, a second wiring would run the action
    // twice for each click.
    button->clicked.disconnect(*this);
    button->clicked.connect(*this, std::move(action));
}

bool AssignIconButtonEventHandlers::leave()
{
    const auto& stack = ScreenChangeHandler::screenChangeHandler;
    // The exchange comes last so that a tap refused while a screen is arriving does not use up the
    // one exit. After a successful home tap, a restart tap finds hasLeft_ set and gets false.
    if (!stack || stack->isScreenArriving() || std::exchange(hasLeft_, true))
        return false;
    AudioManager::playButtonTap();
    AndroidBackButton::deregisterGameObjectForBackButtonHandling(node());
    return true;
}

void AssignIconButtonEventHandlers::onHomeButtonClick()
{
    // A true result also means that screenChangeHandler exists.
    if (leave())
        ScreenChangeHandler::screenChangeHandler->showHomeFromGameOver(true);
}

void AssignIconButtonEventHandlers::onRestartButtonClick()
{
    // The statistics are checked first: were leave() called without them, the exit would be spent
    // and the player left on this screen.
    if (!currentGameStatistics_ || !leave())
        return;
    WorldsManager& worlds = *WorldsManager::currentWorldsManager;
    worlds.resetForRestart(Settings::currentGameMode, currentGameStatistics_->startWorldId,
                           currentGameStatistics_->isNewWorldUnlockedInGameSession);
    ScreenChangeHandler::screenChangeHandler->startNewGameFromGameOverScene();
    // The world is read after the reset and the start, so the event carries the one those two left
    // in progress.
    Analytics::markReplayButtonTapped(Settings::currentGameMode, Settings::currentDifficultyLevel(),
                                      worlds.currentWorldInProgress->getWorldId());
}

void AssignIconButtonEventHandlers::onChallengeFriendsButtonClick()
{
    AudioManager::playButtonTap();
    if (currentGameStatistics_)
        GameServicesManager::currentGameServicesManager->challengeFriendsWithLesserScore(
            currentGameStatistics_->currentGameMode, currentGameStatistics_->difficultyLevel);
    // Counted even when there were no statistics to challenge with.
    Analytics::markCountEvent(Analytics::CHALLENGE_FRIENDS_GAMECENTER_TAP_ANALYTICS_KEY);
}

void AssignIconButtonEventHandlers::onSocialShareButtonClick()
{
    AudioManager::playButtonTap();
    // This handler is wired to socialShareButton alone, so a click proves that the button exists.
    if (currentGameStatistics_)
        SocialManager::currentSocialManager->shareOnSocialMediaFromGameOverScreen(socialShareButton->node(),
                                                                                  *currentGameStatistics_);
}

void ChallengeFriendsButtonVisibility::onStart()
{
    if (challengeFriendsContainerObject)
        challengeFriendsContainerObject->setActive(false);
}

} // namespace bristlow
