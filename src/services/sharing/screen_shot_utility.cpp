#include "services/sharing/screen_shot_utility.h"

#include "engine/application.h"
#include "engine/core/time.h"
#include "engine/ports/services/service_ports.h"
#include "engine/ports/services/telemetry.h"

namespace bristlow {

void ScreenShotUtility::takeScreenshot(Callback callback, float scale)
{
    nextFrame(*singleton, [callback = std::move(callback), scale] { callback(captureScreenshot(scale)); });
}

std::optional<Bitmap> ScreenShotUtility::captureScreenshot(float scale)
{
    try {
        return Application::captureFrame(scale);
    } catch (const std::exception& error) {
        services().telemetry->recordCrash({"screenshot", "some error in creating screenshot", error.what()});
        return std::nullopt;
    }
}

} // namespace bristlow
