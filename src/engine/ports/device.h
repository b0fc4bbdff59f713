// Facts about the machine, and the clock on its wall.
#pragma once

#include "engine/core/date_time.h"

#include <string>

namespace bristlow {

class Device {
public:
    virtual ~Device() = default;

    virtual DateTime utcNow() const = 0;
    /// Local time minus UTC.
    virtual TimeSpan utcOffset() const = 0;
    /// Stable across starts, and private to this game.
    virtual std::string uniqueId() const = 0;
    /// Such as "en" or "pt"; empty when unknown.
    virtual std::string languageCode() const = 0;
    virtual int memoryMegabytes() const = 0;
    virtual std::string applicationVersion() const = 0;
    /// Opens the link in the player's browser; returns whether that could be started.
    virtual bool openLink(const std::string& url) = 0;
};

} // namespace bristlow
