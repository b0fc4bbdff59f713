/*
 * Makes the scene's component reachable as the current delegator, and hands its quit button and
 * its end on to the tutorial manager.
 */
#include "session/tutorial/tutorial_delegator_game_manager.h"

#include "engine/widgets/button.h"
#include "foundation/audio/audio_manager.h"

namespace bristlow {

void TutorialDelegatorGameManager::onCreate()
{
    if (currentDelegatorManager)
        currentDelegatorManager->DestroyStaticInstance();
    currentDelegatorManager = this;
    quitTutorialButton->clicked.connect(*this, [this] { onEndTutorialButtonTap(); });
}

void TutorialDelegatorGameManager::DestroyStaticInstance()
{
    currentGameManager->tearDown();
    // A newer instance may have taken the handle by now, and then keeps it.
    if (currentDelegatorManager == this)
        currentDelegatorManager = nullptr;
}

void TutorialDelegatorGameManager::onEndTutorialButtonTap() const
{
    AudioManager::playButtonTap();
    currentGameManager->endTutorial();
}

} // namespace bristlow
