/*
 * Builds the screen of two graph cards and two buttons, and starts the drawing once asked.
 * buildGraphCard makes the parts common to both cards, then addProficiencyGraph and addScoreGraph
 * attach the graph component and its lines and store handles in the screen. Building leaves the
 * lines empty; runGraphScreenAnimation later fills them from the history and plays both reveals.
 * The order of the scale's markers and the margins around the mask are relied on by the graph and
 * animation code.
 */
#include "stats/graphs/track_record_graph_screen.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/settings/settings.h"
#include "foundation/text/text_util.h"
#include "foundation/util/util.h"
#include "kit/kit.h"
#include "screens/navigation/common_button_handlers.h"
#include "screens/navigation/menu_closer.h"
#include "services/sharing/social_manager.h"
#include "stats/graphs/graph_animation.h"
#include "stats/graphs/graph_legend.h"
#include "stats/graphs/graphs.h"

#include <fmt/format.h>

namespace bristlow {
namespace {

constexpr const char* SHARE_TEXT = "My performace track record in #Mr_Bristlow! Looks good, doesn't it?";

constexpr Vec2 BODY = kit::ScreenFrame::BODY_SIZE;
constexpr Vec2 CARD{680, 478};
// Leaves 104 at the left for the scale's texts and ends at 412, just above the caption, which
// starts at 424.
constexpr Anchors PLOT = kit::box(104, 100, 542, 312, CARD);
constexpr int Y_AXIS_STEPS = 5;
constexpr float AXIS_WIDTH = 4;
/// Lighter than the markers, which may sit on an axis.
constexpr Color AXIS_COLOR = mix(palette::STONE, palette::INK, 0.25);
constexpr float RULING_WIDTH = 2;
/// How far the mask reaches past the plot, so that the markers on its edges stay whole.
constexpr float MASK_BLEED = 8;

// Each entry yields a line and a legend entry. Games of a mode not listed here would still take up
// room on the time axis but would not be drawn.
constexpr std::pair<GAME_MODE, Color> MODE_COLORS[]{
    {GAME_MODE::STORY_MODE, palette::RED},
    {GAME_MODE::BURST_MODE, palette::GOLD},
    {GAME_MODE::INFINITY_MODE, palette::BLUE},
};

// Carries the parts of a card from buildGraphCard to the function that adds its graph. It refers
// to nodes and components owned by the scene, so copies of it all reach the same card.
struct GraphCard {
    Node& root;
    GraphAnimation& animation;
    Label& caption;
    std::vector<Handle<Label>> yAxisMarkers;

