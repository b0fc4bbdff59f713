/*
 * Builds the scene of a game in two layers. `buildGameScenery` takes the common stage and adds the
 * score, the round, the badges, the lives and the overlays; `buildMainGameScene` then hangs the
 * delegators on a node of their own and gives them the pieces they work on. A GameSceneReferences
 * passes through the helpers, each filling its share, and is copied into the game manager's
 * delegator at the end. Whether a panel hangs on the container or on the root decides what it can
 * cover.
 */
#include "session/scene/main_game_scene.h"

#include "character/bristlow_character.h"
#include "character/effects/confetti_celebration.h"
#include "character/entry/main_game_scene_animation.h"
#include "character/lives/life_indicator_icon.h"
#include "economy/aids/aid_bar.h"
#include "economy/bonuses/bonuses.h"
#include "economy/indicators/booster_animations.h"
#include "economy/indicators/multiplier_factor_boost_gui_indicator.h"
#include "economy/wallet/in_game_currency_local.h"
#include "foundation/resources/prefab_paths.h"
#include "grid/view/controls/grid_ui.h"
#include "kit/kit.h"
#include "rules/sentences/display/rule_display_animation.h"
#include "screens/theme/main_game_color_theme_controller.h"
#include "services/recording/game_screen_recording.h"
#include "session/bonus/bonus_manager.h"
#include "session/flow/game_manager_delegator.h"
#include "session/input/touch_input.h"
#include "session/interludes/high_score_manager.h"
#include "session/interludes/moustache_length_milestone_notification.h"
#include "session/interludes/world_manager.h"
#include "session/progress/current_game_statistics_manager.h"
#include "session/progress/level_manager.h"
#include "session/progress/lives_manager.h"
#include "session/progress/moustache_length_manager.h"
#include "session/progress/positive_words_vocabulary.h"
#include "session/progress/score_manager.h"
#include "session/scene/game_overlays.h"
#include "session/timer/game_timer_manager.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow {
namespace {

using Graphics = MainGameColorThemeController::Graphics;

/// A figure in the top bar, under its caption. Both are children of one new node.
Label& addFigure(Node& hud, float left, float width, const char* captionKey, Graphics& painted)
{
    // The caption key doubles as the node's name. Anchors count from the bottom, so in a bar 84
    // high the caption takes about 47 to 72 and the value about 5 to 54.
    Node& figure = hud.addChild(captionKey, kit::box(left, 0, width, GameStage::HUD_SIZE.y, GameStage::HUD_SIZE));
    Label& caption = kit::label(
        figure, {.anchors = {0, 0.56f, 1, 0.86f}, .key = captionKey, .size = 18, .align = Align::LEFT, .bold = true});
    Label& value = kit::number(
        figure, {.anchors = {0, 0.06f, 1, 0.64f}, .text = "0", .size = 38, .align = Align::LEFT, .bold = true});
    // Caption and value go into the same list, so the theme colours them alike.
    painted.insert(painted.end(), {caption, value});
    // Only the value is returned. A caller that needs the whole figure takes the parent of the
    // value's node, as is done for the round.
    return value;
}

Button& addPauseButton(const GameStage& stage)
{
    // As high as the bar and 92 wide. The score starts at 96, so 4 units stay free between them.
    Button& pause = kit::button(stage.leftHUD, "pause", kit::box(0, 0, 92, 84, GameStage::HUD_SIZE));
    // Out of the keys' reach until the game can pause.
    pause.focusable = false;
    Label& icon = kit::icon(*pause.face, {0.22f, 0.22f, 0.78f, 0.78f}, "pause");
    stage.theme.firstStyleSecondaryColorGraphics.emplace_back(icon);
    // Round the icon, which leaves the ring inside the corner and clear of the score beside it.
    pause.focusShape = icon.node();
    pause.focusCornerShare = 0.5f;
    return pause;
}

// Collects what the stage already has; the recording, milestone and overlay fields are filled by
// the helpers below. Call it once for a stage, because it also creates the pause button, and a
// second call would add another.
GameSceneReferences referencesTo(const GameStage& stage)
{
    return {.parentContainerGameObject = stage.container,
            .gameGridContainerGameObject = stage.grid.root,
            .currentGridInfo = stage.grid.gridInfo,
            .gridLayoutManager = stage.grid.layout,
            .gridAnimationController = stage.grid.feedback,
            .touchInput = stage.touchInput,
            .timeFreezePowerUp = stage.timeFreeze,
            .timeAddPowerUp = stage.timeAdd,
            .twoHintsPowerUp = stage.twoHints,
            .twoChancesPowerUp = stage.twoChances,
            .gameCurrencyManager = stage.diamonds,
            .bristlowCharacterAnimationController = stage.character.mood,
            .mainGameSceneBristlowParentContainer = stage.characterContainer,
            .bristlowCharacterTransform = stage.character.node(),
            .startButton = stage.grid.startButton,
            .pauseButton = addPauseButton(stage)};
}

void addRecording(const GameStage& stage, GameSceneReferences& references)
{
    GameScreenRecording& recording = buildScreenRecordingButtons(stage.container, kit::box(20, 196, 72, 72));
    // Captures nothing and asks for the state at each call, so the answer follows the running game
    // and the callback holds no reference to this scene.
    recording.isGameOver = [] { return IRunningGame::isInState(GAME_STATE::GAME_OVER); };
    // The entry animation and the game get the same controller. This is one of the entry's four
    // optional pieces; the other three are set in `buildGameScenery`.
    references.gameScreenRecordingController = stage.entry.gameScreenRecordingController = recording;
    references.recordingButtonsContainer = recording.node();
}

void addMilestones(const GameStage& stage, GameSceneReferences& references)
{
    auto& milestones = stage.root.add<MoustacheLengthMilestoneNotification>();
    // Built before the overlays, so the countdown and the life menu are later children of the
    // container and lie over the confetti.
    milestones.confettiCelebrationController = buildConfetti(stage.container);
    milestones.ruleDisplayAnimationController = stage.ruleDisplay;
    references.moustacheLengthMilestoneNotificationController = milestones;
}

void addOverlays(const GameStage& stage, GameSceneReferences& references)
{
    const TextPanel countdown = buildResumeCountdown(stage.container);
    references.pauseInfoGameObject = countdown.root;
    references.pauseInfoTextGUI = countdown.text;

    const GameMenu lifeMenu = buildLifeMenu(stage.container);
    references.useLifeMenuContainerGameObject = lifeMenu.root;
    references.livesLeftTextGUI = lifeMenu.message;
    // Both menus come as a GameMenu, so `goOn` means using a life here and resuming the game
    // further down.
    references.useLifeButton = lifeMenu.goOn;
    references.useLifeEndGameButton = lifeMenu.endGame;

    // This panel and the pause menu hang on the root, after the container. They therefore lie over
    // everything in it, even screens that are added there during the game. The pause menu comes
    // last and covers the error panel as well.
    const TextPanel error = buildErrorPanel(stage.root);
    references.errorDescriptionContainerGameObject = error.root;
    references.errorDescriptionTextGUI = error.text;

    const GameMenu pauseMenu = buildPauseMenu(stage.root);
    references.pauseScreen = pauseMenu.root;
    references.resumeGameButton = pauseMenu.goOn;
    references.endGameButton = pauseMenu.endGame;
}

// Needs a stage built with `KeepStatistics::YES`, since the statistics handle is dereferenced for
// the bonuses.
void addBonusDelegator(Node& managers, const GameStage& stage)
{
    auto& bonus = managers.add<BonusDelegatorManager>();
    // The stage does not keep its AidBar, so one is put together again from its parts. The values
    // go in by position and must follow the order of the struct's members.
    const AidBar aids{stage.aidBar, stage.timeFreeze, stage.timeAdd, stage.twoHints, stage.twoChances};
    bonus.currentAvailableBonusList = buildBonuses(managers, aids, stage.diamonds, *stage.statistics);
    bonus.audioSource = managers.add<AudioSource>();
    bonus.timerHandleArea = stage.timerBar.handleArea;

    // The left and right anchors are equal, which pins the marker at 80% of the handle area and
    // gives it no width from its parent.
    Node& marker = stage.timerBar.handleArea.addChild("Bonus marker", {0.8f, 0, 0.8f, 1});
    marker.add<TimerHandleSizer>();
    bonus.bonusUIContainer = marker;
    bonus.bonusUIAssetParent = marker.addChild("Bonus icon");
    // These anchors are shares of the marker's width. If the marker were 40 wide, the text would
    // run from 44 to 120, just to the right of it.
    bonus.bonusFactorTextGUI = kit::label(marker, {.anchors = {1.1f, 0, 3, 1}, .size = 24, .align = Align::LEFT});
    bonus.bonusHelptextOKButton = buildBonusHelp(stage.container);
    // This takes the whole help panel, not a label. The builder returns only the button, so the
    // panel is reached as its parent.
    bonus.bonusHelpTextGUI = bonus.bonusHelptextOKButton->node().parent();
}

/// Before the first grid, the rule display and the operator panels would otherwise be blank.
void dressEmptyStage(const GameStage& stage)
{
    // The links here and below are followed without a check, so the rule display's first container
    // and the three operator panels must exist before this is called.
    buildReadySign(*stage.ruleDisplay.container1->innerParentContainer);
    const GridUI& panels = *stage.grid.gridInfo.operatorUIContainers;
    panels.leftOperatorUI->showSymbol("+");
    panels.rightOperatorUI->showSymbol("-");
    panels.topOperatorUI->showSymbol("X");
}

} // namespace

