/*
 * Opens the statistics, graph, awards and objectives screens on a headless scene and checks what a
 * player would see and reach. The tests store games or histories first, open a screen through the
 * screen change handler, let time run, and then read labels, positions or the focus from the node
 * tree. The handler, the achievement manager and the worlds manager are shared objects reached
 * through static pointers. Since the screens are animated, the time run between an action and its
 * check is part of the test.
 */
#include "app/start_up.h"
#include "engine/input/focus.h"
#include "engine/input/key.h"
#include "engine/widgets/scroll_view.h"
#include "generation/worlds/worlds_manager.h"
#include "kit/kit.h"
#include "screens/navigation/screen_change_handler.h"
#include "stats/achievements/achievement_manager.h"
#include "stats/graphs/graph_animation.h"
#include "stats/graphs/graphs.h"
#include "stats/graphs/track_record_graph_screen.h"
#include "stats/history/proficiency_tracker.h"
#include "stats/history/score_tracker.h"
#include "stats/screens/achievement_display_container.h"
#include "stats/screens/objectives_screens.h"
#include "stats/statistics_test.h"
#include "workbench/scripted_services.h"
#include "workbench/staged_game.h"

#include <set>

namespace bristlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Row = AchievementDisplayContainer;
using enum GAME_MODE;

class StatisticsScreens : public StatisticsTest {
protected:
    static ScreenChangeHandler& stack()
    {
        // The scene is built only when no handler exists, so later calls reach the same stack of
        // screens. Building it must set the static pointer, which is read straight afterwards.
        if (!ScreenChangeHandler::screenChangeHandler)
            instantiate(buildRootScene, sceneRoot());
        return *ScreenChangeHandler::screenChangeHandler;
    }

    Node& open(void (ScreenChangeHandler::*route)())
    {
        (stack().*route)();
        // The wait lets the screen finish its entrance. It is also long enough for the graph lines
        // to be uncovered, so a test of the uncovering itself cannot come through here.
        run(3);
        return *stack().getCurrentScreen();
    }

    TrackRecordGraphScreen& openGraphs()
    {
        return *open(&ScreenChangeHandler::onTrackRecordGraphScreenButtonClick).get<TrackRecordGraphScreen>();
    }

    static std::string figure(std::string_view row)
    {
        // The row must exist on the current screen, as the result of find() is used unchecked. The
        // last label of a row is its value; a row that is switched off reads as "hidden", which
        // tells it apart from one that shows 0.
        const Node& node = *stack().getCurrentScreen()->find(row);
        return node.isActive() ? node.findComponents<Label>().back()->plainText() : "hidden";
    }

    static std::vector<std::string> scaleOf(const ScoreGraph& graph)
    {
        // The texts run from the top of the axis to the bottom, so front() is the upper limit.
        std::vector<std::string> texts;
        for (const auto& marker : graph.yAxisMarkers)
            texts.push_back(marker->node().isActive() ? marker->plainText() : "hidden");
        return texts;
    }

    static void expectRowsOf(const Node& screen, const AchievementManager::List& achievements)
    {
        const auto rows = screen.findComponents<Row>();
        // The size check protects the indexing below, but it leaves only this helper: the calling
        // test carries on after a failure. Order counts too, as row and achievement are matched by
        // position.
        ASSERT_EQ(rows.size(), achievements.size());
        for (std::size_t index = 0; index < rows.size(); ++index) {
            EXPECT_EQ(rows[index]->achievementCriteriaText->text(), achievements[index]->getAchievementText());
            EXPECT_FALSE(rows[index]->achievementCriteriaText->overflows());
        }
    }

    static StagedGame& stageGame()
    {
        // The world is chosen before the game is built, so that the staged game starts in the
        // story mode's marathon world.
        WorldsManager::currentWorldsManager->resetForGame(STORY_MODE, MARATHON_WORLD_ID);
        return *instantiate(buildStagedGame, *stack().parentCanvas).get<StagedGame>();
    }

    static AchievementManager& achievements() { return *AchievementManager::currentAchievementManager; }

    static std::string focused() { return focus().focused() ? focus().focused()->name() : ""; }

