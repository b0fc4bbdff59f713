/*
 * Shows the player's figures for one game mode, or for all games together, behind a bar of tabs.
 * Choosing a tab stores its mode and rewrites the values from that mode's summary; captions and
 * tab names are filled in separately by the localizer, which then refreshes the values as well.
 * Row heights and gaps come from a third component that follows the screen's size. The tabs must
 * exist before the screen is enabled, since enabling it opens the first one.
 */
#include "stats/screens/overall_statistics_screen.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/settings/settings.h"
#include "foundation/util/util.h"
#include "kit/kit.h"
#include "screens/navigation/common_button_handlers.h"
#include "screens/navigation/menu_closer.h"
#include "stats/screens/statistics_figures.h"
#include "stats/statistics_manager.h"

namespace bristlow {
namespace {

constexpr Color activeButtonBackgroundColor = palette::TEAL;
constexpr Color deactiveButtonBackgroundColor = palette::STONE;
constexpr float ROW_HEIGHT_SHARE = 0.05;
constexpr float ROW_SPACING_SHARE = 0.01;
constexpr Vec2 BODY = kit::ScreenFrame::BODY_SIZE;

// No mode means the figures of all games together. A mode's summary is dereferenced unchecked, so
// each mode that has a tab needs one.
const StatisticsSummary& summaryOf(std::optional<GAME_MODE> mode)
{
    StatisticsManager& statistics = *StatisticsManager::currentStatisticsManager;
    if (mode)
        return *statistics.getStatisticsForGameMode(*mode);
    return statistics.getOverAllStatistics();
}

// Divides the time given, not the time taken: 90 seconds over 30 cleared grids give 3. With no
// grid cleared it returns 0 instead of dividing by zero.
double secondsPerClearedGrid(const StatisticsSummary& summary)
{
    const int grids = summary.totalNumGridsCleared();
    return grids > 0 ? summary.totalTimeGivenToSolveTheGrids() / grids : 0;
}

void addTab(OverallStatisticsScreen& screen, Node& bar, std::string name, std::optional<GAME_MODE> mode)
{
    Button& button = kit::button(bar, std::move(name));
    auto& tab = button.node().add<StatisticsScreenButton>();
    tab.gameMode = mode;
    tab.background = button.face->add<Panel>(deactiveButtonBackgroundColor, kit::ROW_RADIUS);
    tab.statTypeTextGUI = kit::label(*button.face, {.anchors = {0.08, 0.1, 0.92, 0.9}, .size = 25});
    // The handler refers to the tab component itself, not to its entry in the list, so later tabs
    // may make the list grow without harm. The same address tells activateStatButton which tab was
    // pressed.
    button.clicked.connect(screen, [&screen, &tab] { screen.onStatsButtonClick(tab); });
    screen.tabs.emplace_back(tab);
}

OverallStatisticsScreen::Row buildFigureRow(Node& list, const StatisticsFigure& figure)
{
    // The row starts without a height; changeGridDimensions gives it one. Both labels start
    // without text too: the localizer sets the caption and refreshCounts the value.
    Node& row = kit::row(list, 0).node();
    row.setName(figure.name);
    kit::icon(row, {0.02, 0.22, 0.09, 0.78}, figure.icon, figure.color);
    // Caption and value overlap between 0.45 and 0.6 of the width. They are aligned to opposite
    // sides, so a long caption can use that space when the number is short.
    Label& caption = kit::label(row, {.anchors = {0.105, 0, 0.6, 1}, .size = 28, .align = Align::LEFT});
    Label& value = kit::number(
        row, {.anchors = {0.45, 0, 0.965, 1}, .size = 34, .color = figure.color, .align = Align::RIGHT, .bold = true});
    return {figure, row, caption, value};
}

} // namespace

void StatisticsScreenButton::setIsActive(bool active)
{
    isActive_ = active;
    background->setColor(active ? activeButtonBackgroundColor : deactiveButtonBackgroundColor);
    statTypeTextGUI->setColor(active ? palette::WHITE : palette::INK);
}

// Runs at each enabling, so the screen comes back on its first tab with fresh figures, whichever
// tab was open before.
void OverallStatisticsScreen::onEnable()
{
    activateStatButton(*tabs.front());
}

void OverallStatisticsScreen::onStatsButtonClick(const StatisticsScreenButton& button)
{
    AudioManager::playButtonTap();
    activateStatButton(button);
}

void OverallStatisticsScreen::activateStatButton(const StatisticsScreenButton& button)
{
    // Compares addresses, so the button must be one of the tabs themselves; a copy would leave
    // them all inactive.
    for (const auto& tab : tabs)
        tab->setIsActive(tab == &button);
    // Has to be set before the refresh, which reads the mode from here.
    shownMode_ = button.gameMode;
    refreshCounts();
}

void OverallStatisticsScreen::refreshCounts()
{
    const StatisticsSummary& summary = summaryOf(shownMode_);
    // An empty mode compares unequal to BURST_MODE, so the overall tab counts as not burst and
    // hides the rows meant for burst alone.
    const bool burst = shownMode_ == GAME_MODE::BURST_MODE;
    for (const Row& row : rows) {
        row.container->setActive(burst || !row.figure.burstOnly);
        // Hidden rows get their value too, so no row holds a figure from an earlier tab.
        row.value->setText(row.figure.value(summary));
    }
    // All of a burst game's grids share one clock, so a share of the time allowed would say nothing.
    averageClearanceRateGUI->setText(burst ? getAverageClearanceRateInSecondsText(secondsPerClearedGrid(summary))
                                           : getAverageClearanceRateText(summary.percentageTimeToClearTheGrid()));
}

void OverallStatisticsScreen::setGameModenames() const
{
    const std::string modeWord = LocalizationManager::getLocalizedTextForCurrentLanguage("mode");
    // Gathers the mode tabs alone: their names share a pattern and are given one font size, while
    // the overall tab keeps its own.
    std::vector<Handle<Label>> modeLabels;
    for (const auto& tab : tabs) {
        if (const std::optional<GAME_MODE> mode = tab->gameMode) {
            LocalizationManager::setupTextGUIWithReadyText(tab->statTypeTextGUI,
                                                           Settings::getGameModeNameTextString(*mode) + " " + modeWord);
            modeLabels.push_back(tab->statTypeTextGUI);
        } else {
            LocalizationManager::setupTextGUIWithLocalizedTextForCurrentLanguage(tab->statTypeTextGUI, "overall");
        }
    }
    // Waits until the loop has put every name in place, so that the sizes are matched on the final
    // texts.
    Util::syncRichTextFontSizes(modeLabels);
}

void StatisticsScreenLocalizer::setupLocalizedText()
{
    screen->setGameModenames();
    for (const auto& row : screen->rows)
        LocalizationManager::setupTextGUIWithReadyText(row.caption, row.figure.caption());
    // The clearance line is a sentence and not a bare number, so it is written again along with
    // the names. The shown mode is kept, and the open tab stays open.
    screen->refreshCounts();
}

void StatisticsScreenGridLayoutAdjust::changeGridDimensions() const
{
    auto* layout = node().get<StackLayout>();
    if (!layout || !sizingTransform)
        return;
    const Vec2 size = sizingTransform->size();
    // Goes through all children, so the clearance row is sized as well, although it is not among
    // the screen's rows. With a height of 1280 each row gets 64 and each gap 12.8.
    for (Node* row : node().children())
        row->setPreferredSize({size.x, size.y * ROW_HEIGHT_SHARE});
    // Starts from the current options so that only the spacing changes.
    StackOptions options = layout->options();
    options.spacing = size.y * ROW_SPACING_SHARE;
    layout->setOptions(options);
}

Node& buildStatisticsScreen(Node& parent)
{
    const auto frame = kit::screenFrame(parent, {.titleKey = "statistics", .color = palette::TEAL});
    closeWith(frame, CommonButtonHandlers::onStatisticsScreenCloseButtonClick);
    auto& screen = frame.root.add<OverallStatisticsScreen>();
    frame.root.add<StatisticsScreenLocalizer>().screen = screen;

    Node& tabBar = frame.body.addChild("Tabs", kit::box(20, 20, 680, 80, BODY));
    tabBar.add<HorizontalLayout>(StackOptions{.spacing = 8});
    // The overall tab comes first because onEnable opens the front one.
    addTab(screen, tabBar, "overall", std::nullopt);
    addTab(screen, tabBar, "story", GAME_MODE::STORY_MODE);
    addTab(screen, tabBar, "burst", GAME_MODE::BURST_MODE);
    addTab(screen, tabBar, "infinity", GAME_MODE::INFINITY_MODE);

    // The list spans 112 to 112 + 898 = 1010, where the dividing line starts; the button below it
    // begins at 1038.
    Node& rows = *kit::list(frame.body, kit::box(0, 112, 720, 898, BODY)).content;
    // Measures the whole screen and not the list, so the height shares are parts of the screen's
    // height.
    rows.add<StatisticsScreenGridLayoutAdjust>().sizingTransform = frame.root;
    for (const StatisticsFigure& figure : statisticsFigures())
        screen.rows.push_back(buildFigureRow(rows, figure));
    // Added after the figures, so it closes the list. It has no figure of its own, which is why
    // refreshCounts writes it separately.
    screen.averageClearanceRateGUI =
        kit::label(kit::row(rows, 0, palette::MINT).node(), {.anchors = {0.03, 0, 0.97, 1}, .size = 28, .bold = true});

    kit::panel(frame.body, kit::box(0, 1010, 720, 6, BODY), palette::INK);
    Button& trackRecord = kit::textButton(frame.body, {.anchors = kit::box(130, 1038, 460, 86, BODY),
                                                       .key = "performanceGraph",
                                                       .icon = "show_chart",
                                                       .name = "graphs"});
    trackRecord.clicked.connect(trackRecord, CommonButtonHandlers::onTrackRecordGraphScreenButtonClick);
    return frame.root;
}

} // namespace bristlow
