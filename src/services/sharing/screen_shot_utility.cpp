#include "services/sharing/screen_shot_utility.h"

#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/input/focus.h"
#include "engine/ports/display.h"
#include "engine/ports/ports.h"
#include "engine/ports/services/service_ports.h"
#include "engine/ports/services/telemetry.h"

namespace bristlow {

void ScreenShotUtility::takeScreenshot(Callback callback)
{
    nextFrame(*singleton, [callback = std::move(callback)] { callback(captureScreenshot()); });
}

std::optional<Bitmap> ScreenShotUtility::captureScreenshot()
{
    std::optional<Bitmap> picture;
    // The keys' ring is the player's alone: a shared picture looks as it would after a click.
    focus().withoutRing([&picture] {
        try {
            // Read when the picture is taken, since the window may have been resized since the start.
            picture = Application::captureFrame(ports().display->pixelsPerUnit());
        } catch (const std::exception& error) {
            services().telemetry->recordCrash({"screenshot", "some error in creating screenshot", error.what()});
        }
    });
    return picture;
}

} // namespace bristlow
