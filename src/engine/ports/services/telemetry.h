// Where analytics events and crash reports go. Nothing comes back.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace bristlow {

struct AnalyticsEvent {
    using Parameters = std::vector<std::pair<std::string, std::variant<int, float>>>;

    std::string name;
    Parameters parameters;

    // Equal events have the same name and the same parameters in the same order. The variant
    // compares the type held as well, so an int 1 and a float 1 differ.
    bool operator==(const AnalyticsEvent&) const = default;
};

struct CrashReport {
    std::string name;
    std::string message;
    std::string details;
};

class Telemetry {
public:
    virtual ~Telemetry() = default;

    virtual void recordEvent(const AnalyticsEvent& event) = 0;
    virtual void recordCrash(const CrashReport& report) = 0;
};

} // namespace bristlow
