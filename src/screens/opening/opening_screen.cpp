/*
 * Builds the opening screen as a node tree and wires its entrance. Helpers add the pieces, attach
 * their animation components and pass handles to one director, which plays them later; no entrance
 * is started here. The root splits into moving parts, which hold nearly everything, and static
 * parts under a parent of their own. Places are given as x, y, width and height on a 720 wide
 * layout, with y growing downwards.
 */
#include "screens/opening/opening_screen.h"

#include "character/bristlow_character.h"
#include "economy/displays/boost_icon_launching_animation.h"
#include "economy/displays/currency_count_container_animation.h"
#include "engine/input/main_button.h"
#include "kit/kit.h"
#include "screens/navigation/android_back_button.h"
#include "screens/navigation/common_button_handlers.h"
#include "screens/navigation/icon_row.h"
#include "screens/opening/opening_screen_movement_animation.h"
#include "screens/opening/play_button_animation.h"
#include "screens/opening/start_screen_icon_container_animation.h"
#include "screens/opening/start_up_animation_event_handler.h"
#include "screens/opening/start_up_canvas_animation.h"
#include "screens/opening/stroked_decoration_animation.h"
#include "services/social/facebook_login_incentive.h"
#include "services/social/facebook_login_invite_button.h"
#include "stats/news/news_ticker_manager.h"

