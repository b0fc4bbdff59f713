// The game scene's record button and the game-over panel's watch button. Without a recorder both stay hidden.
#pragma once

#include "engine/draw/graphic.h"
#include "engine/ports/services/screen_recorder.h"
#include "engine/widgets/button.h"

namespace bristlow {

class GameScreenRecording : public Component, public IScreenRecorder, public IScreenRecorderListener {
public:
    static constexpr Color RECORDING_COLOR = Color::bytes(224, 88, 88);
    static constexpr Color RESTING_COLOR = Color::bytes(146, 170, 199);

    Handle<Graphic> recordButtonIconGraphic;
    Handle<Button> recordButton;
    Handle<Node> recordButtonContainer;
    Handle<Button> showRecordedVideoButton;
    Handle<Node> showRecordedVideoButtonContainer;
    /// Set by the game scene.
    std::function<bool()> isGameOver = [] { return false; };

    // Kept by design: nothing in the game calls it.
    bool isRecording() const { return isRecording_; }
    void presentRecordVideoButtonIfNecessary();
    void presentShowVideoButtonIfNecessary();
    void hideRecordVideoButton() { recordButtonContainer->setActive(false); }
    void hideShowRecordedVideoButton() { showRecordedVideoButtonContainer->setActive(false); }
    bool isShowVideoButtonPresented() const;

    bool IsScreenRecordingAvailable() const override;
    void StartRecording() override;
    void StopRecording() override;
    void DiscardRecording() override;
    void PlayRecordingIfPossible() override;
    bool IsAnyRecordingAvailableToView() const override;

    void RecordingStarted(const std::string& /*message*/) override { setRecording(true); }
    // Kept by design: nothing in the game calls it.
    void RecordingStartError(const std::string& /*message*/) override { setRecording(false); }
    void RecordingStopped(const std::string& /*message*/) override { setRecording(false); }
    // Kept by design: nothing in the game calls it.
    void RecordingErrorOccured(const std::string& /*message*/) override { setRecording(false); }
    void RecordingDiscarded(const std::string& message) override;
    // Kept by design: nothing in the game calls it.
    void RecorderDisabled(const std::string& message) override;
    // Kept by design: nothing in the game calls it.
    void RecorderEnabled(const std::string& message) override;
    void RecordingAvailable(const std::string& message) override;
    // Kept by design: nothing in the game calls it.
    void RecordingUnavailable(const std::string& message) override;

private:
    void onCreate() override;
    void onStart() override;
    void recordButtonTapped();
    void showRecordedVideoButtonTapped();
    void hideBothButtons();
    void setRecording(bool recording);
    void changeGraphicsBasedOnRecordingStatus();

    std::shared_ptr<ScreenRecorder> delegateScreenRecorder_;
    bool isRecording_ = false;
};

/// The two round buttons, one over the other, in a square of about 72 units. Its node can be moved as a whole.
GameScreenRecording& buildScreenRecordingButtons(Node& parent, const Anchors& anchors);

} // namespace bristlow
