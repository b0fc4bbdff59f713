#include "screens/opening/opening_screen.h"

#include "kit/kit.h"
#include "screens/navigation/android_back_button.h"
#include "screens/navigation/common_button_handlers.h"

namespace bristlow {

OpeningScreenParts buildOpeningScreen(Node& parent)
{
    Node& root = kit::backdrop(parent, "Opening Screen").node();
    Node& movingParts = root.addChild("Moving Parts");
    Node& staticPartsParent = root.addChild("Static Parts Parent");
    movingParts.add<HomeScreenBackButtonHandler>();

    Button& play = kit::iconButton(
        movingParts,
        {.anchors = kit::box(288, 908, 144, 144), .icon = "play_arrow", .color = palette::RED, .name = "play"});
    play.clicked.connect(play, OpeningScreenButtonHandlers::onPlayButtonClick);

    return {root, movingParts, staticPartsParent, staticPartsParent.addChild("Static Parts")};
}

} // namespace bristlow