GameScenery buildGameScenery(Node& parent)
{
    // The statistics are required: the bonuses and their delegator are given them later.
    const GameStage stage = buildGameStage(parent, "Main Game Scene", KeepStatistics::YES);
    GameSceneReferences references = referencesTo(stage);
    // Runs from 96 to 346 in a half that is 360 wide. The round takes 24 to 224 of the other half.
    Label& score = addFigure(stage.leftHUD, 96, 250, "game.score", stage.theme.firstStyleSecondaryColorGraphics);
    Label& round = addFigure(stage.rightHUD, 24, 200, "game.round", stage.theme.secondStyleSecondaryColorGraphics);

    stage.entry.startButton = stage.grid.startButton;
    stage.entry.moustacheDrawAnimation = stage.character.moustache;
    // The entry animation's `pauseInfoGameObject` is this hint. The field of the same name in the
    // references is another panel, the countdown after a pause.
    stage.entry.pauseInfoGameObject = buildPauseHint(stage.container);
    buildBoosterNotificationBar(stage.container, kit::box(0, StageBand::RULE, 720, 60));
    dressEmptyStage(stage);
    addRecording(stage, references);

    // Ends at 704 across and 268 down. The recording buttons end at 268 too, so both rows stand
    // level, 12 units above the floor.
    Node& lives = stage.container.addChild("Lives", kit::box(460, 216, 244, 52));
    // Aligned to the right, so a short row of lives keeps to the outer edge.
    lives.add<HorizontalLayout>(StackOptions{.alignment = {1, 0.5f}});
    // The two badges mirror each other on a canvas 720 wide: this one starts 104 from the left,
    // the other ends at 616, 104 from the right.
    auto& scoreBadge =
        buildMultiplierIndicator(stage.container, kit::box(104, 100, 76, 76), BOOSTER_TYPE::SCORE_MULTIPLIER_BOOST);
    auto& diamondBadge =
        buildMultiplierIndicator(stage.container, kit::box(540, 100, 76, 76), BOOSTER_TYPE::DIAMONDS_MULTIPLIER);
    // A child of the timer bar, so it moves with the bar and its box is measured against
    // `TimerBar::SIZE`. It starts 4 units above the bar's top. Until this is set, the timer skips
    // its calls to the badge.
    stage.timerBar.timer.timeAddBoostGUIIndicator = buildMultiplierIndicator(
        stage.timerBar.root, kit::box(632, -4, 76, 76, TimerBar::SIZE), BOOSTER_TYPE::TIME_ADD_BOOST);

    stage.root.add<PositiveWordsVocabulary>();
    addMilestones(stage, references);
    addOverlays(stage, references);
    // The values go in by position, in the order of GameScenery's members. The references are
    // copied here, so whatever fills them has to run before this line.
    return {stage, references, score, round, *round.node().parent(), scoreBadge, diamondBadge, lives};
}

