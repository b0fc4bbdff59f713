/*
 * Lays out the about screen from top to bottom: the character on a coloured stage, the name, the
 * version, the description and the credits. Most texts are given by key; the version line is
 * passed as finished text, because the device's version number has to be filled in.
 */
#include "screens/options/about_screen.h"

#include "character/bristlow_character.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "kit/kit.h"
#include "screens/navigation/common_button_handlers.h"
#include "screens/navigation/menu_closer.h"
#include "services/localized.h"

namespace bristlow {
namespace {

constexpr Anchors box(float left, float top, float width, float height)
{
    return kit::box(left, top, width, height, kit::ScreenFrame::BODY_SIZE);
}

} // namespace

Node& buildAboutScreen(Node& parent)
{
    const kit::ScreenFrame frame = kit::screenFrame(parent, {.titleKey = "aboutInfo", .color = palette::TEAL});
    closeWith(frame, CommonButtonHandlers::onAboutScreenCloseButtonClick);
    Node& body = frame.body;

    kit::panel(body, box(0, 0, 720, 370), palette::MINT);
    buildBristlowCharacter(body.addChild("Stage", box(160, 30, 400, 340))).mood->runStartScreenCharacterAnimations();
    // Starts at 368, overlapping the stage that ends at 370, so no gap can show between them.
    kit::panel(body, box(0, 368, 720, 6), palette::INK);

    kit::headline(body, {.anchors = box(40, 410, 640, 84), .key = "about.name", .size = 68});
    kit::label(body, {.anchors = box(40, 490, 640, 40),
                      .text = localized("about.version", {ports().device->applicationVersion()}),
                      .size = 28,
                      .color = palette::RED});
    kit::paragraph(body, {.anchors = box(56, 556, 608, 370), .key = "about.text", .size = 31});
    // Inside this panel the anchors are fractions of the panel itself: 0.05 of 660 leaves a margin
    // of 33 on either side.
    Node& credits = kit::panel(body, box(30, 960, 660, 156), palette::SAND, kit::ROW_RADIUS).node();
    kit::paragraph(credits, {.anchors = {0.05, 0.08, 0.95, 0.92}, .key = "about.credits", .size = 25});
    return frame.root;
}

} // namespace bristlow
