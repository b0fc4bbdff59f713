/*
 * Shows a page of scores for one leaderboard and one period, chosen with two strips of tabs.
 * open() builds the screen beyond the canvas edge and picks the leaderboard; onStart() wires the
 * tabs, loads the first page and slides the screen in. A tab tap changes the choice and loads
 * again, and the answer replaces the rows. One static handle, current_, marks the open screen;
 * close() clears it and destroys the node after the slide out.
 */
#include "services/game_services/local_scores_screen.h"

#include "engine/ports/services/service_ports.h"
#include "engine/scene/templates.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "kit/kit.h"
#include "screens/navigation/android_back_button.h"
#include "services/game_services/game_services_manager.h"
#include "services/game_services/leaderboard.h"
#include "services/localized.h"
#include "services/rank_colors.h"

#include <fmt/chrono.h>

namespace bristlow {
namespace {

// The number of scores asked for in one load.
constexpr int ROWS = 25;
constexpr float ROW_HEIGHT = 100;
constexpr float SLIDE_SECONDS = 0.25f;
// One full canvas width to the side: the slide in starts here and the slide out ends here.
constexpr Vec2 OFF_SCREEN{CANVAS_SIZE.x, 0};

// Takes positions and sizes in the units of the frame's body and leaves the conversion to anchors
// to kit::box().
Anchors inBody(float left, float top, float width, float height)
{
    return kit::box(left, top, width, height, kit::ScreenFrame::BODY_SIZE);
}

// The tabs come back in the order of the keys. Callers depend on it, because a tab's index is the
// choice it stands for.
std::vector<Handle<Button>> addTabs(Node& body, const Anchors& anchors, float textSize,
                                    const std::vector<std::string>& keys)
{
    Node& strip = body.addChild("Tabs", anchors);
    strip.add<HorizontalLayout>(StackOptions{.spacing = 14});
    std::vector<Handle<Button>> tabs;
    tabs.reserve(keys.size());
    for (const std::string& key : keys)
        tabs.emplace_back(kit::textButton(strip, {.key = key, .size = textSize}));
    return tabs;
}

void markChosen(const std::vector<Handle<Button>>& tabs, std::size_t chosen, Color color)
{
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        tabs[index]->face->findComponent<Panel>()->setColor(index == chosen ? color : palette::SAND);
        tabs[index]->face->findComponent<Label>()->setColor(index == chosen ? palette::WHITE : palette::INK);
    }
}

/// Such as "Today, 14:05" or "4 Mar 2026".
std::string describe(DateTime when)
{
    // Compares calendar days, not elapsed time: at 00:10 a score from 23:50 is already shown with
    // its date. Times are cut down to the minute, so 14:05:59 reads 14:05.
    if (when.startOfDay() == WallClock::now().startOfDay())
        return localized("localScores.todayAt",
                         {fmt::format("{:%H:%M}", std::chrono::floor<std::chrono::minutes>(when.timeOfDay()))});
    const auto date = when.date();
    // The month number completes the text key: March gives "localScores.month3".
    const std::string month = localized(fmt::format("localScores.month{}", unsigned{date.month()}));
    return fmt::format("{} {} {}", unsigned{date.day()}, month, int{date.year()});
}

void addRow(Node& list, const PlatformScore& score)
{
    Node& row = kit::row(list, ROW_HEIGHT).node();
    const RankColors colors = rankColors(score.rank);
    Node& badge = kit::disc(row, {0.02, 0.17, 0.15, 0.83}, colors.main).node();
    kit::number(badge, {.text = std::to_string(score.rank), .size = 32, .color = colors.text, .bold = true});
    kit::label(row, {.anchors = {0.19, 0, 0.56, 1},
                     .text = describe(score.date),
                     .size = 28,
                     .color = palette::BLUE,
                     .align = Align::LEFT});
    kit::number(row, {.anchors = {0.58, 0, 0.95, 1},
                      .text = kit::withThousands(score.value),
                      .size = 42,
                      .color = score.rank == 1 ? palette::RED : palette::INK,
                      .align = Align::RIGHT,
                      .bold = true});
}

Node& buildLocalScoresScreen(Node& parent)
{
    const auto frame = kit::screenFrame(parent, {.titleKey = "localScores.title", .color = palette::TEAL});
    kit::label(frame.body,
               {.anchors = inBody(36, 22, 648, 48), .key = "localScores.subtitle", .size = 28, .color = palette::BLUE});

    auto& screen = frame.root.add<LocalScoresScreen>();
    screen.closeButton = frame.closeButton;
    // The tab order must follow LeaderboardsManager::getAllLeaderboards(), as the tab index is
    // used to pick from that list.
    screen.boardTabs = addTabs(frame.body, inBody(36, 88, 648, 80), 32, {"localScores.score", "localScores.rounds"});
    // These indexes are cast straight to TimeScope in load(), so their order must be that of the
    // enum.
    screen.periodTabs = addTabs(frame.body, inBody(36, 188, 648, 68), 26,
                                {"localScores.today", "localScores.week", "localScores.allTime"});
    screen.list = kit::list(frame.body, inBody(16, 272, 688, 878));

    Node& notice = frame.body.addChild("No Results", inBody(80, 440, 560, 330));
    kit::icon(kit::disc(notice, {0, 0.48, 1, 1}, palette::SAND).node(), {0.2, 0.2, 0.8, 0.8}, "star", palette::GOLD);
    kit::paragraph(notice, {.anchors = {0, 0, 1, 0.42}, .key = "localScores.none", .size = 32});
    // Hidden at first, so the screen does not claim to be empty before an answer has come.
    notice.setActive(false);
    screen.emptyNotice = notice;
    return frame.root;
}

} // namespace

