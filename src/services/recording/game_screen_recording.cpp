/*
 * Runs the record and watch buttons on top of a screen recorder that may be absent. A tap sends a
 * command to the recorder, and the recorder's messages, not the tap, change the recording state,
 * the icon's colour and the buttons. The record button belongs to a running game and the watch
 * button to a finished one, with isGameOver deciding which a message may bring up. The presenting
 * methods hide both buttons before they show one, so the two do not appear together.
 */
#include "services/recording/game_screen_recording.h"

#include "engine/ports/services/service_ports.h"
#include "foundation/audio/audio_manager.h"
#include "kit/kit.h"

#include <utility>

namespace bristlow {

void GameScreenRecording::onCreate()
{
    // May be null, which the methods below treat as recording being unavailable.
    delegateScreenRecorder_ = services().screenRecorder;
    if (delegateScreenRecorder_)
        delegateScreenRecorder_->listener = {*this, *this};
    hideBothButtons();
    // Paints the first colour directly, since setRecording(false) would see no change and skip it.
    changeGraphicsBasedOnRecordingStatus();
    recordButton->clicked.connect(*this, [this] { recordButtonTapped(); });
    showRecordedVideoButton->clicked.connect(*this, [this] { showRecordedVideoButtonTapped(); });
}

void GameScreenRecording::onStart()
{
    // Drops a recording left from before this scene. The listener was set in onCreate(), so it is
    // in place for the recorder's reply.
    DiscardRecording();
}

void GameScreenRecording::presentRecordVideoButtonIfNecessary()
{
    hideBothButtons();
    recordButtonContainer->setActive(IsScreenRecordingAvailable());
}

void GameScreenRecording::presentShowVideoButtonIfNecessary()
{
    // Returns before anything is hidden, so without a recorder the buttons stay as they are.
    if (!IsScreenRecordingAvailable())
        return;
    hideBothButtons();
    // Both buttons end up hidden when there is nothing to watch.
    showRecordedVideoButtonContainer->setActive(IsAnyRecordingAvailableToView());
}

bool GameScreenRecording::isShowVideoButtonPresented() const
{
    return IsScreenRecordingAvailable() && showRecordedVideoButtonContainer->isActiveSelf();
}

void GameScreenRecording::hideBothButtons()
{
    hideRecordVideoButton();
    hideShowRecordedVideoButton();
}

void GameScreenRecording::recordButtonTapped()
{
    if (!IsScreenRecordingAvailable())
        return;
    // isRecording_ does not change here but when the recorder reports a start or stop, so a start
    // that fails does not leave the icon in the recording colour.
    if (isRecording_)
        StopRecording();
    else
        StartRecording();
    AudioManager::playButtonTap();
}

void GameScreenRecording::showRecordedVideoButtonTapped()
{
    // Tested again at the tap, because the recording may have gone since the button was shown.
    if (!IsScreenRecordingAvailable() || !IsAnyRecordingAvailableToView())
        return;
    AudioManager::playButtonTap();
    PlayRecordingIfPossible();
}

void GameScreenRecording::setRecording(bool recording)
{
    // The exchange stores the new value and returns the old one, so repeated messages do not
    // repaint the icon.
    if (std::exchange(isRecording_, recording) != recording)
        changeGraphicsBasedOnRecordingStatus();
}

void GameScreenRecording::changeGraphicsBasedOnRecordingStatus()
{
    recordButtonIconGraphic->setColor(isRecording_ ? RECORDING_COLOR : RESTING_COLOR);
}

bool GameScreenRecording::IsScreenRecordingAvailable() const
{
    return delegateScreenRecorder_ && delegateScreenRecorder_->IsScreenRecordingAvailable();
}

bool GameScreenRecording::IsAnyRecordingAvailableToView() const
{
    return delegateScreenRecorder_ && delegateScreenRecorder_->IsAnyRecordingAvailableToView();
}

void GameScreenRecording::StartRecording()
{
    if (delegateScreenRecorder_)
        delegateScreenRecorder_->StartRecording();
}

void GameScreenRecording::StopRecording()
{
    if (delegateScreenRecorder_)
        delegateScreenRecorder_->StopRecording();
}

void GameScreenRecording::DiscardRecording()
{
    if (delegateScreenRecorder_)
        delegateScreenRecorder_->DiscardRecording();
}

void GameScreenRecording::PlayRecordingIfPossible()
{
    if (delegateScreenRecorder_)
        delegateScreenRecorder_->PlayRecordingIfPossible();
}

void GameScreenRecording::RecordingDiscarded(const std::string& /*message*/)
{
    setRecording(false);
    hideShowRecordedVideoButton();
}

void GameScreenRecording::RecorderDisabled(const std::string& /*message*/)
{
    setRecording(false);
    hideRecordVideoButton();
}

void GameScreenRecording::RecorderEnabled(const std::string& /*message*/)
{
    // Starts from a clean state: an old recording is dropped and the icon reset before the button
    // may return. After the game is over the button stays away.
    DiscardRecording();
    setRecording(false);
    if (!isGameOver())
        presentRecordVideoButtonIfNecessary();
}

void GameScreenRecording::RecordingAvailable(const std::string& /*message*/)
{
    // A recording that becomes ready during the game brings up no button. The game-over side has
    // to call presentShowVideoButtonIfNecessary() itself in that case.
    if (isGameOver())
        presentShowVideoButtonIfNecessary();
}

void GameScreenRecording::RecordingUnavailable(const std::string& /*message*/)
{
    if (isShowVideoButtonPresented())
        hideShowRecordedVideoButton();
}

// onCreate() uses these handles without testing them, so all of them must be set before it runs.
GameScreenRecording& buildScreenRecordingButtons(Node& parent, const Anchors& anchors)
{
    Node& root = parent.addChild("Recording Buttons", anchors);
    Button& record = kit::iconButton(root, {.icon = "videocam", .color = palette::INK, .name = "record"});
    Button& watch = kit::iconButton(root, {.icon = "movie", .color = palette::INK, .name = "watchRecording"});

    auto& recording = root.add<GameScreenRecording>();
    recording.recordButton = record;
    recording.recordButtonContainer = record.node();
    // The icon is itself a label. Inactive nodes are searched too, so it is found even while
    // hidden.
    recording.recordButtonIconGraphic = record.face->findComponent<Label>(Search::INCLUDE_INACTIVE);
    recording.showRecordedVideoButton = watch;
    recording.showRecordedVideoButtonContainer = watch.node();
    return recording;
}

} // namespace bristlow
