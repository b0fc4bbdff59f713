// This computer: its clock, its language, and its browser.
#pragma once

#include "engine/ports/device.h"

namespace bristlow {

// Holds nothing but the version its creator passes in; the other answers are asked of the system
// at each call.
class LinuxDevice : public Device {
public:
    explicit LinuxDevice(std::string applicationVersion) : version_(std::move(applicationVersion)) {}

    DateTime utcNow() const override;
    // Added to utcNow, this gives local time; it can change while the game runs.
    TimeSpan utcOffset() const override;
    std::string uniqueId() const override;
    std::string languageCode() const override;
    int memoryMegabytes() const override;
    std::string applicationVersion() const override { return version_; }
    bool openLink(const std::string& url) override;

private:
    std::string version_;
};

} // namespace bristlow
