// The player's lifetime figures, with a tab for each game mode.
#pragma once

#include "foundation/localization/base_screen_localizer.h"
#include "foundation/settings/game_mode.h"

#include <optional>

namespace bristlow {

class Graphic;
struct StatisticsFigure;

/// A tab.
class StatisticsScreenButton : public Component {
public:
    /// None for all the modes together.
    std::optional<GAME_MODE> gameMode;
    Handle<Graphic> background;
    Handle<Label> statTypeTextGUI;

    bool isActive() const { return isActive_; }
    void setIsActive(bool active);

private:
    bool isActive_ = false;
};

/// Opens on the overall tab, also when the player comes back to it from the graphs.
class OverallStatisticsScreen : public Component {
public:
    struct Row {
        const StatisticsFigure& figure;
        Handle<Node> container;
        Handle<Label> caption;
        Handle<Label> value;
    };

    /// The overall tab comes first.
    std::vector<Handle<StatisticsScreenButton>> tabs;
    std::vector<Row> rows;
    Handle<Label> averageClearanceRateGUI;

    void onStatsButtonClick(const StatisticsScreenButton& button);
    void refreshCounts();
    void setGameModenames() const;

private:
    void onEnable() override;
    void activateStatButton(const StatisticsScreenButton& button);

    std::optional<GAME_MODE> shownMode_;
};

/// Writes the labels that are put together from several texts.
class StatisticsScreenLocalizer : public BaseScreenLocalizer {
public:
    Handle<OverallStatisticsScreen> screen;

private:
    void setupLocalizedText() override;
};

/// Sizes the rows of its node's layout in proportion to another node.
class StatisticsScreenGridLayoutAdjust : public Component {
public:
    Handle<Node> sizingTransform;

    void changeGridDimensions() const;

private:
    void onStart() override { changeGridDimensions(); }
};

Node& buildStatisticsScreen(Node& parent);

} // namespace bristlow
