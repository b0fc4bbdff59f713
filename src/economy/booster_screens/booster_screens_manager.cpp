/*
 * Runs the two booster screens, in which a tapped tile slides its category's page in over a
 * clipped area. Taps reach the virtual displayScreen, which starts a change, loads the page, makes
 * room for it and slides it in. A page counts as the current one only once its slide has ended,
 * while the chosen type is stored at the start. The main screen adds folding: its tiles shrink for
 * the first page and grow back when the player expands them. The two build functions lay out the
 * nodes and hand the managers the handles they need before they start.
 */
#include "economy/booster_screens/booster_screens_manager.h"

#include "economy/booster_screens/boost_main_screen_animation.h"
#include "economy/booster_screens/booster_screen_ui.h"
#include "economy/booster_screens/category_icons.h"
#include "economy/displays/wallet_balance.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/resources/prefab_resources_util.h"
#include "screens/navigation/common_button_handlers.h"
#include "screens/navigation/menu_closer.h"
#include "screens/navigation/screen_change_handler.h"
#include "screens/navigation/screen_slides.h"

namespace bristlow {
namespace {

using enum BOOSTER_MAIN_SCREENS_TYPE;
using kit::box;

constexpr float FOLD_SECONDS = 0.5f;
constexpr float TILE_GAP = 12;

constexpr std::pair<BOOSTER_MAIN_SCREENS_TYPE, Color> MAIN_TILES[] = {
    {BOOST_SCORE, palette::RED},
    {BOOST_DIAMONDS, palette::BLUE},
    {BOOST_TIME, palette::BLUE},
    {BOOST_AIDS_MAIN_SCREEN, palette::TEAL},
    {BOOST_CONTINUE_OPTION, palette::TEAL},
    {BOOST_LIVES, palette::RED},
};
constexpr BOOSTER_MAIN_SCREENS_TYPE AID_TILES[] = {BOOST_AIDS_UPGRADE_POWERS_SCREEN, BOOST_AIDS_REDUCE_COST_SCREEN,
                                                   BOOST_AIDS_FREE_UNITS_SCREEN, BOOST_AIDS_INCREASE_LIMIT_SCREEN};

// The area reaches from top to the bottom of the canvas. Its clip hides the parts of a page that
// are still outside while it slides.
Node& addPageArea(Node& screen, float top)
{
    return screen.addChild("Pages", box(0, top, CANVAS_SIZE.x, CANVAS_SIZE.y - top)).setClip(Clip::RECTANGLE);
}

} // namespace

void AidBoostScreenManager::onStart()
{
    for (const auto& icon : icons)
        icon->iconButton->clicked.connect(*this, [this, icon] { onIconButtonTap(*icon); });
    // Goes straight to displayScreen, so the page that opens by itself makes no tap sound.
    if (defaultSelectedIconUI)
        displayScreen(*defaultSelectedIconUI);
}

void AidBoostScreenManager::onIconButtonTap(const AidBoostMainScreenIconGUI& iconGUI)
{
    AudioManager::playButtonTap();
    displayScreen(iconGUI);
}

void AidBoostScreenManager::displayScreen(const AidBoostMainScreenIconGUI& iconGUI)
{
    // The type is stored when a change begins, so a second tap on the same tile is ignored even
    // while its page is still sliding.
    if (iconGUI.screenType == currentScreenOnDisplay_)
        return;
    // Must come before the page is loaded and makeRoom is asked. Tap A and then B during A's
    // slide: A's change is completed, A becomes currentScreen_, and B then pushes A out as usual.
    const Sequence change = beginChange(iconGUI.screenType);
    const Handle<Node> page = PrefabResourcesUtil::loadAndInstantiatePrefabInstance(
        boosterCategory(iconGUI.screenType).prefabPath, *screensParentGameObject);
    page->get<BoosterScreenUI>()->setColorAndTitle(iconGUI.mainGUIColor, iconGUI.titleTextGUI->plainText());

    // The tiles change their fade only once room has been made. For a first page currentScreen_ is
    // empty, and nothing slides out.
    change.append(makeRoom())
        .appendCallback([this] { setEnableDisableStateOnIconButtons(); })
        .append(getScreenMoveForwardAnimation(currentScreen_, page, SCREEN_SLIDE_SECONDS))
        .onComplete([this, page] { onScreenDisplayAnimationComplete(page); });
}

Sequence AidBoostScreenManager::beginChange(BOOSTER_MAIN_SCREENS_TYPE screenType)
{
    // Completed before the new type is stored, so that callbacks of the old change still see their
    // own type.
    runningChange_.complete();
    currentScreenOnDisplay_ = screenType;
    return runningChange_ = makeSequence(*this).unscaled();
}

// Takes over newScreen as the page on show. A null handle just clears the area, as
// expandMainScreen does.
void AidBoostScreenManager::onScreenDisplayAnimationComplete(const Handle<Node>& newScreen)
{
    if (currentScreen_)
        currentScreen_->destroy();
    currentScreen_ = newScreen;
}

void AidBoostScreenManager::setEnableDisableStateOnIconButtons() const
{
    // With NONE on display no tile matches, and all of them return to full strength.
    for (const auto& icon : icons)
        icon->showSelected(icon->screenType == currentScreenOnDisplay_);
}

void BoosterScreensManager::onStart()
{
    AidBoostScreenManager::onStart();
    expandButton->clicked.connect(*this, [this] { onExpandButtonTap(); });
}

void BoosterScreensManager::onExpandButtonTap()
{
    AudioManager::playButtonTap();
    expandMainScreen();
}

void BoosterScreensManager::displayScreen(const AidBoostMainScreenIconGUI& iconGUI)
{
    // The aids have a screen of their own. No change begins here, so the page and the selected
    // tile stay as they are.
    if (iconGUI.screenType == BOOST_AIDS_MAIN_SCREEN)
        ScreenChangeHandler::screenChangeHandler->onAidBoostersMainScreenButtonClick(iconGUI.mainGUIColor);
    else
        AidBoostScreenManager::displayScreen(iconGUI);
}

// Only the first page needs the tiles folded; later ones find them folded already. The answer is
// right because displayScreen has by then completed any earlier change through beginChange.
Sequence BoosterScreensManager::makeRoom()
{
    return hasCategoryScreen() ? Sequence{} : boostMainScreenAnimationsController->runCollapseAnimation(FOLD_SECONDS);
}

void BoosterScreensManager::expandMainScreen()
{
    if (currentScreenOnDisplay() == NONE)
        return;
    const Sequence change = beginChange(NONE);
    // The page goes at once, without sliding out. beginChange has just finished any slide, so a
    // page that was still coming in is destroyed here too.
    onScreenDisplayAnimationComplete(nullptr);
    setEnableDisableStateOnIconButtons();
    change.append(boostMainScreenAnimationsController->runExpandAnimation(FOLD_SECONDS));
}

Node& buildBoostersMainScreen(Node& parent)
{
    // Six tiles in two columns make three rows. Folded, each row is only its caption: 3 * 80 + 2 *
    // 12 = 264.
    constexpr float FOLDED_HEIGHT = 3 * BoostMainScreenIconGUI::CAPTION_HEIGHT + 2 * TILE_GAP;
    const kit::ScreenFrame frame = kit::screenFrame(parent, {"boostMainScreen.title"});
    Node& screen = frame.root;
    closeWith(frame, CommonButtonHandlers::onBoostersMainScreenCloseButtonClick);

    auto& manager = screen.add<BoosterScreensManager>();
    auto& animation = screen.add<BoostMainScreenAnimation>();
    manager.boostMainScreenAnimationsController = animation;
    // The folded tiles end at 150 + 264 = 414, which leaves a gap of 16 above the pages.
    manager.screensParentGameObject = addPageArea(screen, 430);

    Node& tiles = screen.addChild("Tiles", box(20, 264, 680, 992));
    tiles.add<GridLayout>(GridOptions{.columns = 2, .spacing = {TILE_GAP, TILE_GAP}});
    for (const auto& [type, color] : MAIN_TILES) {
        BoostMainScreenIconGUI& icon = buildCategoryIcon(tiles, type, color);
        manager.icons.emplace_back(icon);
        // The manager and the animation hold the same tiles, one for taps and fading, the other
        // for folding.
        animation.allIconGUIs.emplace_back(icon);
    }
    Button& expand = kit::textButton(screen, {.anchors = box(500, 1280, 200, 60),
                                              .key = "boostMainScreen.all",
                                              .icon = "expand_more",
                                              .color = palette::INK,
                                              .size = 28,
                                              .name = "expand"});
    manager.expandButton = expand;

    // Each part is given its node, its place while the tiles fill the screen, and its place once
    // they are folded. The first place must equal the one it was built with, or expanding would
    // not bring it back there.
    animation.boostIconsContainer = {tiles, tiles.anchors(), box(20, 150, 680, FOLDED_HEIGHT)};
    animation.expandButton = {expand.node(), expand.node().anchors(), box(500, 432, 200, 60)};
    animation.currencyContainer = {buildWalletBalance(screen, BALANCE_BELOW_TITLE_BAR), BALANCE_BELOW_TITLE_BAR,
                                   BALANCE_IN_TITLE_BAR};
    return screen;
}

Node& buildAidBoostersMainScreen(Node& parent)
{
    const kit::ScreenFrame frame = kit::screenFrame(parent, {"boost.aidsMainScreen.title", palette::TEAL});
    Node& screen = frame.root;
    closeWith(frame, [] {
        AudioManager::playButtonTap();
        ScreenChangeHandler::screenChangeHandler->onAidBoostersMainScreenCloseButtonClick();
    });
    buildWalletBalance(screen, BALANCE_IN_TITLE_BAR);

    auto& manager = screen.add<AidBoostScreenManager>();
    // The row of tiles ends at 150 + 146 = 296, 10 above the pages.
    manager.screensParentGameObject = addPageArea(screen, 306);
    Node& tiles = screen.addChild("Tiles", box(20, 150, 680, 146));
    tiles.add<HorizontalLayout>(StackOptions{.spacing = TILE_GAP});
    for (const BOOSTER_MAIN_SCREENS_TYPE type : AID_TILES)
        manager.icons.emplace_back(buildAidCategoryIcon(tiles, type, palette::TEAL));
    // Opens the first category as the screen starts. AID_TILES must not be empty, since front
    // needs an element.
    manager.defaultSelectedIconUI = manager.icons.front();
    return screen;
}

} // namespace bristlow
