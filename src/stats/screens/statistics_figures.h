// The rows of the statistics screen, top to bottom: what each is called and how its figure is written.
#pragma once

#include "engine/core/color.h"

#include <functional>
#include <string>
#include <vector>

namespace bristlow {

class StatisticsSummary;

struct StatisticsFigure {
    /// Also the name of the row's node.
    std::string name;
    const char* icon = "";
    Color color;
    std::function<std::string()> caption;
    std::function<std::string(const StatisticsSummary&)> value;
    /// In the other modes a wrong swipe ends the game, so there is little to count.
    bool burstOnly = false;
};

const std::vector<StatisticsFigure>& statisticsFigures();

std::string getMoustacheLengthString(float centimetres);
std::string getAverageClearanceRateText(double percent);
std::string getAverageClearanceRateInSecondsText(double seconds);

} // namespace bristlow
