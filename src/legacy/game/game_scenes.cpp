/*
 * Builds the scenes of the two older games and starts either of them through the normal screen
 * navigation. Both scenes begin with the same scenery, and addGame then hangs the score, bonus,
 * lives and moustache parts on one "Aspects" node and wires them to the manager on the stage's
 * container. They share one statistics object and one timer, so score, bonuses and manager agree
 * on the state of play. The earlier game also needs its discovered operators, game-over prefab and
 * help panel.
 */
#include "legacy/game/game_scenes.h"

#include "character/bristlow_character.h"
#include "character/lives/life_indicator_icon.h"
#include "economy/aids/aid_bar.h"
#include "economy/bonuses/bonuses.h"
#include "economy/indicators/multiplier_factor_boost_gui_indicator.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/resources/prefab_resources_util.h"
#include "foundation/settings/settings.h"
#include "generation/worlds/worlds_manager.h"
#include "grid/primitives/ui_triangle.h"
#include "kit/kit.h"
#include "legacy/aspects/bonus_manager.h"
#include "legacy/aspects/lives_manager.h"
#include "legacy/aspects/moustache_length.h"
#include "legacy/aspects/score_manager.h"
#include "legacy/game/game_manager.h"
#include "legacy/game/game_manager_old.h"
#include "legacy/generation/discovered_operators.h"
#include "screens/navigation/screen_change_handler.h"
#include "session/help/help_text_gui.h"
#include "session/interludes/moustache_length_milestone_notification.h"
#include "session/scene/game_overlays.h"
#include "session/scene/main_game_scene.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow::legacy {
namespace {

ScoreManager& addScore(Node& aspects, const GameScenery& scenery)
{
    auto& score = aspects.add<ScoreManager>();
    // These are the same statistics and timer that addGame gives the manager; separate ones would
    // let the score drift from the game.
    score.currentGameStatistics = scenery.stage.statistics;
    score.timer = scenery.stage.timerBar.timer;
    score.scoreTextGUI = scenery.score;
    score.scoreFactorGUIIndicator = scenery.scoreBadge;
    score.diamondFactorGUIIndicator = scenery.diamondBadge;
    return score;
}

void addBonusMarker(BonusManager& bonus, Node& handleArea)
{
    // The boxes below are measured within 124 by 44. The icon starts at 84 and is 36 wide, which
    // leaves 4 at the right edge, and 4 above and below. The label ends at 80, just short of it.
    constexpr Vec2 SIZE{124, 44};
    // The marker covers the handle area from 57.5 to 80 per cent of its width, at full height.
    Node& marker = kit::pill(handleArea, {0.575f, 0, 0.8f, 1}, palette::INK).node();
    bonus.timerHandleArea = handleArea;
    bonus.bonusUIContainer = marker;
    bonus.bonusUIAssetParent = marker.addChild("Bonus icon", kit::box(84, 4, 36, 36, SIZE));
    bonus.bonusFactorTextGUI = kit::label(
        marker, {.anchors = kit::box(10, 2, 70, 40, SIZE), .size = 26, .color = palette::WHITE, .bold = true});
}

/// The pointer hangs from the marker, wherever that sits on the bar.
void addBonusHelp(BonusManager& bonus, Node& container)
{
    // Both anchors sit at the middle of the marker's bottom edge, so the offsets alone give the
    // size: 40 wide and 32 high, from 18 to 50 below that edge.
    Node& pointer = bonus.bonusUIContainer->addChild("Pointer", {0.5f, 0, 0.5f, 0}).setOffsets({-20, -50}, {20, -18});
    pointer.add<UITriangle>(palette::GOLD);
    bonus.bonusHelptextOKButton = buildBonusHelp(container);
    auto& help = bonus.node().add<HelpTextGUI>();
    help.helpTextPointerTransform = pointer;
    // The button's parent is taken as the container, so the help is handled as a whole and not
    // just its button.
    help.helpTextContainerRectTransform = bonus.bonusHelptextOKButton->node().parent();
    bonus.bonusHelpTextGUI = help;
}

BonusManager& addBonus(Node& aspects, const GameStage& stage)
{
    auto& bonus = aspects.add<BonusManager>();
    // The bonuses are built over the stage's own aid buttons, so the order of these four must
    // match the fields of AidBar.
    const AidBar aids{stage.aidBar, stage.timeFreeze, stage.timeAdd, stage.twoHints, stage.twoChances};
    bonus.currentAvailableBonusList = buildBonuses(aspects, aids, stage.diamonds, *stage.statistics);
    bonus.currentGameStatistics = stage.statistics;
    bonus.timer = stage.timerBar.timer;
    bonus.audioSource = aspects.add<AudioSource>();
    // The marker has to exist before addBonusHelp, which hangs its pointer from bonusUIContainer.
    addBonusMarker(bonus, stage.timerBar.handleArea);
    addBonusHelp(bonus, stage.container);
    return bonus;
}

void addMoustache(Node& aspects, const GameScenery& scenery)
{
    auto& moustache = aspects.add<MoustacheLength>();
    moustache.moustacheDrawAnimation = scenery.stage.character.moustache;
    auto& milestones = *scenery.references.moustacheLengthMilestoneNotificationController;
    // The milestone controller reaches the moustache only through these two functions. They refer
    // to the component itself and not to a local copy, so they outlast this call but must not be
    // used once the component is gone.
    milestones.lengthInMetres = [&moustache] { return moustache.moustacheLengthInMetre(); };
    milestones.redrawMoustache = [&moustache](CurrentGameStatistics& stats) {
        moustache.updateProgress(stats, MoustacheLength::GROWTH_SECONDS, true);
    };
}

/// The level's text names itself, so it takes the place of the round's caption too.
Label& levelLabelOf(const GameScenery& scenery)
{
    for (Node* line : scenery.roundContainer.children())
        line->setActive(line == &scenery.round.node());
    // With the other lines hidden, the label takes the middle half of the container's height.
    scenery.round.node().setAnchors({0, 0.25f, 1, 0.75f});
    return scenery.round;
}

// Manager has to derive from GameSceneReferences and carry the handles set below. The shared set
// is filled here; whatever one game needs alone is added by its own scene builder.
template <class Manager>
Manager& addGame(const GameScenery& scenery)
{
    const GameStage& stage = scenery.stage;
    Node& aspects = stage.root.addChild("Aspects");
    addMoustache(aspects, scenery);
    auto& lives = aspects.add<LivesManager>();
    lives.lifeIndicatorIconPrefab = buildLifeIndicatorIcon;
    lives.lifeIndicatorIconsParentLayoutGroup = scenery.lives;

    auto& game = stage.container.add<Manager>();
    // The cast picks out the base part, so all the common scene handles are copied at once and the
    // rest of the manager is untouched.
    static_cast<GameSceneReferences&>(game) = scenery.references;
    game.currentGameStatistics = stage.statistics;
    game.timer = stage.timerBar.timer;
    game.levelTextGUI = levelLabelOf(scenery);
    game.scoreManager = addScore(aspects, scenery);
    game.bonusManager = addBonus(aspects, stage);
    return game;
}

// The card is built at its resting place under the game's node. GameManager_old::onStart saves
// that place and then moves the card out of view, or destroys it if the player has seen it.
Node& addSpecialCaseHelp(GameManager_old& game)
{
    constexpr Vec2 CARD{604, 400};
    Node& card = kit::card(game.node(), kit::box(58, StageBand::GRID + 80, CARD.x, CARD.y), palette::SAND).node();
    kit::headline(card, {.anchors = kit::box(40, 30, 524, 64, CARD), .key = "legacy.specialCase.title", .size = 46});
    kit::paragraph(card, {.anchors = kit::box(48, 104, 508, 150, CARD), .key = "legacy.specialCase.text"});
    // The button is centred: 182 on either side of its 240 makes 604. It starts at 276, clear of
    // the text, which ends at 254.
    Button& ok = kit::textButton(
        card,
        {.anchors = kit::box(182, 276, 240, 88, CARD), .key = "ok", .color = palette::TEAL, .name = "specialCaseOk"});
    ok.clicked.connect(game, [&game] {
        AudioManager::playButtonTap();
        game.closeSpecialCaseHelpTextScreen();
    });
    return card;
}

} // namespace

