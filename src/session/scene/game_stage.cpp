/*
 * Assembles the pieces that grid scenes share and hands them back as references in one GameStage.
 * The theme controller comes first, because the helpers enter the panels they create in its colour
 * lists as they go. The container is then filled piece by piece, and the grid comes before the
 * timer and the aids, which both take parts of it. The entry animation and the keyboard are wired
 * last, since they point at finished pieces.
 */
#include "session/scene/game_stage.h"

#include "character/bristlow_character.h"
#include "character/entry/main_game_scene_animation.h"
#include "economy/aids/aid_bar.h"
#include "economy/wallet/in_game_currency_local.h"
#include "kit/kit.h"
#include "rules/sentences/display/rule_display_animation.h"
#include "screens/theme/main_game_color_theme_controller.h"
#include "session/input/line_chooser.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow {
namespace {

constexpr float FLOOR_THICKNESS = 5;
// 285 - 5 = 280. The curtains and the character's place end here, and the last 5 units before the
// rule band are left for the ink strip.
constexpr float FLOOR = StageBand::RULE - FLOOR_THICKNESS;

// Turns two distances from the canvas top into full-width anchors. `bottom` must be the larger:
// `band(285, 505)` starts at 285 and is 220 high.
constexpr Anchors band(float top, float bottom)
{
    return kit::box(0, top, CANVAS_SIZE.x, bottom - top);
}

/// A darker weave over the theme's ground, so that it suits every world. The lining keeps his hat in sight on a
/// dark one.
Node& addCurtains(Node& container, MainGameColorThemeController& theme)
{
    // An odd count gives both outer stripes the same shade: stripes 0 and 22 are even and get
    // 0.28.
    constexpr int STRIPES = 23;
    constexpr Color DYE = Color::hex(0x23604F);
    Node& curtains = container.addChild("Curtains", band(StageBand::CURTAINS, FLOOR)).setPivot({0.5f, 1});
    theme.fadedRuleDisplayBackgroundGraphics.emplace_back(curtains.add<Panel>(palette::MINT));
    kit::panel(curtains, {}, palette::PAPER.withAlpha(0.45f));
    for (int stripe = 0; stripe < STRIPES; ++stripe) {
        // Both edges are worked out from the stripe's index, so the right edge of one is the same
        // fraction as the left edge of the next, and rounding opens no gap. The casts matter, as
        // whole-number division would give 0 for each left edge.
        const Anchors place{static_cast<float>(stripe) / STRIPES, 0, static_cast<float>(stripe + 1) / STRIPES, 1};
        kit::panel(curtains, place, DYE.withAlpha(stripe % 2 == 0 ? 0.28f : 0.38f));
    }
    return curtains;
}

// Shares its theme list with the curtains, so both grounds are coloured as one.
Node& addRuleBand(Node& container, MainGameColorThemeController& theme)
{
    Node& ruleBand = container.addChild("Rule band", band(StageBand::RULE, StageBand::TIMER));
    theme.fadedRuleDisplayBackgroundGraphics.emplace_back(ruleBand.add<Panel>(palette::MINT));
    // The anchors lie on the band's top edge and have no height. The offset makes the strip 5
    // units high and puts it above the band, from 280 to 285, where the curtains stop.
    kit::panel(ruleBand, {0, 1, 1, 1}, palette::INK).node().setOffsets({0, 0}, {0, FLOOR_THICKNESS});
    buildRuleDisplayArea(ruleBand);
    return ruleBand;
}

// The caller picks the theme list, which is how the two halves of the bar come to have different
// styles.
Node& addHUD(Node& topBar, std::string name, const Anchors& anchors, MainGameColorThemeController::Graphics& painted)
{
    Node& half = topBar.addChild(std::move(name), anchors);
    painted.emplace_back(half.add<Panel>(palette::BLUE));
    return half;
}

/// The counter is drawn for the whole head of the screen, but slides in with the right half of the bar.
InGameCurrencyLocal& addDiamonds(Node& rightHUD)
{
    Node& counter = buildGameDiamondCounter(rightHUD);
    // The right half begins at the middle of the canvas, so a left edge of -360 brings the box
    // back to the canvas's own left edge. It is 280 high, far more than the bar's 84.
    counter.setAnchors(kit::box(-GameStage::HUD_SIZE.x, 0, CANVAS_SIZE.x, FLOOR, GameStage::HUD_SIZE));
    return *counter.get<InGameCurrencyLocal>();
}

// `stage` is const, but its members are references, so the animation behind it can still be filled
// in. The aids come as a separate argument because GameStage keeps their root and the single aids,
// not the AidBar.
void wireEntry(const GameStage& stage, Node& curtains, Node& ruleBand, const AidBar& aids)
{
    MainGameSceneAnimation& entry = stage.entry;
    entry.leftHUDDisplayPanel = stage.leftHUD;
    entry.rightHUDDisplayPanel = stage.rightHUD;
    entry.ruleDisplayContainer = ruleBand;
    entry.stripedCurtainsContainer = curtains;
    entry.bristlowCharacter = stage.character.node();
    entry.leftOperatorContainer = stage.grid.sizing.leftOperatorContainer;
    entry.rightOperatorContainer = stage.grid.sizing.rightOperatorContainer;
    entry.topOperatorContainer = stage.grid.sizing.topOperatorContainer;
    for (const BasePowerUp* aid : aids.all())
        entry.powerUpButtons.emplace_back(aid->node());
    entry.timer = stage.timerBar.root;
    entry.faceAnimationsController = stage.character.face;
    entry.gridAnimationController = stage.grid.feedback;
}

} // namespace