void LocalScoresScreen::open(const std::string& leaderboardId)
{
    // While a screen is open a further call is ignored, even for another leaderboard.
    if (current_)
        return;
    current_ = instantiate(buildLocalScoresScreen, sceneRoot()).setPosition(OFF_SCREEN).get<LocalScoresScreen>();
    const auto boards = LeaderboardsManager::getAllLeaderboards();
    // onStart() loads whatever board_ names, so the choice has to be made before it runs. An ID
    // that matches no leaderboard leaves board_ at its initial value.
    for (std::size_t index = 0; index < boards.size(); ++index)
        if (GameServicesManager::getGameServicesScoreLeaderboardId(*boards[index]) == leaderboardId)
            current_->board_ = index;
}

void LocalScoresScreen::onStart()
{
    AndroidBackButton::registerGameObjectForBackButtonHandling(node());
    closeButton->clicked.connect(*this, [this] { close(); });
    wireTabs(boardTabs, board_);
    wireTabs(periodTabs, period_);
    load();
    // Unscaled, so the slide does not depend on the game's time scale and runs even while that is
    // zero.
    tweenPosition(node(), {}, SLIDE_SECONDS).ease(Ease::OutQuad).unscaled();
}

// The choice is captured by reference and must be a member of this screen, since the handlers use
// it long after this call. The index is captured by value, giving each tab its own.
void LocalScoresScreen::wireTabs(const std::vector<Handle<Button>>& tabs, std::size_t& choice)
{
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        tabs[index]->clicked.connect(*this, [this, &choice, index] {
            AudioManager::playButtonTap();
            choice = index;
            load();
        });
    }
}

void LocalScoresScreen::load()
{
    // The tabs are marked at once, while the old rows stay until the answer arrives.
    markChosen(boardTabs, board_, palette::RED);
    markChosen(periodTabs, period_, palette::BLUE);
    // The temporary vector is gone after this statement, but the reference stays good because it
    // leads to a string inside the manager's leaderboard. at() throws when board_ is outside the
    // list, so the manager must exist by now.
    const std::string& id =
        GameServicesManager::getGameServicesScoreLeaderboardId(*LeaderboardsManager::getAllLeaderboards().at(board_));
    services().scores->loadScores(id, static_cast<TimeScope>(period_), ROWS,
                                  whileAlive(*this, [this, load = ++loads_](const ScorePage& page) {
                                      // Drops answers that a later tap has overtaken. If load 1 is
                                      // for today and load 2 for the week, loads_ is 2, so a late
                                      // answer to load 1 is ignored and cannot replace the week's
                                      // rows.
                                      if (load == loads_)
                                          show(page);
                                  }));
}

void LocalScoresScreen::show(const ScorePage& page)
{
    // Old rows go first, or the new page would be added below them.
    list->content->destroyChildren();
    for (const PlatformScore& score : page.scores)
        addRow(*list->content, score);
    // Back to the top, as the list may have been scrolled during the previous page.
    list->scrollTo(0);
    emptyNotice->setActive(page.scores.empty());
}

void LocalScoresScreen::close()
{
    // A second tap during the slide out ends here, because current_ no longer points to this
    // screen.
    if (current_ != this)
        return;
    // Cleared before the slide rather than after it, so open() can already build a new screen
    // while this one leaves.
    current_ = nullptr;
    AudioManager::playButtonTap();
    AndroidBackButton::deregisterGameObjectForBackButtonHandling(node());
    // Stops a slide in that is still running, which would otherwise move the same node against the
    // slide out.
    killTweensOf(node());
    tweenPosition(node(), OFF_SCREEN, SLIDE_SECONDS).ease(Ease::OutQuad).unscaled().onComplete([this] {
        node().destroy();
    });
}

} // namespace bristlow
