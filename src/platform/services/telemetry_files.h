// Analytics events and crash reports as JSON lines in two small local files. Nothing leaves the computer.
#pragma once

#include "engine/ports/services/telemetry.h"

#include <filesystem>
#include <string>

namespace bristlow {

class TelemetryFiles : public Telemetry {
public:
    /// A file that would outgrow `maxBytes` becomes "<name>.old", in place of the one before.
    explicit TelemetryFiles(std::filesystem::path folder, std::uintmax_t maxBytes = 256 * 1024UL)
        : folder_(std::move(folder)), maxBytes_(maxBytes)
    {
    }

    void recordEvent(const AnalyticsEvent& event) override;
    void recordCrash(const CrashReport& report) override;

private:
    void append(const char* fileName, const std::string& line);
    /// Said once: the game plays on without them.
    void failed(const std::string& why);

    std::filesystem::path folder_;
    std::uintmax_t maxBytes_;
    bool failureLogged_ = false;
};

} // namespace bristlow
