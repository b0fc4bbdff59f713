// The adapter between the game's sharing and the machine's.
#pragma once

#include "engine/core/handle.h"
#include "engine/draw/mesh.h"

#include <string>

namespace bristlow {

/// Measured from the top left of the canvas.
struct ScreenBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

class ISocialShare {
public:
    virtual ~ISocialShare() = default;

    /// `popOverRect` is for a share sheet that points at its button.
    virtual void shareSocial(const Bitmap& picture, const std::string& text, const std::string& urlString,
                             const ScreenBox& popOverRect) = 0;
    virtual std::string getAppURL() const = 0;
};

/// Shares through the ShareSheet port, and tells the player what came of it.
class AndroidSocialShare : public ISocialShare, public Trackable {
public:
    static constexpr const char* ScreenshotName = "social_share_screenshot.png";

    void shareSocial(const Bitmap& picture, const std::string& text, const std::string& urlString,
                     const ScreenBox& popOverRect) override;
    std::string getAppURL() const override;
};

} // namespace bristlow
