/*
 * Checks which screen hears a press of the Android back button as screens are opened, destroyed,
 * hidden, deregistered or sealed. Each opened screen gets a handler on a child node and is
 * registered; when a press reaches it, the handler adds the screen's name to a shared list, which
 * the tests compare in order.
 */
#include "screens/navigation/android_back_button.h"
#include "screens/navigation/screen_slides.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BackKey : public SceneTest {
protected:
    struct Handler : Component, IAndroidBackButtonHandler {
        Action pressed;
        bool once = true;

        void handleAndroidBackButtonPress() override { pressed(); }
        bool removeHandlerAfterBackButtonHandled() const override { return once; }
    };

    BackKey() { sceneRoot().addChild("Back Key").add<AndroidBackButton>(); }

    Node& open(const std::string& name, bool once = true)
    {
        Node& screen = sceneRoot().addChild(name);
        auto& handler = screen.addChild("Buttons").add<Handler>();
        handler.pressed = [this, name] { presses.push_back(name); };
        handler.once = once;
        // The screen is registered, not the child that carries the handler. Registering comes
        // last, so the handler is complete before a press can reach it.
        AndroidBackButton::registerGameObjectForBackButtonHandling(screen);
        return screen;
    }

    std::vector<std::string> presses;
};

TEST_F(BackKey, EachPressReachesOnlyTheNewestScreenAndAGameKeepsItsPlace)
{
    open("game", false);
    open("shop");
    open("aids");
    // The fourth press reaches the game again, as it is the one screen not dropped after
    // answering.
    for (int press = 0; press < 4; ++press)
        pressBack();
    EXPECT_THAT(presses, ElementsAre("aids", "shop", "game", "game"));
}

TEST_F(BackKey, ADestroyedOrDeregisteredScreenSwallowsNothing)
{
    open("options", false);
    open("about").destroy();
    pressBack();
    open("graph").destroy();
    AndroidBackButton::deregisterGameObjectForBackButtonHandling(open("shop"));
    pressBack();
    EXPECT_THAT(presses, ElementsAre("options", "options"));
}

TEST_F(BackKey, APressDoesNotFallThroughAHiddenScreenOrHandler)
{
    open("options");
    Node& about = open("about");
    about.setActive(false);
    pressBack();
    // The first press left the hidden screen registered: the second one still stops at it and
    // never reaches the options.
    about.setActive(true);
    about.find("Buttons")->setActive(false);
    pressBack();
    EXPECT_THAT(presses, IsEmpty());
}

TEST_F(BackKey, AScreenOnItsWayOutAnswersNoMoreEvenWhereANodeBelowItRegistered)
{
    open("home", false);
    Node& game = sceneRoot().addChild("game");
    Node& managers = open("managers", false);
    managers.setParent(game);
    sealScreen(game);
    pressBack();
    EXPECT_THAT(presses, ElementsAre("home"));
}

} // namespace
} // namespace bristlow
