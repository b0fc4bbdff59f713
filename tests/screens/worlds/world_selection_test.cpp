/*
 * Drives the world selection screen by taps and the back key, and checks what it shows, sells and
 * starts. A test first calls openAt(), which stores the start world, opens the screen and fills
 * the screen handle that later checks use. Browsing changes the current world held by
 * WorldsManager, so shown() follows the screen. Prices are set on a world before it slides into
 * view, and balances are worked out from what the player already owns.
 */
#include "app/start_up.h"
#include "economy/wallet/in_game_currency_global.h"
#include "engine/scene/templates.h"
#include "foundation/settings/settings.h"
#include "foundation/util/color_contrast.h"
#include "generation/worlds/worlds_manager.h"
#include "grid/primitives/ui_circle.h"
#include "kit/kit.h"
#include "kit/palette.h"
#include "screens/navigation/screen_change_handler.h"
#include "screens/worlds/icons/abstract_base_world_icon.h"
#include "screens/worlds/world_selection_screen.h"
#include "screens/worlds/world_selection_screen_color_theme_controller.h"
#include "support/fixtures.h"

#include <sstream>

namespace bristlow {
namespace {

/// What an icon's animation may change: places, turns, fading, words and arcs.
void writePose(std::ostream& pose, const Node& part)
{
    // The rectangle on screen also changes when a parent moves, so motion anywhere above the part
    // shows up.
    const Rect place = part.screenRect();
    pose << place.min.x << ' ' << place.min.y << ' ' << place.max.x << ' ' << place.max.y << ' ' << part.rotation()
         << ' ' << part.opacity() << ';';
    if (const Label* label = part.get<Label>())
        pose << label->plainText() << ';';
    if (const ArcGraphic* arc = part.get<ArcGraphic>())
        pose << arc->startAngle() << ' ' << arc->endAngle() << ' ' << arc->segments() << ';';
    for (const Node* child : part.children())
        writePose(pose, *child);
}

std::string poseOf(const Node& node)
{
    // Numbers are written with the stream's default six significant digits, so smaller changes do
    // not make two poses differ.
    std::ostringstream pose;
    writePose(pose, node);
    return pose.str();
}

class WorldSelectionTest : public GameTest {
protected:
    WorldSelectionTest() { instantiate(buildRootScene, sceneRoot()); }

    void openAt(const std::string& worldId)
    {
        // Must be saved before the screen opens, since the screen picks its first world from it.
        WorldsManager::saveWorldSelectionScreenStartWorldId(worldId);
        ScreenChangeHandler::screenChangeHandler->showWorldSelectionScreen();
        // Lets the opening transition finish before the screen is looked up and tapped.
        run(1.5f);
        screen = sceneRoot().findComponent<WorldSelectionScreen>();
    }

    void browse(std::string_view arrow)
    {
        tap(arrow);
        // Long enough for the slide to end; taps made during a slide are ignored.
        run(1.2f);
    }

    bool canTap(std::string_view name) const
    {
        const Node* node = reachable(name);
        // An unreachable name gives false, but a reachable one must carry a Button, as its pointer
        // is not checked.
        return node && node->get<Button>()->isInteractable();
    }

    // Refers to the world current at the time of the call, so call it again after browsing.
    static const World& shown() { return *WorldsManager::currentWorldsManager->currentWorldInProgress; }
    static void putPriceOn(const std::string& worldId, int cost)
    {
        WorldsManager::currentWorldsManager->getWorldForId(worldId)->setWorldUnlockCost(cost);
    }

