// What follows a lost grid: a spare life, or else the offer to go on for diamonds or a video.
#include "character/face/bristlow_character_overall_animation_controller.h"
#include "economy/continue_offer/continue_game_option_manager.h"
#include "economy/continue_offer/continue_game_option_screen.h"
#include "engine/text/label.h"
#include "engine/tween/node_tweens.h"
#include "foundation/resources/prefab_paths.h"
#include "foundation/util/util.h"
#include "legacy/aspects/lives_manager.h"
#include "legacy/game/base_game_manager.h"
#include "screens/navigation/screen_slides.h"
#include "services/ads/ad_manager.h"
#include "stats/game/current_game_statistics.h"

#include <utility>

namespace bristlow::legacy {
namespace {

constexpr float SLIDE_SECONDS = 0.35f;
/// Before the offer comes down, and again before play goes on.
constexpr float BREATHER_SECONDS = 1;

Tween slide(Node& screen, const Anchors& place)
{
    return tweenAnchors(screen, place, SLIDE_SECONDS).ease(Ease::OutBounce);
}

} // namespace

// The life is taken before asking whether any is left, so losing the last one leads to the offer.
// The spare life menu waits for the verdict to finish, and the game over sequence is given it. The
// offer doesn't wait for it and relies on its own delay.
void BaseGameManager::onUserWrongAnswer(const Sequence& verdict)
{
    LivesManager& lives = *LivesManager::currentLivesManager;
    lives.markLifeUsedUp();
    if (lives.isAnyLifeLeft())
        whenDone(*this, verdict, [this] { showLifeLeftContainer(); });
    else if (!checkIfGameCanBeContinued())
        runGameOverShakeSequence(verdict);
}

// --- A spare life ---

void BaseGameManager::showLifeLeftContainer() const
{
    const int lives = LivesManager::currentLivesManager->getNumLivesLeft();
    livesLeftTextGUI->setText(lives == 1 ? "You have 1 Life left!"
                                         : "You have " + std::to_string(lives) + " Lives left!");
    useLifeMenuContainerGameObject->setActive(true);
}

void BaseGameManager::onUserContinueGameUsingLife()
{
    useLifeMenuContainerGameObject->setActive(false);
    // The lost grid is still on screen, and createNextGrid clears it out.
    createNextGrid(edition_.startsStraightAway, 0);
}

void BaseGameManager::onUserDeclinedContinueGameUsingLife()
{
    useLifeMenuContainerGameObject->setActive(false);
    // No verdict is passed, since it had finished before the menu opened.
    runGameOverShakeSequence();
}

// --- The offer ---

bool BaseGameManager::checkIfGameCanBeContinued()
{
    // More than a check: when an option can be shown, the offer is opened here, and true tells the
    // caller that the game isn't over yet.
    const auto option = ContinueGameOptionManager::currentContinueGameOptionManager->getContinueGameOptions(
        *currentGameStatistics, *gameCurrencyManager);
    const bool canBeShown = ContinueGameOptionManager::canContinueGameOptionBeShown(option);
    if (canBeShown)
        showContinueGameOptionScreen(option);
    return canBeShown;
}

void BaseGameManager::showContinueGameOptionScreen(CONTINUE_GAME_OPTIONS option)
{
    currentGameState_ = GAME_STATE::GAME_SHOWING_NOTIFICATION_NO_PAUSE_REQD;
    // Open until the first choice. The video, the payment and the closing all look at this flag.
    isOfferOpen_ = true;
    ++currentGameStatistics->numTimesContinueGameOptionShownToPlayer;
    continueOptionScreen_ = instantiate(PrefabPaths::CONTINUE_GAME_OPTION_SCREEN_PREFAB_PATH, node());
    auto& offer = *continueOptionScreen_->get<ContinueGameOptionScreen>();
    offer.setUpScreenElements(*gameCurrencyManager, option);
    // The screen is first placed above the stage, then waits 1 s and drops in over 0.35 s.
    slide(continueOptionScreen_->setAnchors(ScreenPlace::ABOVE), ScreenPlace::ON_STAGE).delay(BREATHER_SECONDS);

    bristlowCharacterAnimationController->runCharacterAnimationsForContinueGameOptionsScreen();
    ContinueGameOptionManager::currentContinueGameOptionManager->markContinueGameOptionScreenShownToUser(
        *currentGameStatistics, offer.isVideoAdOptionEnabled());
}

/// Only the first choice counts, however many taps and videos follow it.
void BaseGameManager::closeContinueGameOptionScreen(Action next)
{
    if (!std::exchange(isOfferOpen_, false))
        return;
    // With no screen there is nothing to slide away, so the next step runs at once.
    if (!continueOptionScreen_) {
        next();
        return;
    }
    // The player may choose while the screen is still coming down. Without this, both slides would
    // move the same anchors.
    killTweensOf(*continueOptionScreen_);
    whenDone(*this, slide(*continueOptionScreen_, ScreenPlace::ABOVE), std::move(next));
}

void BaseGameManager::onUserDeclinedToContinueGame()
{
    closeContinueGameOptionScreen([this] { onContinueScreenClosedAfterUserDecline(); });
}

void BaseGameManager::onContinueScreenClosedAfterUserDecline()
{
    isOfferOpen_ = false;
    // Destroyed only after it has slid out, as this runs at the end of the slide.
    Util::destroyGameObject(continueOptionScreen_);
    runGameOverShakeSequence();
}

void BaseGameManager::onUserUsedRewardedVideoOption()
{
    // The offer stays open while the video plays. If the player declines meanwhile, the late
    // reward finds the flag cleared and changes nothing. whileAlive covers the manager being gone
    // by the time the video ends.
    if (isOfferOpen_)
        AdManager::currentAdManager->attemptToShowAdFormat(
            AD_FORMAT_TYPE::REWARDED_VIDEOS, edition_.rewardedVideoPlacement,
            whileAlive(*this, [this] { continueSameGameAfterUsingContinueGameOption(); }));
}

void BaseGameManager::onUserUsedCurrencyOptionToContinueGame()
{
    // Only a price that is on show is charged.
    if (isOfferOpen_ && continueOptionScreen_) {
        // The price is read from the screen, so the player pays what was displayed. A second tap
        // finds the offer closed and isn't charged, even while the screen is still sliding away.
        const int cost = continueOptionScreen_->get<ContinueGameOptionScreen>()->currencyAmountToContinueGame();
        ContinueGameOptionManager::useInGameCurrencyOptionToContinueGame(cost, *gameCurrencyManager);
    }
    // If the offer has already been closed, this call has no effect.
    continueSameGameAfterUsingContinueGameOption();
}

void BaseGameManager::continueSameGameAfterUsingContinueGameOption()
{
    closeContinueGameOptionScreen([this] {
        Util::destroyGameObject(continueOptionScreen_);
        // The pause comes after the screen has gone, so the player has 1 s before the next grid is
        // asked for.
        makeSequence(*this).appendInterval(BREATHER_SECONDS).onComplete([this] { createNextGrid(true, 0); });
    });
}

} // namespace bristlow::legacy