namespace bristlow {
namespace {

using kit::box;

// Edges of the coloured band, 868 - 640 = 228 high. The frame's panels and ink lines, the ribbons
// and the character's stage are all placed from these two, so they move together when an edge
// changes.
constexpr float BAND_TOP = 640;
constexpr float BAND_BOTTOM = 868;
// The ribbons lie just outside the band: the upper from 612 to 640, the lower from 868 to 896.
constexpr float RIBBON_HEIGHT = 28;

StartUpCanvasAnimation& addFrame(Node& parent)
{
    Node& root = parent.addChild("Frame");
    const auto bar = [&](const Anchors& anchors, Color color) -> Node& {
        return kit::panel(root, anchors, color).node();
    };
    auto& frame = root.add<StartUpCanvasAnimation>();
    // Each blue strip overlaps its ink line by one unit, so no gap shows between them: the upper
    // strip ends at 112 + 17 = 129 and its line starts at 128; the lower strip starts at 407 and
    // its line ends at 408.
    frame.gameNameBorderTopBlueStrip = bar(box(420, 112, 300, 17), palette::BLUE);
    frame.gameNameBorderBottomBlueStrip = bar(box(0, 407, 300, 17), palette::BLUE);
    frame.gameNameBorderTop = bar(box(0, 128, 720, 6), palette::INK);
    frame.gameNameBorderBottom = bar(box(0, 402, 720, 6), palette::INK);
    frame.strokedDecorationBluePanel = bar(box(0, BAND_TOP, 360, BAND_BOTTOM - BAND_TOP), palette::BLUE);
    frame.strokedDecorationRedPanel = bar(box(360, BAND_TOP, 360, BAND_BOTTOM - BAND_TOP), palette::RED);
    // Both ink lines straddle an edge of the band with one unit outside it: 639 to 643 at the top,
    // 865 to 869 at the bottom.
    frame.bottomStrokeTopBorder = bar(box(0, BAND_TOP - 1, 720, 4), palette::INK);
    frame.bottomStrokeBottomBorder = bar(box(0, BAND_BOTTOM - 3, 720, 4), palette::INK);
    return frame;
}

void addTitle(Node& parent, StartUpAnimationEventHandler& director)
{
    // Both lines are created empty, because the director sets their text by language. Their
    // smallest size is half the full one: 42 for the upper line, 75 for the lower.
    const auto line = [&](const Anchors& anchors, float size, Color color) -> Label& {
        const TextStyle style{.font = fonts::TITLE, .size = size, .minSize = size / 2, .wrap = false};
        return parent.addChild("Title", anchors).add<Label>("", style, color);
    };
    director.topTextUI = line(box(40, 140, 640, 104), 84, palette::RED);
    // With the tag line under the name.
    director.bottomTextUI = line(box(30, 206, 660, 194), 150, palette::INK);
}

void addCharacter(Node& parent, StartUpAnimationEventHandler& director)
{
    constexpr float HEIGHT = 405;
    // The stage stands on the band's lower edge and is taller than the band: its top is at 868 -
    // 405 = 463, which is 177 above the band.
    Node& stage = parent.addChild("Stage", box(160, BAND_BOTTOM - HEIGHT, 400, HEIGHT));
    const BristlowCharacter& character = buildBristlowCharacter(stage);
    auto& entrance = stage.add<OpeningScreenMovementAnimation>();
    entrance.bristlowCharacter = character.node();
    entrance.egghead = character.egghead;
    entrance.hatContainer = character.hatContainer;
    entrance.eyePiece = character.eyePiece;
    director.bristlowCharacterOpeningScreenMovementAnimation = entrance;
    director.faceAnimationsController = character.face;
    director.bristlowCharacterAnimationsController = character.mood;
}

PlayButtonAnimation& addPlayButton(Node& parent)
{
    Button& play = kit::button(parent, "play", box(288, 910, 144, 144));
    play.clicked.connect(play, OpeningScreenButtonHandlers::onPlayButtonClick);
    play.node().add<MainButton>();
    // The paper disc is inset by 7 percent on each side, about 10 of the 144 units, which leaves a
    // red ring around it.
    kit::disc(*play.face, {}, palette::RED).setShadow(kit::SHADOW_DEPTH);
    kit::disc(*play.face, {0.07, 0.07, 0.93, 0.93}, palette::PAPER).setOutlineWidth(4);
    kit::image(*play.face, {0.33, 0.24, 0.79, 0.76}, "play");
    auto& animation = play.node().add<PlayButtonAnimation>();
    // The whole button node is scaled, so the discs and the icon grow with it.
    animation.playButtonRectangle = play.node();
    return animation;
}

StartScreenIconContainerAnimation& addIcons(Node& parent)
{
    const IconRow row = buildIconRow(parent, box(20, 1078, 680, 126),
                                     {{MenuIcon::OPTIONS, palette::BLUE},
                                      {MenuIcon::STATISTICS, palette::TEAL},
                                      {MenuIcon::AWARDS, palette::RED},
                                      {MenuIcon::BOOSTERS, palette::TEAL},
                                      {MenuIcon::SHOP, palette::BLUE}});
    row.openMenus();
    auto& rocket = row.root.add<BoostIconLaunchingAnimation>();
    // The rocket and the gear move only the icon inside the button's face, while the pop scales
    // the button's own node, so the two animations never work on the same node.
    rocket.rocketBoostImageRectTransform = row[MenuIcon::BOOSTERS]->face->find("Icon");
    auto& animation = row.root.add<StartScreenIconContainerAnimation>();
    animation.settingsIcon = row[MenuIcon::OPTIONS]->face->find("Icon");
    animation.boostIconLaunchAnimation = rocket;
    for (const auto& button : row.buttons)
        animation.iconContainers.emplace_back(button->node());
    return animation;
}

} // namespace

OpeningScreenParts buildOpeningScreen(Node& parent)
{
    Node& root = kit::backdrop(parent, "Opening Screen").node();
    Node& movingParts = root.addChild("Moving Parts");
    Node& staticPartsParent = root.addChild("Static Parts Parent");
    Node& staticParts = staticPartsParent.addChild("Static Parts");
    movingParts.add<HomeScreenBackButtonHandler>();

    // Created before the pieces, because the helpers write into it. Its onStart uses the ticker,
    // the labels and the character's entrance, so these must be set before it runs.
    auto& director = movingParts.add<StartUpAnimationEventHandler>();
    director.startCanvasAnimator = addFrame(movingParts);
    director.strokeDecorationAnimator = buildStrokedDecoration(
        movingParts, box(0, BAND_TOP - RIBBON_HEIGHT, 720, RIBBON_HEIGHT), box(0, BAND_BOTTOM, 720, RIBBON_HEIGHT));
    addTitle(movingParts, director);
    addCharacter(movingParts, director);
    director.playButtonAnimation = addPlayButton(movingParts);
    director.startScreenIconContainerAnimation = addIcons(movingParts);
    director.currencyCountContainerAnimationController = buildDiamondPill(staticParts, movingParts);
    director.facebookLoginButton = buildFacebookLoginInviteButton(movingParts, box(270, 28, 430, 64));
    // No handle is kept: the director calls the incentive statically once the login button has
    // appeared.
    buildFacebookLoginIncentive(movingParts, box(270, 100, 430, 110));
    director.newsTicker = buildNewsTicker(movingParts, box(0, 1224, 720, 56));

    return {root, movingParts, staticPartsParent, staticParts};
}

} // namespace bristlow