    /// Tab to the screen's list, then Down until the focus leaves it or it stops: the rows that were ever wholly in
    /// view, against all that it holds, and where the focus ended.
    struct Reach {
        std::size_t seen = 0;
        std::size_t rows = 0;
        std::string after;
    };
    Reach reachByDown(const Node& screen)
    {
        // Both loops are bounded, so a focus that never arrives or never leaves fails a check
        // instead of hanging the run.
        for (int tabs = 0; tabs < 20 && focused() != "List"; ++tabs)
            press(Key::NEXT);
        EXPECT_EQ(focused(), "List");
        // The walk below only goes down, so it has to begin at the first row; a list left scrolled
        // from an earlier visit would otherwise hide its upper rows from the count.
        press(Key::FIRST);
        const ScrollView& list = *screen.findComponent<ScrollView>();
        const Rect view = list.node().screenRect();
        // A set, because the same row is usually in view at several offsets and must count once.
        std::set<const Node*> seen;
        std::vector<const Node*> rows;
        // Rows that are switched off can never be seen and would make the two counts differ.
        for (const Node* row : list.content->children())
            if (row->isActive())
                rows.push_back(row);
        // Rows are noted before each press, which includes the starting position. Both corners
        // must lie inside the view, so a row cut off at an edge does not count yet.
        for (int downs = 0; downs < 200 && focused() == "List"; ++downs) {
            for (const Node* row : rows)
                if (view.contains(row->screenRect().min) && view.contains(row->screenRect().max))
                    seen.insert(row);
            const float before = list.offset();
            press(Key::DOWN);
            // Focus still on the list with an unmoved offset means the end was reached and nothing
            // below takes the focus.
            if (focused() == "List" && list.offset() == before)
                break;
        }
        return {seen.size(), rows.size(), focused()};
    }
};

TEST_F(StatisticsScreens, EachTabShowsItsOwnFiguresAfterARestart)
{
    play({{.worldId = MARATHON_WORLD_ID,
           .totalScore = 900,
           .moustacheLength = 1234,
           .powerUpsUsed = {{POWERUP_TYPE::TWO_HINT, 2}},
           .numGridsCleared = 10,
           .totalTimePlayed = 59.9,
           .totalTimeGivenToSolveTheGrids = 1000,
           .actualTimeTakenToClearTheGrids = 999}});
    play({{.worldId = BASIC_WORLD_ID,
           .totalScore = 300,
           .numGridsCleared = 8,
           .numGridsFailedToClear = 3,
           .totalTimeGivenToSolveTheGrids = 63}},
         BURST_MODE);
    restart();
    open(&ScreenChangeHandler::onStatisticsButtonClick);

    // Moustache lengths are shown divided by 100, so 1234 reads "12.34 m". Percentages and
    // averages are cut: 999 of 1000 is "99%", 63 for 8 grids is 7, and 999 of 1063 overall is
    // "93%". Only the burst tab shows failed grids; the overall tab hides them even though burst
    // has 3. The space in " 0%" keeps a figure such as "100%" from matching.
    const struct {
        const char* tab;
        std::vector<std::string> figures;
        const char* lastRow;
    } tabs[]{
        {"story", {"1", "900", "12.34 m", "hidden", "2"}, "99%"},
        {"burst", {"1", "300", "0.00 m", "3", "0"}, "grid: 7"},
        {"infinity", {"0", "0", "0.00 m", "hidden", "0"}, " 0%"},
        {"overall", {"2", "600", "12.34 m", "hidden", "2"}, "93%"},
    };
    for (const auto& [tab, figures, lastRow] : tabs) {
        SCOPED_TRACE(tab);
        tap(tab);
        EXPECT_EQ(figures, (std::vector{figure("gamesPlayed"), figure("avgScore"), figure("totalMoustacheLength"),
                                        figure("gridsFailedToSolve"), figure("TWO_HINT")}));
        auto& list = *stack().getCurrentScreen()->findComponent<ScrollView>();
        list.scrollTo(list.maxOffset());
        EXPECT_TRUE(showsText(lastRow));
        EXPECT_THAT(overflowingTexts(), IsEmpty());
    }
}

TEST_F(StatisticsScreens, ComingBackFromTheGraphsShowsTheOverallTab)
{
    // The only game is a story game. The burst tab chosen below would show 0 games, so the "1"
    // read after coming back proves that this choice was dropped.
    play({{.worldId = MARATHON_WORLD_ID}});
    open(&ScreenChangeHandler::onStatisticsButtonClick);
    tap("burst");
    tap("graphs");
    run(1);
    tap("share");
    run(1);
    EXPECT_THAT(scripted().shareSheet.lastText, testing::HasSubstr("track record"));
    tap("ok");
    run(1);

    pressBack();
    run(1);
    EXPECT_EQ(figure("gamesPlayed"), "1");
    tap("close");
    run(1);
    EXPECT_FALSE(stack().getCurrentScreen());
}

