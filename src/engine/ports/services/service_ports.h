// The services that lie beyond the game. Each answers on a later frame, never inside the call.
#pragma once

#include <memory>

namespace bristlow {

struct ServicePorts {
    std::shared_ptr<class AdNetwork> ads;
    std::shared_ptr<class Telemetry> telemetry;
    std::shared_ptr<class ScoreService> scores;
    std::shared_ptr<class SocialNetwork> social;
    std::shared_ptr<class Reminders> reminders;
    std::shared_ptr<class ShareSheet> shareSheet;
    std::shared_ptr<class Connectivity> connectivity;
    /// Null where the screen cannot be recorded.
    std::shared_ptr<class ScreenRecorder> screenRecorder;
};

/// The running engine's.
const ServicePorts& services();

} // namespace bristlow
