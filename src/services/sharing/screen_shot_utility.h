// Takes a picture of the canvas, once the frame under way has settled.
#pragma once

#include "engine/draw/mesh.h"
#include "engine/scene/component.h"

#include <functional>
#include <optional>

namespace bristlow {

class ScreenShotUtility : public Component {
public:
    /// Gets nothing when the capture failed.
    using Callback = std::function<void(const std::optional<Bitmap>&)>;

    static inline Handle<ScreenShotUtility> singleton;

    /// Scale 1 gives 720 x 1280 pixels, whatever the size of the window.
    static void takeScreenshot(Callback callback, float scale = 1);

private:
    void onCreate() override { singleton = this; }
    static std::optional<Bitmap> captureScreenshot(float scale);
};

} // namespace bristlow