TEST(ScoreAxis, EndsAtTheNextHundred)
{
    // The limit is the next hundred strictly above the best score, so 300 gives 400, and it is
    // never below 200 in these cases. The last one passes the range of int, 2147483647 becoming
    // 2147483700, which is why limits are 64 bits wide.
    const std::pair<int, std::int64_t> cases[]{{0, 200}, {199, 200}, {250, 300}, {300, 400}, {INT_MAX, 2'147'483'700}};
    for (const auto& [best, limit] : cases)
        EXPECT_EQ(ScoreGraph::getMaxLimitOnYAxis({0, best}), limit);
}

TEST_F(StatisticsScreens, GraphsWithoutAGameStillShowTheirAxes)
{
    const auto& screen = openGraphs();
    // With no game at all the axis ends at 100, not at the 200 that a best score of 0 gives, and
    // it is still divided into fifths.
    EXPECT_THAT(scaleOf(*screen.scoreGraph), ElementsAre("100", "80", "60", "40", "20", "0"));
    EXPECT_EQ(screen.node().find("Marker"), nullptr);
}

TEST_F(StatisticsScreens, GraphsOfNoneOneOrAThousandGamesReadWell)
{
    const struct {
        int games;
        int score;
        std::size_t points;
        // A score of 1500 lies on a full hundred, so the axis goes on to 1600; 123456 ends at
        // 123500, written "123.5k". A thousand games are reduced to 35 points.
        const char* top;
    } histories[]{{0, 0, 0, "100"}, {1, 1500, 1, "1600"}, {1000, 123'456, 35, "123.5k"}};
    for (const auto& [games, score, points, top] : histories) {
        SCOPED_TRACE(games);
        // Each round replaces the whole history before the screen is opened. The round brackets
        // matter: they make that many copies of the value, where braces would make a list out of
        // the two numbers.
        ScoreTracker::saveAllScores(std::vector<ScoreGraphDataPoint>(games, {.score = score}));
        ProficiencyTracker::saveAllProficiencies(std::vector<float>(games, 60));
        const auto& screen = openGraphs();
        run(2);
        EXPECT_EQ(screen.scoreGraph->lineGraphRenderers.at(STORY_MODE)->points().size(), points);
        EXPECT_THAT(overflowingTexts(), IsEmpty());
        EXPECT_EQ(scaleOf(*screen.scoreGraph).front(), top);
        pressBack();
        run(1);
    }
}

TEST_F(StatisticsScreens, ModesShareOneTimeAxis)
{
    ScoreTracker::saveAllScores({{.score = 0}, {.gameMode = BURST_MODE, .score = 6200}, {.score = 12345}});
    ProficiencyTracker::saveAllProficiencies({0, 0, 0, 50});
    const auto& screen = openGraphs();
    const auto& lines = screen.scoreGraph->lineGraphRenderers;

    // The best score of 12345 sets the limit to 12400, and each mark is a fifth of it, 2480. The
    // top is shortened to "12.4k" while 9920 is written in full.
    EXPECT_THAT(scaleOf(*screen.scoreGraph), ElementsAre("12.4k", "9920", "7440", "4960", "2480", "0"));
    // The horizontal place is the game's position among the games of all modes: the three games
    // lie at 0, 0.5 and 1, so the burst game stands between the two story games. Its height is
    // 6200 / 12400 = 0.5.
    EXPECT_THAT(lines.at(STORY_MODE)->points(), ElementsAre(Vec2{0, 0}, Vec2{1, 12345.f / 12400}));
    EXPECT_THAT(lines.at(BURST_MODE)->points(), ElementsAre(Vec2{0.5, 0.5}));
    EXPECT_THAT(lines.at(INFINITY_MODE)->points(), IsEmpty());
    EXPECT_THAT(screen.proficiencyGraph->lineGraphRenderer->points(), ElementsAre(Vec2{0, 0}, Vec2{1, 0.5}));

    // The pattern has to match the whole caption, so a mention of the infinity mode, which has no
    // games here, would fail.
    EXPECT_THAT(screen.scoreGraphCaption->plainText(), testing::MatchesRegex("— Story +— Burst"));
    ASSERT_FALSE(screen.scoreGraphLegend->isActive());
    screen.scoreGraphLegend->setActive(true);
    // The first tap hides the burst line and the second brings it back.
    for (const bool shown : {false, true}) {
        tap("BURST_MODE");
        EXPECT_EQ(lines.at(BURST_MODE)->node().isActive(), shown);
    }
}

TEST_F(StatisticsScreens, TheLatestGamesAreDrawnOnceAndStandStillWhileUncovered)
{
    ScoreTracker::saveAllScores(std::vector<ScoreGraphDataPoint>(1000, {.score = 50}));
    // The handler is called directly, since openGraphs() would run past the uncovering. Asking
    // twice in a row imitates a double tap.
    stack().onTrackRecordGraphScreenButtonClick();
    stack().onTrackRecordGraphScreenButtonClick();
    run(1);
    const auto& screen = *stack().getCurrentScreen()->get<TrackRecordGraphScreen>();
    const Node& line = screen.scoreGraph->lineGraphRenderers.at(STORY_MODE)->node();
    const Node& mask = *screen.scoreGraphAnimation->graphParentMaskRectTransform;
    const Rect place = line.screenRect();
    // A line drawn twice would have 70 children.
    EXPECT_EQ(line.children().size(), 35U);
    // At this moment the mask does not touch the line yet. The checks that follow catch it first
    // on its way, when the line must not have moved sideways, and then at the end, when the last
    // point is inside.
    EXPECT_FALSE(mask.screenRect().overlaps(place));

    run(1);
    EXPECT_NEAR(line.screenRect().min.x, place.min.x, 0.01);
    run(1);
    EXPECT_TRUE(mask.screenRect().contains(line.children().back()->screenRect().max));
}

TEST_F(StatisticsScreens, ARowIsColouredByItsProgress)
{
    // Each band includes its upper end: 33 is still yellow and 66 still orange, while 33.5 and
    // 66.1 belong to the next colour. Red is for exactly 0.
    const std::pair<float, Color> cases[]{
        {0, Row::RED_BACKGROUND_COLOR},     {33, Row::YELLOW_BACKGROUND_COLOR},  {33.5, Row::ORANGE_BACKGROUND_COLOR},
        {66, Row::ORANGE_BACKGROUND_COLOR}, {66.1, Row::GREEN_BACKGROUND_COLOR}, {100, Row::GREEN_BACKGROUND_COLOR},
    };
    for (const auto& [progress, color] : cases) {
        SCOPED_TRACE(progress);
        const Row& row = *instantiate(buildAchievementRow, sceneRoot()).get<Row>();
        Node& strip = *row.progressRedBackgroundGameObject;
        // The anchor begins at a height of 0.5 so that a change is noticeable. No progress
        // stretches the strip to the full height, and any progress leaves it as it was; the width
        // of 0.7 must survive both.
        strip.setAnchorMax({0.7f, 0.5f});
        row.assembleContainer(progress, "Goal", "1 / 2");
        EXPECT_EQ(strip.anchors().max, (progress == 0 ? Vec2{0.7f, 1} : Vec2{0.7f, 0.5f}));
        EXPECT_EQ(strip.isActive(), progress < 100);
        EXPECT_EQ(row.backgroundGraphic->color(), color);
        EXPECT_EQ(row.progressBarGraphic->node().isActive(), progress > 0);
        EXPECT_FLOAT_EQ(row.progressBarGraphic->node().anchors().max.x, progress / 100);
        EXPECT_EQ(row.tickSignContainer->isActive(), progress == 100);
    }
}

TEST_F(StatisticsScreens, TheAchievementsScrollFromTheOpenToTheCompletedOnes)
{
    // The game is marked before the restart, so the completed achievements at the end of the list
    // also prove that completion was saved.
    achievements().markAndReturnCompletedAchievementsAfterCurrentGameRun(
        play({{.worldId = MARATHON_WORLD_ID, .totalScore = 5000, .numGridsCleared = 41}}));
    restart();
    const Node& screen = open(&ScreenChangeHandler::onAchievementsButtonClick);
    expectRowsOf(screen, achievements().getSortedAllAchievementListForDisplay());
    const auto rows = screen.findComponents<Row>();
    ASSERT_EQ(rows.size(), 50U);
    // Completed rows have no progress text, so the pointer is tested before it is read. The 41
    // cleared grids appear as the count of a goal that is still open.
    EXPECT_TRUE(std::ranges::any_of(rows, [](const Row* row) {
        return row->progressCountDisplayTextGUI && row->progressCountDisplayTextGUI->text().starts_with("41 / ");
    }));
    EXPECT_TRUE(rows.back()->tickSignContainer->isActive());
    EXPECT_FALSE(rows.back()->progressCountDisplayTextGUI);

    const auto inView = [](const Row* row) { return sceneRoot().containsPoint(row->node().screenRect().center()); };
    // Ten long drags are meant to be more than the 50 rows need; pulling further at the end must
    // leave the last row in view.
    for (int drags = 0; drags < 10; ++drags)
        drag({360, 100}, {360, 1000});
    EXPECT_TRUE(inView(rows.back()));
    send(WheelTurn{CANVAS_SIZE / 2, 100});
    step();
    EXPECT_TRUE(inView(rows.front()));

    pressBack();
    run(1);
    EXPECT_FALSE(stack().getCurrentScreen());
}

TEST_F(StatisticsScreens, DownBringsEveryRowOfTheAwardsAndTheStatisticsIntoView)
{
    play({{.worldId = MARATHON_WORLD_ID, .totalScore = 5000, .numGridsCleared = 41}}, BURST_MODE);
    const Reach awards = reachByDown(open(&ScreenChangeHandler::onAchievementsButtonClick));
    EXPECT_EQ(awards.seen, awards.rows);
    // On the awards screen the focus has nowhere to go below the list and stays there; on the
    // statistics screen it moves on to the graphs button.
    EXPECT_EQ(awards.after, "List") << "nothing below it";
    pressBack();
    run(1);

    const Node& statistics = open(&ScreenChangeHandler::onStatisticsButtonClick);
    const Reach overall = reachByDown(statistics);
    EXPECT_EQ(overall.seen, overall.rows);
    EXPECT_EQ(overall.after, "graphs");
    // The burst tab shows one row more.
    for (int tabs = 0; tabs < 20 && focused() != "burst"; ++tabs)
        press(Key::NEXT);
    // A fatal check, because confirming with the focus elsewhere would press another button and
    // make the count below meaningless.
    ASSERT_EQ(focused(), "burst");
    pressConfirm();
    const Reach burst = reachByDown(statistics);
    EXPECT_EQ(burst.seen, burst.rows);
    // The extra row is the one for failed grids.
    EXPECT_EQ(burst.rows, overall.rows + 1);
}

TEST_F(StatisticsScreens, TheObjectivesSlideAwayWhenAccepted)
{
    // A handle is used here because the panel destroys itself after closing; the last check asks
    // whether it is gone, which a plain reference could not answer.
    const Handle<Node> panel = instantiate(PrefabPaths::OBJECTIVES_SCREEN_PREFAB_PATH, *stack().parentCanvas);
    panel->get<ObjectivesScreen>()->addAchievements(achievements().getNextIncompleteAchievementSet());
    step();
    expectRowsOf(*panel, achievements().getNextIncompleteAchievementSet());
    // An offset limit of 0 means that all the objectives fit without scrolling.
    EXPECT_EQ(panel->findComponent<ScrollView>()->maxOffset(), 0);
    tap("close");
    run(1);
    EXPECT_FALSE(panel);
}

TEST_F(StatisticsScreens, CompletedObjectivesBorrowMrBristlowAndGiveHimBack)
{
    StagedGame& game = stageGame();
    const auto completed = achievements().markAndReturnCompletedAchievementsAfterCurrentGameRun(
        play({{.worldId = MARATHON_WORLD_ID, .totalScore = 5000}}));
    // Without this check an empty list would match an empty screen and the comparison of the rows
    // would prove nothing.
    ASSERT_THAT(completed, testing::Not(IsEmpty()));
    const Node& screen = game.open(PrefabPaths::COMPLETED_OBJECTIVES_SCREEN_PREFAB_PATH);
    screen.get<CompletedObjectivesScreen>()->addAchievements(completed, *game.statistics);
    run(1);
    expectRowsOf(screen, completed);
    EXPECT_TRUE(game.bristlowCharacter().isWithin(screen));

    tap("close");
    // Nothing runs between the tap and these checks, so the answer must be given exactly once and
    // the character must be back with his own parent at once, not after the closing animation.
    EXPECT_THAT(game.answers, ElementsAre("objectives"));
    EXPECT_EQ(game.bristlowCharacter().parent(), &game.bristlowParentContainer());
}

TEST_F(StatisticsScreens, AllOpenOverTheGameOverPanel)
{
    StagedGame& game = stageGame();
    step();
    game.statistics->setTotalScore(777);
    game.endGame();
    run(10);

    // The steps form one walk in which each starts where the last one ended. The first close leads
    // from the graphs back to the statistics, the second to the game over panel, and the third
    // returns there from the awards. Finding 777 on the statistics shows that the game just ended
    // is already counted.
    const std::pair<const char*, const char*> steps[]{
        {"statistics", "777"},     {"graphs", "One dot for every game"},
        {"close", "Games played"}, {"close", "Awards"},
        {"awards", "in one game"}, {"close", "Awards"},
    };
    for (const auto& [button, text] : steps) {
        tap(button);
        run(1);
        EXPECT_TRUE(showsText(text)) << button;
    }
}

} // namespace
} // namespace bristlow