Node& buildGameManagerScene(Node& parent)
{
    const GameScenery scenery = buildGameScenery(parent);
    // Nothing more is needed here, as GameManager loads its game-over prefab in onCreate.
    addGame<GameManager>(scenery);
    return scenery.stage.root;
}

Node& buildGameManagerOldScene(Node& parent)
{
    const GameScenery scenery = buildGameScenery(parent);
    scenery.stage.root.add<DiscoveredOperators>();
    auto& game = addGame<GameManager_old>(scenery);
    game.gameOverScreenPrefab = *PrefabResourcesUtil::loadPrefabInstance(PrefabPaths::GAME_OVER_SCREEN_PREFAB_PATH);
    // GameManager_old::onStart uses this handle without testing it, so it must be set before the
    // game starts. The card in turn needs the game's node, hence its place after addGame.
    game.specialCasesHelptextContainerRectTransform = addSpecialCaseHelp(game);
    return scenery.stage.root;
}

void playOlderGame(const Template& scene, const std::string& worldId)
{
    // The older scene is registered under the main game's path, so the navigation below opens it
    // like the usual game. That has to happen before the screen change.
    registerTemplate(PrefabPaths::MAIN_GAME_SCREEN_PREFAB_PATH, scene);
    Settings::currentGameMode = GAME_MODE::STORY_MODE;
    // The mode and world are settled before the scene opens, because GameManager reads the current
    // world for its level text, times and colours.
    WorldsManager::currentWorldsManager->resetForGame(GAME_MODE::STORY_MODE, worldId);
    ScreenChangeHandler& screens = *ScreenChangeHandler::screenChangeHandler;
    screens.continueToMainGameScene(screens.baseScreen);
}

} // namespace bristlow::legacy