Node& buildMainGameScene(Node& parent)
{
    const GameScenery scenery = buildGameScenery(parent);
    const GameStage& stage = scenery.stage;
    Node& managers = stage.root.addChild("Delegators");

    managers.add<CurrentGameStatisticsDelegatorManager>().currentGameStatistics = stage.statistics;
    managers.add<GameTimerDelegatorManager>().timer = stage.timerBar.timer;
    managers.add<MoustacheLengthDelegatorManager>().moustacheDrawAnimation = stage.character.moustache;
    // High score and world screens open inside the container, which keeps the pause menu and the
    // error panel above them.
    managers.add<HighScoreScreensDelegatorManager>().highScoreScreensParentContainer = stage.container;
    managers.add<WorldDelegatorManager>().worldChangeOverScreenParentContainer = stage.container;
    addBonusDelegator(managers, stage);

    auto& score = managers.add<ScoreDelegatorManager>();
    score.scoreTextGUI = scenery.score;
    score.scoreFactorGUIIndicator = scenery.scoreBadge;
    score.diamondFactorGUIIndicator = scenery.diamondBadge;

    auto& level = managers.add<LevelDelegatorManager>();
    level.levelTextGUI = scenery.round;
    level.levelContainer = scenery.roundContainer;

    auto& lives = managers.add<LivesDelegatorManager>();
    // The builder function itself is handed over, not a finished icon, so icons can be made when
    // they are needed.
    lives.lifeIndicatorIconPrefab = buildLifeIndicatorIcon;
    // One node serves as both the container of the lives and the parent that lays out their icons.
    lives.lifeIndicatorIconsParentLayoutGroup = lives.livesContainer = scenery.lives;

    // The delegator derives from GameSceneReferences. The cast picks out that base, so the
    // assignment copies only those fields and leaves the rest of the component alone. All helpers
    // have filled the references by now.
    static_cast<GameSceneReferences&>(managers.add<GameManagerDelegatorManager>()) = scenery.references;
    return stage.root;
}

// Builds nothing: it only ties each path to its builder. It has to run before either template is
// asked for.
void registerGameSceneTemplates()
{
    registerTemplate(PrefabPaths::MAIN_GAME_SCREEN_PREFAB_PATH, buildMainGameScene);
    registerTemplate(PrefabPaths::MOUSTACHE_LENGTH_MILESTONE_DISPLAY_PREFAB_PATH, buildMoustacheLengthMilestoneDisplay);
}

} // namespace bristlow
