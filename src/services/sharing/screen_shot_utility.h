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

    /// As many pixels as the game has in the window at the end of this frame.
    static void takeScreenshot(Callback callback);

private:
    void onCreate() override { singleton = this; }
    static std::optional<Bitmap> captureScreenshot();
};

} // namespace bristlow
