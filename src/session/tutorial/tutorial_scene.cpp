/*
 * Assembles the tutorial from the stage of the normal game and the pieces that only the tutorial
 * has. buildTutorialScene creates the stage, adds the managers to its root, and hands them
 * references to everything they later show, hide or animate. Nothing is played from here: the
 * phases are run by the game manager stored in the delegator. Several pieces are built hidden and
 * wait for that side to switch them on.
 */
#include "session/tutorial/tutorial_scene.h"

#include "character/bristlow_character.h"
#include "character/entry/main_game_scene_animation.h"
#include "economy/wallet/in_game_currency_local.h"
#include "engine/scene/templates.h"
#include "kit/kit.h"
#include "rules/sentences/display/rule_display_animation.h"
#include "screens/navigation/common_button_handlers.h"
#include "screens/theme/main_game_color_theme_controller.h"
#include "session/input/touch_input.h"
#include "session/scene/game_stage.h"
#include "session/tutorial/result_help_panel.h"
#include "session/tutorial/tutorial_delegator_game_manager.h"
#include "session/tutorial/tutorial_help_text_gui_manager.h"
#include "session/tutorial/tutorial_result_op_combo_game_manager.h"
#include "session/tutorial/tutorial_rule_display.h"
#include "session/tutorial/tutorial_score_manager.h"

