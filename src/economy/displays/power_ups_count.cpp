/*
 * Shows a pill with one emblem and one count for each aid type. The builder makes the cells and
 * stores the labels by type; refreshPowerUpCounts fills them on start, or hides the pill from a
 * newcomer.
 */
#include "economy/displays/power_ups_count.h"

#include "economy/aids/aid_emblem.h"
#include "kit/kit.h"
#include "stats/counters/session_statistics.h"
#include "stats/statistics_manager.h"

namespace bristlow {
namespace {

constexpr int MIN_LAUNCHES = 2;
constexpr int MIN_GAMES = 2;

} // namespace

void PowerUpsCount::refreshPowerUpCounts() const
{
    StatisticsManager& statistics = *StatisticsManager::currentStatisticsManager;
    // Both minimums must be met: five launches with one finished game still hide the pill. The
    // labels are then left as they are.
    if (SessionStatistics::currentSessionStatistics->totalNumSessionsTillDateIncludingCurrent < MIN_LAUNCHES ||
        statistics.getOverAllStatistics().totalGamesPlayed() < MIN_GAMES) {
        powerUpsCountContainer->setActive(false);
        return;
    }
    for (const auto& [type, label] : countTextGUIs)
        label->setText(std::to_string(statistics.getNumPowerUpsAvailableToUse(type)));
}

PowerUpsCount& buildPowerUpsCount(Node& parent, const Anchors& anchors)
{
    Node& root = parent.addChild("Aid counts", anchors);
    Node& pill = kit::pill(root, {}, palette::INK).node();
    pill.add<HorizontalLayout>(StackOptions{.padding = 10});
    auto& counts = root.add<PowerUpsCount>();
    counts.powerUpsCountContainer = pill;
    // Goes through the full list of types, so a type added there gets its cell and its refresh
    // without a change here.
    for (const POWERUP_TYPE type : ALL_POWERUP_TYPES) {
        Node& cell = pill.addChild("Aid count");
        buildAidEmblem(cell, {0, 0, 0.48, 1}, type);
        counts.countTextGUIs[type] =
            kit::number(cell, {.anchors = {0.5, 0, 0.95, 1}, .text = "0", .color = palette::WHITE, .bold = true});
    }
    return counts;
}

} // namespace bristlow
