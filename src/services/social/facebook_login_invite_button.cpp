/*
 * Runs the connect and invite buttons, which share one fold node. onStart flattens the fold, wires
 * the taps and subscribes to login and language changes; the animation or
 * makeFacebookLoginButtonVisible opens the fold again. Visibility is a separate switch:
 * toggleButtonVisibility turns off the root at start and after each login change, so unfolding
 * alone does not bring the buttons into view.
 */
#include "services/social/facebook_login_invite_button.h"

#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/text/text_util.h"
#include "kit/kit.h"
#include "screens/navigation/common_button_handlers.h"
#include "services/localized.h"
#include "services/social/facebook_manager.h"
#include "services/social/fb_login.h"

namespace bristlow {

void FacebookLoginInviteButton::onStart()
{
    // The pivot is the middle of the top edge, so a vertical scale of 0 flattens the buttons
    // against that edge and a growing scale opens them downwards.
    animationRectTransform->setPivot({0.5, 1}).setScale({1, 0});
    loginButton->clicked.connect(*this, [] {
        AudioManager::playButtonTap();
        FacebookManager::currentFacebookManager->OnLoginClick();
    });
    inviteFriendsButton->clicked.connect(*this, CommonButtonHandlers::onInviteFriendsButtonClick);

    toggleButtonVisibility();
    setLocalizedText();
    SynchronousNotificationCenter::registerForNotification(
        *this, FBLogin::FACEBOOK_LOGIN_STATUS_OR_PERMISSIONS_CHANGED_NOTIFICATION,
        [this] { toggleButtonVisibility(); });
    SynchronousNotificationCenter::registerForNotification(*this, LocalizationManager::LANGUAGE_CHANGED_NOTIFICATION,
                                                           [this] { setLocalizedText(); });
}

void FacebookLoginInviteButton::toggleButtonVisibility()
{
    node().setActive(false);
}

void FacebookLoginInviteButton::setLocalizedText()
{
    // Relative to the label's own size: at 28, a language other than English gets 28 * 1.6 = 44.8.
    const int percentage = LocalizationManager::isCurrentLanguageEnglish() ? 100 : 160;
    loginTextGUI->setText(TextUtil::getPercentageSizeText(localized("connect"), percentage));
    inviteFriendsTextGUI->setText(TextUtil::getPercentageSizeText(localized("inviteFriends"), percentage));
}

Tween FacebookLoginInviteButton::runFacebookLoginButtonAppearAnimation(float duration)
{
    // The horizontal scale is already 1 after onStart, so just the height changes.
    return tweenScale(*animationRectTransform, 1, duration);
}

void FacebookLoginInviteButton::makeFacebookLoginButtonVisible()
{
    animationRectTransform->setScale(1);
}

FacebookLoginInviteButton& buildFacebookLoginInviteButton(Node& parent, const Anchors& anchors)
{
    Node& root = parent.addChild("Connect Buttons", anchors);
    // Scaling this child leaves the root's anchors alone and keeps folding independent of the
    // root's active state.
    Node& fold = root.addChild("Fold");
    fold.add<HorizontalLayout>(StackOptions{.spacing = 16});

    auto& buttons = root.add<FacebookLoginInviteButton>();
    buttons.animationRectTransform = fold;
    // Neither button gets a text key, so the labels depend on setLocalizedText for both wording
    // and size.
    buttons.loginButton =
        kit::textButton(fold, {.icon = "people", .color = palette::BLUE, .size = 28, .name = "connect"});
    buttons.inviteFriendsButton =
        kit::textButton(fold, {.icon = "person_add", .color = palette::TEAL, .size = 28, .name = "inviteFriends"});
    buttons.loginTextGUI = buttons.loginButton->face->findComponent<Label>(Search::INCLUDE_INACTIVE);
    buttons.inviteFriendsTextGUI = buttons.inviteFriendsButton->face->findComponent<Label>(Search::INCLUDE_INACTIVE);
    return buttons;
}

} // namespace bristlow
