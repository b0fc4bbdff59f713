// For a developer to drop into a scene: a button that saves large screenshots for the store's listing.
#pragma once

#include "engine/widgets/button.h"

#include <filesystem>

namespace bristlow::legacy {

class StoreScreenshotHelper : public Component {
public:
    static inline Handle<StoreScreenshotHelper> currentStoreScreenshotHelper;
    /// Of the next file.
    static inline int index = 1;

    Handle<Button> screenshotHelperButton;
    bool isCaptureEnabled = false;
    int resolutionFactor = 3;
    /// The working directory when empty.
    std::filesystem::path folder;

    /// Writes 1_sscapture.jpg, then 2_sscapture.jpg, and so on. The button stays out of the picture.
    void captureScreenshot();

private:
    void onCreate() override { currentStoreScreenshotHelper = this; }
    void onStart() override;
    void onUpdate() override;
};

/// The helper, enabled, with a button named "capture" in the top right corner.
Node& buildStoreScreenshotHelper(Node& parent);

} // namespace bristlow::legacy