GameStage buildGameStage(Node& parent, std::string name, KeepStatistics keepStatistics)
{
    // Clipped, or the pieces parked off stage would show while the scene slides.
    Node& root = kit::backdrop(parent, std::move(name)).node().setClip(Clip::RECTANGLE);
    // Stays empty for `KeepStatistics::NO`. The aid bar and the diamonds are then given the empty
    // handle.
    Handle<CurrentGameStatistics> statistics;
    if (keepStatistics == KeepStatistics::YES)
        statistics = root.add<CurrentGameStatistics>();
    auto& theme = root.add<MainGameColorThemeController>();
    Node& container = root.addChild("Container");

    Node& curtains = addCurtains(container, theme);
    Node& characterContainer = container.addChild("Bristlow's place", band(StageBand::CURTAINS + 4, FLOOR));
    BristlowCharacter& character = buildBristlowCharacter(characterContainer, 0);
    Node& ruleBand = addRuleBand(container, theme);

    const GridArea grid = buildGridArea(container, band(StageBand::GRID, StageBand::AIDS));
    const TimerBar timerBar = buildTimerBar(container, band(StageBand::TIMER, StageBand::GRID));
    // Without the grid the timer would only count down: its update returns before the shaking, the
    // character's cues and the ticking.
    timerBar.timer.currentGridInfo = grid.gridInfo;
    timerBar.timer.bristlowCharacterAnimationController = character.mood;
    theme.timerColorGraphics.emplace_back(timerBar.fill);
    const AidBar aids = buildAidBar(container, band(StageBand::AIDS, CANVAS_SIZE.y), grid, timerBar.timer, statistics);

    Node& topBar = container.addChild("Top bar", band(0, StageBand::CURTAINS));
    Node& leftHUD = addHUD(topBar, "Left HUD", {0, 0, 0.5f, 1}, theme.firstStylePrimaryColorGraphics);
    Node& rightHUD = addHUD(topBar, "Right HUD", {0.5f, 0, 1, 1}, theme.secondStylePrimaryColorGraphics);
    InGameCurrencyLocal& diamonds = addDiamonds(rightHUD);
    diamonds.currentGameStatistics = statistics;
    theme.secondStyleSecondaryColorGraphics.emplace_back(diamonds.countTextGUI);

    // Braced initialisers run in the order written, so TouchInput joins the root before
    // MainGameSceneAnimation. The rule display is searched for among inactive nodes too and
    // dereferenced at once, so `buildRuleDisplayArea` must have made one by now.
    GameStage stage{.root = root,
                    .container = container,
                    .leftHUD = leftHUD,
                    .rightHUD = rightHUD,
                    .diamonds = diamonds,
                    .characterContainer = characterContainer,
                    .character = character,
                    .ruleDisplay = *ruleBand.findComponent<RuleDisplayAnimation>(Search::INCLUDE_INACTIVE),
                    .timerBar = timerBar,
                    .grid = grid,
                    .aidBar = aids.root,
                    .timeFreeze = aids.timeFreeze,
                    .timeAdd = aids.timeAdd,
                    .twoHints = aids.twoHints,
                    .twoChances = aids.twoChances,
                    .touchInput = root.add<TouchInput>(),
                    .theme = theme,
                    .entry = root.add<MainGameSceneAnimation>(),
                    .statistics = statistics};
    wireEntry(stage, curtains, ruleBand, aids);
    // Gets the same touch input as the stage, which is why it is added only after the GameStage
    // exists.
    auto& keyboard = root.add<LineChooser>();
    keyboard.touchInput = stage.touchInput;
    keyboard.grid = grid.gridInfo;
    keyboard.markers = grid.markers;
    return stage;
}

} // namespace bristlow
