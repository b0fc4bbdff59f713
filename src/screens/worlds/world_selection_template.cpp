/*
 * Lays out the world selection and wires its parts to the components that drive them. The theme
 * receives lists of graphics to recolour, the localizer the texts, and the screen its slots,
 * buttons and lock. The stage and the name band below it hold two equal slots each, so that one
 * world can slide out while the next slides in. Creation order sets what covers what.
 */
#include "engine/scene/templates.h"
#include "foundation/localization/screen_localizers.h"
#include "foundation/resources/prefab_paths.h"
#include "grid/primitives/borders.h"
#include "kit/kit.h"
#include "screens/navigation/menu_closer.h"
#include "screens/options/difficulty_level_button_handlers.h"
#include "screens/worlds/game_mode_button.h"
#include "screens/worlds/game_mode_explanation_screen.h"
#include "screens/worlds/icons/world_icon_templates.h"
#include "screens/worlds/lock_animation.h"
#include "screens/worlds/world_selection_screen.h"
#include "screens/worlds/world_selection_screen_color_theme_controller.h"

namespace bristlow {
namespace {

using Theme = WorldSelectionScreenColorThemeController;

// Units in which the boxes inside the stage are given; kit::box turns them into anchors relative
// to this size.
constexpr Vec2 STAGE{720, 540};
constexpr Vec2 FOOTER{720, 200};
constexpr float SHUTTER_ALPHA = 0.86f;
constexpr float NAME_STRIP_ALPHA = 0.85f;

constexpr Anchors band(float top, float height)
{
    // Strips over the full width of the body. They follow one another without gaps: stage 0 to
    // 540, name 540 to 670, modes 670 to 950, footer from 950.
    return kit::box(0, top, CANVAS_SIZE.x, height, kit::ScreenFrame::BODY_SIZE);
}

WorldSelectionScreen::Slot buildSlot(Node& stage, Node& nameBand)
{
    Node& container = stage.addChild("Icon Slot");
    Panel& namePanel = kit::panel(nameBand, {}, palette::BLUE);
    // A world's two title colours are close in tone, so the name stands on a darker strip.
    kit::panel(namePanel.node(), {0, 0.1, 1, 0.9}, palette::INK.withAlpha(NAME_STRIP_ALPHA));
    // The container fills the stage and is what slides; the holder inside is centered, with 160
    // free at either side and 70 above and below.
    return {container, container.addChild("World Icon", kit::box(160, 70, 400, 400, STAGE)), namePanel,
            kit::label(namePanel.node(), {.anchors = {0.05, 0.1, 0.95, 0.9}, .size = 76, .bold = true})};
}

Graphic& buildDashes(Node& stage, float top)
{
    auto& dashes = stage.addChild("Dashes", kit::box(0, top, STAGE.x, 10, STAGE)).add<DrawStrokedBorder>();
    dashes.numDashes = 16;
    return dashes;
}

void buildLock(Node& stage, WorldSelectionScreen& screen, WorldSelectionScreenLocalizer& texts)
{
    Node& root = stage.addChild("Lock");
    auto& lock = root.add<LockAnimation>();
    // The shutter's node is handed over because the animation scales its width.
    lock.fadeBackgroundRT = kit::panel(root, {}, palette::INK.withAlpha(SHUTTER_ALPHA)).node();

    Node& notice = root.addChild("Padlock", kit::box(160, 80, 400, 240, STAGE));
    lock.lockIconTextRT = notice;
    kit::icon(notice, {0, 0.36, 1, 1}, "lock", palette::PAPER);
    texts.lockedTextGUI = kit::headline(notice, {.anchors = {0, 0, 1, 0.32}, .size = 56, .color = palette::PAPER});

    Button& unlock = kit::button(root, "unlock", kit::box(160, 360, 400, 96, STAGE));
    // The whole button is handed over, not just its face, so the area that takes taps slides along
    // with the picture.
    lock.unlockButtonContainerRT = unlock.node();
    Node& pill = kit::pill(*unlock.face, {}, palette::GOLD).node();
    texts.unlockTextGUI = kit::label(pill, {.anchors = {0.08, 0, 0.5, 1}, .size = 40, .bold = true});
    kit::diamond(pill, {0.53, 0.24, 0.67, 0.76});
    screen.unlockCostTextGUI =
        kit::number(pill, {.anchors = {0.69, 0, 0.94, 1}, .size = 40, .align = Align::LEFT, .bold = true});
    screen.unlockWorldButton = unlock;
    screen.lockAnimation = lock;
}

Button& buildArrow(Node& stage, Theme& theme, float left, const std::string& icon, const std::string& name)
{
    Button& arrow =
        kit::iconButton(stage, {.anchors = kit::box(left, 218, 104, 104, STAGE), .icon = icon, .name = name});
    // The face's panel and its icon, which is a label, follow the second style, so the arrows
    // change colour with the world.
    theme.secondStylePrimaryColorGraphics.emplace_back(arrow.face->findComponent<Panel>());
    theme.secondStyleSecondaryColorGraphics.emplace_back(arrow.face->findComponent<Label>());
    return arrow;
}

} // namespace

Node& buildWorldSelectionScreen(Node& parent)
{
    const auto frame = kit::screenFrame(parent, {.titleKey = "selectWorldTitle"});
    closeWith(frame, WorldSelectionScreen::onWorldSelectionScreenBackButtonClick);
    // The screen's onStart uses the theme through its static handle, so both live on the same
    // root.
    auto& theme = frame.root.add<Theme>();
    auto& texts = frame.root.add<WorldSelectionScreenLocalizer>();
    auto& screen = frame.root.add<WorldSelectionScreen>();
    theme.firstStylePrimaryColorGraphics = {frame.titleBar};
    theme.firstStyleSecondaryColorGraphics = {frame.title};

    Panel& ground = kit::panel(frame.body, band(0, STAGE.y), palette::MINT);
    // Clipping hides the slot that waits one width to the side, and the lock's parts while they
    // are shifted out.
    Node& stage = ground.node().setClip(Clip::RECTANGLE);
    theme.fadedRuleDisplayBackgroundGraphics = {ground};
    theme.ruleTextHighlightColorGraphics = {buildDashes(stage, 18)};
    // The strip is 10 high, so it ends 18 above the stage's lower edge, matching the 18 left free
    // at the top.
    theme.ruleTextNormalColorGraphics = {buildDashes(stage, STAGE.y - 28)};

    // Clipped like the stage, since the names slide through it in the same way.
    Node& nameBand = frame.body.addChild("World Name", band(STAGE.y, 130)).setClip(Clip::RECTANGLE);
    // The two slots are alike, and which is visible is only a starting role that the screen swaps.
    screen.currentVisible = buildSlot(stage, nameBand);
    screen.currentHidden = buildSlot(stage, nameBand);
    // Made after the slots, so the shutter covers the icon, and before the arrows, so they stay on
    // top and browsing goes on past a locked world.
    buildLock(stage, screen, texts);
    screen.previousWorldButton = buildArrow(stage, theme, 26, "chevron_left", "previousWorld");
    // Just the chevron is handed over for dimming; the face behind it keeps its full strength.
    screen.previousWorldButtonGraphic = screen.previousWorldButton->face->findComponent<Label>();
    // At 590 with a width of 104 it ends 26 from the right edge, as far in as its twin on the
    // left.
    screen.nextWorldButton = buildArrow(stage, theme, 590, "chevron_right", "nextWorld");
    screen.nextWorldButtonGraphic = screen.nextWorldButton->face->findComponent<Label>();

    Node& modes = kit::panel(frame.body, band(670, 280), palette::INK).node();
    modes.add<VerticalLayout>(StackOptions{.spacing = 24});
    // Every mode gets a button once; the screen later switches off those that the current world
    // doesn't allow.
    for (const GAME_MODE mode : EnumHelper::VALUES<GAME_MODE>)
        screen.gameModeButtons.emplace_back(buildGameModeButton(modes, mode));

    Node& footer = kit::panel(frame.body, band(950, FOOTER.y), palette::STONE).node();
    buildDifficultyControl(footer, kit::box(30, 22, 660, 150, FOOTER));
    return frame.root;
}

void registerWorldTemplates()
{
    registerTemplate(PrefabPaths::WORLD_SELECTION_SCREEN_PREFAB, buildWorldSelectionScreen);
    registerTemplate(PrefabPaths::GAME_MODE_EXPLANATION_SCREEN_PREFAB, buildGameModeExplanationScreen);
    // The screen instantiates icons by prefab path, so their templates are registered along with
    // its own.
    registerWorldIconTemplates();
}

} // namespace bristlow
