/*
 * Sharing takes two steps. shareOnSocialMedia stores the text and the tapped button's box and asks
 * for a screenshot; the callback later passes picture, text, link and box to the share
 * implementation, or shows an apology if there is no picture. The fields hold one request at a
 * time.
 */
#include "services/sharing/social_manager.h"

#include "services/dialogs/dialog_manager.h"
#include "services/localized.h"
#include "services/sharing/screen_shot_utility.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow {

void SocialManager::onCreate()
{
    currentSocialManager = this;
    socialShareImpl_ = std::make_unique<AndroidSocialShare>();
}

void SocialManager::shareOnSocialMediaFromGameOverScreen(const Node& callingObjectRectTransform,
                                                         const CurrentGameStatistics& currentGameStatistics)
{
    const std::string score = std::to_string(currentGameStatistics.totalScore());
    shareOnSocialMedia(callingObjectRectTransform, localizedPlain("share.promptText", {score}));
}

void SocialManager::shareOnSocialMedia(const Node& callingObjectRectTransform, const std::string& shareText)
{
    shareText_ = shareText;
    callingObjectBox_ = RectTransformToScreenSpace(callingObjectRectTransform);
    // The picture is taken after this call returns, so the callback is tied to this component's
    // life.
    ScreenShotUtility::takeScreenshot(
        whileAlive(*this, [this](const std::optional<Bitmap>& picture) { screenshotImageDataReceived(picture); }));
}

void SocialManager::screenshotImageDataReceived(const std::optional<Bitmap>& picture)
{
    if (picture)
        socialShareImpl_->shareSocial(*picture, shareText_, socialShareImpl_->getAppURL(), callingObjectBox_);
    else
        showLocalizedMessage("trade.sorry", "share.noPicture");
}

ScreenBox SocialManager::RectTransformToScreenSpace(const Node& node)
{
    const Rect rect = node.screenRect();
    // Node rectangles grow upwards, a ScreenBox downwards. On a canvas 1000 high, a node from y
    // 100 to 180 gets y 820 and height 80.
    return {rect.min.x, CANVAS_SIZE.y - rect.max.y, rect.width(), rect.height()};
}

} // namespace bristlow
