/*
 * Puts a capture button in a scene and saves enlarged frames as numbered files. The button must be
 * assigned before onStart, which connects its click, and the builder does so right after adding
 * the component.
 */
#include "legacy/developer/store_screenshot_helper.h"

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/ports/display.h"
#include "engine/ports/pictures.h"
#include "engine/ports/ports.h"
#include "kit/kit.h"

namespace bristlow::legacy {

void StoreScreenshotHelper::onStart()
{
    screenshotHelperButton->clicked.connect(*this, [this] { captureScreenshot(); });
    logWarning("WARNING!!! ---- STORE SCREENSHOT HELPER IS ENABLED");
}

void StoreScreenshotHelper::onUpdate()
{
    // Every frame, because saving the battery turns it off.
    ports().display->setAntiAliased(true);
}

void StoreScreenshotHelper::captureScreenshot()
{
    if (!isCaptureEnabled)
        return;
    Node& button = screenshotHelperButton->node();
    // Opacity hides the button just for the capture, and it is back before the file is written.
    button.setOpacity(0);
    const Bitmap picture = Application::captureFrame(static_cast<float>(resolutionFactor));
    button.setOpacity(1);

    ports().pictures->save(picture, folder / fmt::format("{}_sscapture.jpg", index));
    // The number is shared by all helpers, so a second one carries on the count. A new run starts
    // at 1 again and reuses the names.
    ++index;
}

Node& buildStoreScreenshotHelper(Node& parent)
{
    Node& root = parent.addChild("StoreScreenshotHelper");
    auto& helper = root.add<StoreScreenshotHelper>();
    helper.isCaptureEnabled = true;
    helper.screenshotHelperButton = kit::iconButton(
        root, {.anchors = kit::box(616, 16, 88, 88), .icon = "photo_camera", .color = palette::INK, .name = "capture"});
    return root;
}

} // namespace bristlow::legacy