    GraphLine& addLine(Color color) const
    {
        // The margin undoes the bleed of the mask around it, so the line's rectangle is the plot
        // again and its fractions match the ruling.
        Node& line = animation.graphParentMaskRectTransform->addChild("Line").setMargin(MASK_BLEED);
        // Registering the line lets the animation move it against the mask. A line left out would
        // slide along with the mask instead of standing still.
        animation.graphRenderersRectTransforms.emplace_back(line);
        return line.add<GraphLine>(color);
    }
};

void addScale(GraphCard& card, Node& plot)
{
    // Ruling and texts have separate parents because the animation stretches the first and
    // switches the second on in one go, so the texts are not distorted.
    Node& ruling = plot.addChild("Ruling");
    Node& markers = plot.addChild("Scale");
    // Six steps, from 5 down to 0, give heights of 1, 0.8, 0.6, 0.4, 0.2 and 0. This top-down
    // order is the one setYAxisMarkerText counts on.
    for (int step = Y_AXIS_STEPS; step >= 0; --step) {
        const float y = static_cast<float>(step) / Y_AXIS_STEPS;
        kit::panel(ruling, {0, y, 1, y}, palette::STONE).node().setSizeDelta({0, RULING_WIDTH});
        Label& marker = kit::number(markers, {.anchors = {0, y, 0, y}, .size = 25, .align = Align::RIGHT});
        // The box reaches from 96 to 14 left of the plot. As the plot starts at 104, the text
        // begins 8 inside the card and, aligned right, ends 14 short of the axis.
        marker.node().setOffsets({-96, -20}, {-14, 20});
        card.yAxisMarkers.emplace_back(marker);
    }
    card.animation.yAxisHorizontalMarkingLinesRectTransform = ruling;
    card.animation.yAxisMarkersContainerParent = markers;
}

GraphCard buildGraphCard(Node& body, float top, const std::string& key)
{
    Node& root = kit::card(body, kit::box(20, top, CARD.x, CARD.y, BODY), palette::WHITE).node();
    kit::headline(root, {.anchors = kit::box(30, 20, 620, 56, CARD), .key = key, .size = 36});
    Label& caption = kit::label(
        root, {.anchors = kit::box(30, 424, 620, 40, CARD), .key = key + ".xAxis", .size = 24, .color = palette::BLUE});

    GraphCard card{root, root.add<GraphAnimation>(), caption};
    Node& plot = root.addChild("Plot", PLOT);
    addScale(card, plot);
    const auto axis = [&plot](const Anchors& edge) -> Node& {
        // The edge has no thickness. A margin of -2 on both sides makes it 4 wide, centred on the
        // border of the plot.
        return kit::pill(plot, edge, AXIS_COLOR).node().setMargin(-AXIS_WIDTH / 2);
    };
    card.animation.xAxisRectTransform = axis({0, 0, 1, 0});
    card.animation.yAxisRectTransform = axis({0, 0, 0, 1});
    // The bleed belongs to the outer node, so the mask is exactly as wide as its parent. The
    // animation shifts the mask by one width of its parent and the lines by one width of the mask;
    // only when these are equal do the two moves cancel out.
    card.animation.graphParentMaskRectTransform =
        plot.addChild("Lines").setMargin(-MASK_BLEED).addChild("Mask").setClip(Clip::RECTANGLE);
    return card;
}

void addProficiencyGraph(TrackRecordGraphScreen& screen, const GraphCard& card)
{
    auto& graph = card.root.add<ProficiencyGraph>();
    graph.lineGraphRenderer = card.addLine(palette::TEAL);
    graph.dataPointColor = palette::INK;
    // The top of this scale is fixed, so its texts, 100 down to 0 in steps of 20, can be set while
    // building. Those of the score graph wait for drawGraph, which finds the limit.
    setYAxisMarkerText(card.yAxisMarkers, ProficiencyGraph::MAX_PROFICIENCY);
    screen.proficiencyGraph = graph;
    screen.proficiencyGraphAnimation = card.animation;
}

void addScoreGraph(TrackRecordGraphScreen& screen, const GraphCard& card)
{
    auto& graph = card.root.add<ScoreGraph>();
    graph.yAxisMarkers = card.yAxisMarkers;
    graph.dataPointColor = palette::INK;

    // When shown, the legend takes the place of the caption under the axis.
    Node& legend = kit::panel(card.root, kit::box(104, 420, 542, 50, CARD), palette::WHITE).node();
    legend.add<HorizontalLayout>();
    legend.setActive(false);
    // Lines have to exist before their legend entries, which take their colour from them and
    // switch them on and off.
    for (const auto& [mode, color] : MODE_COLORS) {
        GraphLine& line = card.addLine(color);
        graph.lineGraphRenderers[mode] = line;
        buildGraphLegend(legend, line, mode);
    }
    screen.scoreGraph = graph;
    screen.scoreGraphAnimation = card.animation;
    screen.scoreGraphLegend = legend;
    screen.scoreGraphCaption = card.caption;
}

/// Each mode that has a line, after a dash of its colour. Empty for the story alone, which needs no naming.
std::string namesOfLines(const ScoreGraph& graph)
{
    std::vector<std::string> names;
    bool onlyStory = true;
    for (const auto& [mode, line] : graph.lineGraphRenderers) {
        // A line gets its points in drawGraph, so before that call each mode would be skipped
        // here.
        if (line->points().empty())
            continue;
        // One line of another mode is enough to clear the flag, so a player with burst games alone
        // still gets them named. With no lines at all it stays true and the result is empty.
        onlyStory &= mode == GAME_MODE::STORY_MODE;
        const std::string dash =
            TextUtil::getTextWithColor(TextUtil::getBoldText("—"), Util::colorToHex(line->color()));
        names.push_back(dash + " " + Settings::getGameModeNameTextString(mode));
    }
    return onlyStory ? "" : fmt::to_string(fmt::join(names, "      "));
}

} // namespace

void TrackRecordGraphScreen::runGraphScreenAnimation() const
{
    // Drawing comes first because namesOfLines looks at the points of the score lines. An empty
    // result leaves the caption with the text it was built with.
    proficiencyGraph->drawGraph();
    scoreGraph->drawGraph();
    if (const std::string names = namesOfLines(*scoreGraph); !names.empty())
        scoreGraphCaption->setText(names);
    proficiencyGraphAnimation->runGraphAppearAnimation();
    scoreGraphAnimation->runGraphAppearAnimation();
}

void TrackRecordGraphScreen::onSocialShareButtonClick() const
{
    AudioManager::playButtonTap();
    SocialManager::currentSocialManager->shareOnSocialMedia(*shareButtonIconRectTransform, SHARE_TEXT);
}

Node& buildTrackRecordGraphScreen(Node& parent)
{
    const auto frame = kit::screenFrame(parent, {.titleKey = "performanceGraph", .color = palette::RED});
    closeWith(frame, CommonButtonHandlers::onTrackRecordGraphScreenCloseButtonClick);
    auto& screen = frame.root.add<TrackRecordGraphScreen>();
    // The first card spans 22 to 500 and the second 526 to 1004, which leaves the buttons at 1038
    // clear of both.
    addProficiencyGraph(screen, buildGraphCard(frame.body, 22, "proficiencyGraph"));
    addScoreGraph(screen, buildGraphCard(frame.body, 526, "scoreGraph"));

    Button& statistics = kit::textButton(frame.body, {.anchors = kit::box(40, 1038, 308, 86, BODY),
                                                      .key = "statistics",
                                                      .icon = "bar_chart",
                                                      .color = palette::TEAL});
    statistics.clicked.connect(statistics, CommonButtonHandlers::onStatisticsButtonClick);
    Button& share = kit::textButton(
        frame.body,
        {.anchors = kit::box(372, 1038, 308, 86, BODY), .key = "share", .icon = "share", .color = palette::BLUE});
    share.clicked.connect(screen, [&screen] { screen.onSocialShareButtonClick(); });
    screen.shareButtonIconRectTransform = share.node();
    return frame.root;
}

} // namespace bristlow
