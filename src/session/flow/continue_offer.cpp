// The ways back into a lost game: diamonds, a video, or a life.
#include "character/face/bristlow_character_overall_animation_controller.h"
#include "economy/continue_offer/continue_game_option_manager.h"
#include "economy/continue_offer/continue_game_option_screen.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/resources/prefab_paths.h"
#include "services/ads/ad_manager.h"
#include "session/flow/default_game_manager.h"
#include "session/progress/current_game_statistics_manager.h"
#include "session/progress/lives_manager.h"
#include "stats/game/current_game_statistics.h"

#include <utility>

namespace bristlow {
namespace {

constexpr Anchors ABOVE_THE_SCREEN{0, 1, 1, 2};
// Practically at once, yet still a tween, so the next step can hang on its end like the others.
constexpr float CLOSING_SECONDS = 0.01f;
/// To study the answer, and then to take one's eyes off it.
constexpr float BREATHER_SECONDS = 1;
constexpr float CLEAR_OUT_DELAY = 0.5f;

} // namespace

// True means that the offer will follow the sequence, and that the player's choice then decides
// how the game goes on. False leaves this manager's state as it was.
bool DefaultGameManager::checkIfGameCanBeContinued(const Sequence& existingSequence)
{
    const CONTINUE_GAME_OPTIONS option =
        ContinueGameOptionManager::currentContinueGameOptionManager->getContinueGameOptions(
            currentGameStatistics(), *scene().gameCurrencyManager);
    if (!ContinueGameOptionManager::canContinueGameOptionBeShown(option))
        return false;
    // Set now, not when the screen opens. ManagerUpdate checks the clock only in GAME_IN_PROGRESS,
    // so time cannot run out on the lost grid while the sequence is still playing.
    currentGameState_ = GAME_STATE::GAME_SHOWING_NOTIFICATION_NO_PAUSE_REQD;
    after(existingSequence, [this, option] { showContinueGameOptionScreen(option); });
    return true;
}

void DefaultGameManager::showContinueGameOptionScreen(CONTINUE_GAME_OPTIONS option)
{
    CurrentGameStatistics& game = currentGameStatistics();
    ++game.numTimesContinueGameOptionShownToPlayer;
    continueOptionScreen_ = showScreen(PrefabPaths::CONTINUE_GAME_OPTION_SCREEN_PREFAB_PATH);
    continueOptionScreen_->get<ContinueGameOptionScreen>()->setUpScreenElements(*scene().gameCurrencyManager, option);
    markCorrectRowOrColumn();
    showErrorDescriptionIfNeeded();
    scene().bristlowCharacterAnimationController->runCharacterAnimationsForContinueGameOptionsScreen();
    ContinueGameOptionManager::currentContinueGameOptionManager->markContinueGameOptionScreenShownToUser(
        game, ContinueGameOptionManager::isVideoAdOptionEnabled(option));
}

// Emptying continueOptionScreen_ before the animation starts makes each offer good for one choice:
// a second tap or a late video callback finds null and does nothing. `next` runs after the screen
// is destroyed, and neither happens if the game has ended by then.
void DefaultGameManager::closeContinueGameOptionScreen(void (DefaultGameManager::*next)())
{
    const Handle<Node> screen = std::exchange(continueOptionScreen_, nullptr);
    if (!screen)
        return;
    after(tweenAnchors(*screen, ABOVE_THE_SCREEN, CLOSING_SECONDS).ease(Ease::OutBounce), [this, screen, next] {
        screen->destroy();
        (this->*next)();
    });
}

void DefaultGameManager::onUserUsedRewardedVideoOption()
{
    if (!continueOptionScreen_)
        return;
    // The screen stays open until the callback closes it. The callback is tied to this manager's
    // life, since a video can outlast the scene. If the player has declined in the meantime, the
    // closing finds no screen and the game is not continued.
    AdManager::currentAdManager->attemptToShowAdFormat(
        AD_FORMAT_TYPE::REWARDED_VIDEOS, AdManager::AD_PLACEMENT_POSITION_ON_CONTINUE_GAME_OPTION_REWARDED_VIDEO,
        whileAlive(*this, [this] {
            closeContinueGameOptionScreen(&DefaultGameManager::continueSameGameAfterUsingContinueGameOption);
        }));
}

void DefaultGameManager::onUserUsedCurrencyOptionToContinueGame()
{
    if (!continueOptionScreen_)
        return;
    // The price is read from the screen, so paying has to come before closing, which gives up the
    // handle. The check above keeps a second tap from paying twice.
    ContinueGameOptionManager::useInGameCurrencyOptionToContinueGame(
        continueOptionScreen_->get<ContinueGameOptionScreen>()->currencyAmountToContinueGame(),
        *scene().gameCurrencyManager);
    closeContinueGameOptionScreen(&DefaultGameManager::continueSameGameAfterUsingContinueGameOption);
}

void DefaultGameManager::onUserDeclinedToContinueGame()
{
    closeContinueGameOptionScreen(&DefaultGameManager::shakeAndEndGame);
}

void DefaultGameManager::continueSameGameAfterUsingContinueGameOption()
{
    // The game is not yet back in progress during this second, so it adds no playing time.
    after(makeSequence(*this).appendInterval(BREATHER_SECONDS), [this] {
        currentGameState_ = GAME_STATE::GAME_IN_PROGRESS;
        // Lays out the lost grid's own creation info again, with its blocks generated anew. The
        // info is still set, because it is a right answer that clears it.
        after(clearOutCurrentGridForNextOne(CLEAR_OUT_DELAY),
              [this] { layOutGrid(currentGridCreationInfoInUse_, true); });
    });
}

void DefaultGameManager::showLifeLeftContainer() const
{
    const int lives = LivesDelegatorManager::manager().getNumLivesLeft();
    scene().useLifeMenuContainerGameObject->setActive(true);
    // Just 1 takes the singular text; 0 and 2 both take the plural.
    LocalizationManager::setupTextGUIWithLocalizedTextForCurrentLanguage(
        scene().livesLeftTextGUI, lives == 1 ? "livesLeft.singular" : "livesLeft.multiple", {std::to_string(lives)});
}

void DefaultGameManager::OnContinueGameUsingLifeButtonClick()
{
    AudioManager::playButtonTap();
    scene().useLifeMenuContainerGameObject->setActive(false);
    // Forced to the grid alone, so no celebration comes between spending the life and playing on.
    createNextGrid(true, 0);
}

void DefaultGameManager::onEndGameButtonClick()
{
    AudioManager::playButtonTap();
    scene().useLifeMenuContainerGameObject->setActive(false);
    shakeAndEndGame();
}

} // namespace bristlow