namespace bristlow {
namespace {

// The size of one list row, and also the frame in which dressRow measures its boxes, so that both
// change together.
constexpr Vec2 ROW{660, 124};

constexpr Anchors inHUD(float left, float top, float width, float height)
{
    return kit::box(left, top, width, height, GameStage::HUD_SIZE);
}

// Gives the node back, so that a piece can be built, hidden and stored in one expression.
Node& hidden(Node& node)
{
    node.setActive(false);
    return node;
}

void addTopBar(const GameStage& stage, TutorialDelegatorGameManager& scene)
{
    scene.quitTutorialButton = kit::textButton(stage.leftHUD, {.anchors = inHUD(16, 12, 124, 56),
                                                               .key = "tutorial.endTutorial",
                                                               .color = palette::PAPER,
                                                               .textColor = palette::INK,
                                                               .size = 26,
                                                               .name = "skip"});
    kit::headline(
        stage.leftHUD,
        {.anchors = inHUD(156, 18, 188, 54), .key = "tutorial.tutorial", .size = 34, .color = palette::WHITE});
    scene.livesContainer = kit::icon(stage.rightHUD, inHUD(165, 20, 46, 46), "favorite").node();
    // The diamonds belong to the stage already; they are only hidden here, and the handle is kept
    // so that they can be shown later.
    scene.currencyContainer = hidden(stage.diamonds.node());
}

/// Rows that take the grid's place.
Node& addList(const GameStage& stage, std::string name)
{
    // The list reaches from the top of the grid's band to 10 units above the aids. It covers the
    // grid's place, which is why it starts hidden.
    Node& list = stage.container.addChild(std::move(name),
                                          kit::box(30, StageBand::GRID, ROW.x, StageBand::AIDS - StageBand::GRID - 10));
    list.add<VerticalLayout>(StackOptions{.spacing = 12});
    return hidden(list);
}

// Expects a row of the size ROW, since the boxes are shares of it: the disc starts at 22 and is 80
// high, which leaves 22 below it in a height of 124.
void dressRow(Node& row, const char* icon, Color color, const std::string& headingKey, const std::string& textKey)
{
    row.add<Panel>(palette::SAND, kit::ROW_RADIUS);
    kit::icon(kit::disc(row, kit::box(20, 22, 80, 80, ROW), color).node(), {0.21, 0.21, 0.79, 0.79}, icon);
    kit::label(row,
               {.anchors = kit::box(120, 20, 526, 44, ROW), .key = headingKey, .align = Align::LEFT, .bold = true});
    kit::paragraph(row, {.anchors = kit::box(120, 64, 526, 40, ROW), .key = textKey, .size = 26, .align = Align::LEFT});
}

Node& addShopItems(const GameStage& stage)
{
    Node& list = addList(stage, "Shop items");
    // One key serves three ends: "shop.aids" names the button, and with ".heading" and
    // ".explanation" added it finds the two texts.
    const auto add = [&](const std::string& key, const char* icon, void (*open)()) {
        Button& button = kit::button(list, key);
        // The vertical layout places the rows, so a row states its size here and has no anchors of
        // its own.
        button.node().setPreferredSize(ROW);
        button.clicked.connect(button, open);
        dressRow(*button.face, icon, palette::TEAL, key + ".heading", key + ".explanation");
    };
    add("shop.aids", "storefront", CommonButtonHandlers::onStoreTradeAidsButtonClick);
    add("shop.boost", "rocket_launch", CommonButtonHandlers::onBoostersMainScreenButtonClick);
    return list;
}

// Lets the managers reach the stage through the scene's fields. A part that is left out here stays
// unset for them, so a new field needs its line in this list.
void referToStage(const GameStage& stage, TutorialDelegatorGameManager& scene)
{
    scene.currentGridInfo = stage.grid.gridInfo;
    scene.gridLayoutManager = stage.grid.layout;
    scene.gridAnimationController = stage.grid.feedback;
    scene.gridContainer = stage.grid.root;
    scene.ruleDisplay = stage.ruleDisplay;
    scene.timer = stage.timerBar.timer;
    scene.bristlowCharacterAnimationController = stage.character.mood;
    scene.touchInput = stage.touchInput;
    scene.sceneAnimationController = stage.entry;
    scene.theme = stage.theme;
}

} // namespace

Node& buildTutorialScene(Node& parent)
{
    const GameStage stage = buildGameStage(parent, "Tutorial Scene", KeepStatistics::NO);
    // The stage's entry would otherwise animate the aids and the timer at the start. The stage
    // itself is const, but its parts are references and can still be changed.
    stage.entry.runPowerupAnimationAtStart = stage.entry.runGameTimerAnimationAtStart = false;
    // Without a grid to shake, the timer runs out quietly.
    stage.timerBar.timer.currentGridInfo = nullptr;
    stage.root.add<TutorialDelegatorScoreManager>();

    auto& scene = stage.root.add<TutorialDelegatorGameManager>();
    // The manager is given the scene before referToStage has filled it, so its constructor may
    // keep the reference but must not read the fields yet.
    scene.currentGameManager = std::make_unique<TutorialResultOpComboGameManager>(scene);
    referToStage(stage, scene);
    addTopBar(stage, scene);
    // The hint lies in the aid bar, with a margin of 4% at the sides and 8% above and below, and
    // is hidden until a phase asks for it.
    scene.swipeOrUseGridButtonHelpTextGUI =
        kit::paragraph(stage.aidBar, {.anchors = {0.04, 0.08, 0.96, 0.92}, .size = 28, .color = palette::WHITE});
    scene.swipeOrUseGridButtonHelpTextGUI->setLineSpacing(1.15f);
    hidden(scene.swipeOrUseGridButtonHelpTextGUI->node());
    // Takes the band from the timer down to the grid, so the worked line stands above the grid and
    // leaves it in view.
    scene.resultHelpContainer =
        buildResultHelpPanel(stage.container, kit::box(0, StageBand::TIMER, 720, StageBand::GRID - StageBand::TIMER));
    scene.boosterShopItemsContainer = addShopItems(stage);
    scene.helpTextGUIManager = buildTutorialHelpTexts(stage);
    return stage.root;
}

void registerTutorialSceneTemplates()
{
    registerTemplate(PrefabPaths::TUTORIAL_SCREEN_PREFAB, buildTutorialScene);
    registerTutorialDialogueTemplates();
}

} // namespace bristlow
