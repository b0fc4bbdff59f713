// Shares a picture of the screen, with a line of text and the game's link, if it has one.
#pragma once

#include "engine/scene/node.h"
#include "services/sharing/social_share.h"

namespace bristlow {

class CurrentGameStatistics;

/// The node is the button that was tapped.
class IBristlowSocialShare {
public:
    virtual ~IBristlowSocialShare() = default;

    virtual void shareOnSocialMediaFromGameOverScreen(const Node& callingObjectRectTransform,
                                                      const CurrentGameStatistics& currentGameStatistics) = 0;
    virtual void shareOnSocialMedia(const Node& callingObjectRectTransform, const std::string& shareText) = 0;
};

class SocialManager : public Component, public IBristlowSocialShare {
public:
    static inline Handle<SocialManager> currentSocialManager;

    void shareOnSocialMediaFromGameOverScreen(const Node& callingObjectRectTransform,
                                              const CurrentGameStatistics& currentGameStatistics) override;
    void shareOnSocialMedia(const Node& callingObjectRectTransform, const std::string& shareText) override;

    static ScreenBox RectTransformToScreenSpace(const Node& node);

private:
    void onCreate() override;
    void screenshotImageDataReceived(const std::optional<Bitmap>& picture);

    std::unique_ptr<ISocialShare> socialShareImpl_;
    std::string shareText_;
    ScreenBox callingObjectBox_;
};

} // namespace bristlow
