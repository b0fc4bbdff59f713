// A recorder of the game's screen, and what it reports back.
#pragma once

#include "engine/core/handle.h"

#include <string>

namespace bristlow {

class IScreenRecorder {
public:
    virtual ~IScreenRecorder() = default;

    virtual bool IsScreenRecordingAvailable() const = 0;
    virtual void StartRecording() = 0;
    virtual void StopRecording() = 0;
    virtual void DiscardRecording() = 0;
    virtual void PlayRecordingIfPossible() = 0;
    virtual bool IsAnyRecordingAvailableToView() const = 0;
};

class IScreenRecorderListener {
public:
    virtual ~IScreenRecorderListener() = default;

    virtual void RecordingStarted(const std::string& message) = 0;
    // Kept by design: nothing in the game calls it.
    virtual void RecordingStartError(const std::string& message) = 0;
    virtual void RecordingStopped(const std::string& message) = 0;
    virtual void RecordingDiscarded(const std::string& message) = 0;
    // Kept by design: nothing in the game calls it.
    virtual void RecorderDisabled(const std::string& message) = 0;
    // Kept by design: nothing in the game calls it.
    virtual void RecorderEnabled(const std::string& message) = 0;
    // Kept by design: nothing in the game calls it.
    virtual void RecordingErrorOccured(const std::string& message) = 0;
    virtual void RecordingAvailable(const std::string& message) = 0;
    // Kept by design: nothing in the game calls it.
    virtual void RecordingUnavailable(const std::string& message) = 0;
};

class ScreenRecorder : public IScreenRecorder {
public:
    /// The newest game scene's.
    Handle<IScreenRecorderListener> listener;
};

} // namespace bristlow