    // Turns false once the screen is destroyed, which is how tests see that it has closed.
    Handle<WorldSelectionScreen> screen;
};

TEST_F(WorldSelectionTest, BrowsesEveryWorldInItsOwnColoursWithItsOwnModes)
{
    // An unknown id falls back to the first world, so there is nothing before it to browse to.
    openAt("a world that is gone");
    EXPECT_FALSE(canTap("previousWorld"));
    const auto theme = WorldSelectionScreenColorThemeController::currentColorThemeController;
    // The list is in browsing order, so each pass expects the world that the last tap on the arrow
    // brought in.
    for (const std::string& id : WorldsManager::getAllWorldIdsIncludingLastEndlessWorldAndBonusWorlds()) {
        SCOPED_TRACE(id);
        ASSERT_EQ(shown().getWorldId(), id);
        const GridStyleInfo style = shown().getGridStyleInfoToUse(1);
        EXPECT_EQ(theme->fadedRuleDisplayBackgroundGraphics.front()->color(), style.fadedRuleDisplayBackgroundColor);
        EXPECT_EQ(screen->currentVisible.worldNameTextGUI->plainText(), plainTextOf(shown().getWorldName()) + "!");
        EXPECT_GT(contrastRatio(style.worldSelectionScreenTitleStyle().textColor, palette::INK), 2.9f)
            << "the name stands on ink, and the buttons' words are ink on this colour";
        // Default anchors mean the slide left the container exactly at rest.
        EXPECT_EQ(screen->currentVisible.iconContainer->anchors(), Anchors{});
        EXPECT_TRUE(screen->currentVisible.iconHolderParent->findComponent<AbstractBaseWorldIcon>());
        // Comparing two poses half a second apart catches an icon whose animation was never
        // started after the slide.
        const std::string pose = poseOf(*screen->currentVisible.iconHolderParent);
        run(0.5f);
        EXPECT_NE(poseOf(*screen->currentVisible.iconHolderParent), pose) << "the icon is still";
        // The half that slid out must give up its icon, or old icons would pile up and keep
        // animating.
        EXPECT_TRUE(screen->currentHidden.iconHolderParent->children().empty());
        EXPECT_EQ(canTap("playSTORY_MODE"), id == MARATHON_WORLD_ID);
        EXPECT_EQ(canTap("playBURST_MODE"), id != MARATHON_WORLD_ID);
        EXPECT_FALSE(reachable("unlock"));
        EXPECT_THAT(overflowingTexts(), testing::IsEmpty());
        // Browsing ends at this world, so the loop stops before tapping an arrow that cannot be
        // tapped.
        if (id == NUMBERS_ONLY_MIXED_WORLD_ID)
            break;
        browse("nextWorld");
    }
    EXPECT_FALSE(canTap("nextWorld"));
    browse("previousWorld");
    EXPECT_EQ(shown().getWorldId(), ENDLESS_MIXED_WORLD_ID);
}

TEST_F(WorldSelectionTest, ALockedWorldOpensOnlyForItsPrice)
{
    openAt(BASIC_WORLD_ID);
    // Always 250 more than the player has. With 100 coins the price is 350; earning 260 makes 360,
    // and buying leaves the 10 checked below.
    const int price = InGameCurrencyGlobal::currentCurrencyCount() + 250;
    putPriceOn(CIRCLES_WORLD_ID, price);
    browse("nextWorld");
    EXPECT_TRUE(showsText(std::to_string(price)));

    tap("unlock");
    // Dismisses the box that answers the unaffordable purchase.
    tap("ok");
    EXPECT_FALSE(canTap("playBURST_MODE"));

    InGameCurrencyGlobal::addToCurrency(260, CURRENCY_EARN_AND_USE_SOURCES::EARN_IN_GAME);
    tap("unlock");
    run(1);
    EXPECT_EQ(InGameCurrencyGlobal::currentCurrencyCount(), 10);
    EXPECT_TRUE(canTap("playBURST_MODE"));
    EXPECT_FALSE(reachable("unlock"));
}

TEST_F(WorldSelectionTest, TapsDuringASlideNeitherBrowseOnNorBuyTheArrivingWorld)
{
    openAt(BASIC_WORLD_ID);
    InGameCurrencyGlobal::addToCurrency(1000, CURRENCY_EARN_AND_USE_SOURCES::EARN_IN_GAME);
    // Both prices are within the 1000 just earned, so only the running slide can stop a purchase.
    putPriceOn(CIRCLES_WORLD_ID, 5);
    putPriceOn(NUMBERS_I_WORLD_ID, 900);
    browse("nextWorld");

    // This tap starts the slide to the 900 world. The two taps after it fall within that slide and
    // must neither buy that world nor move past it.
    tap("nextWorld");
    tap("unlock");
    tap(screen->nextWorldButton->node());
    run(1.2f);
    EXPECT_EQ(shown().getWorldId(), NUMBERS_I_WORLD_ID);
    EXPECT_FALSE(World::isWorldUnlocked(NUMBERS_I_WORLD_ID));
}

TEST_F(WorldSelectionTest, StartsOneStoryAtTheChosenDifficultyAndLeaves)
{
    openAt(MARATHON_WORLD_ID);
    tap("medium");
    tap("playSTORY_MODE");
    const Handle<World> playing = WorldsManager::currentWorldsManager->currentWorldInProgress;
    // Repeats what the play button did while the screen is still leaving. Rebuilding the worlds
    // again would destroy the one behind the handle.
    WorldSelectionScreen::moveToMainGameScene(GAME_MODE::STORY_MODE);
    run(3);
    EXPECT_TRUE(playing) << "a second tap rebuilt the worlds under the game";
    EXPECT_EQ(Settings::currentDifficultyLevel(), DifficultyLevel::MEDIUM);
    EXPECT_FALSE(screen);
}

TEST_F(WorldSelectionTest, ExplainsAModeInAPopUpThatLeavesTheBackKeyToTheScreen)
{
    openAt(BASIC_WORLD_ID);
    tap("helpBURST_MODE");
    for (const char* text : {"1-minute", "60 seconds", "+3", "-5"})
        EXPECT_TRUE(showsText(text)) << text;
    // While the pop-up is open it keeps taps from the screen beneath.
    EXPECT_FALSE(reachable("nextWorld"));
    tap("ok");
    EXPECT_TRUE(canTap("nextWorld"));

    tap("helpINFINITY_MODE");
    pressBack();
    run(1.5f);
    EXPECT_FALSE(screen) << "the back key closes the screen, as if no pop-up were open";
    EXPECT_FALSE(WorldSelectionScreenColorThemeController::currentColorThemeController);
    // The pop-up outlives the screen it was opened from and still has to be closed by its own
    // button.
    tap("ok");
    step();
    EXPECT_FALSE(reachable("ok"));
}

} // namespace
} // namespace bristlow
