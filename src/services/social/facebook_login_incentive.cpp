#include "services/social/facebook_login_incentive.h"

#include "economy/wallet/in_game_currency_global.h"
#include "engine/core/time.h"
#include "engine/tween/node_tweens.h"
#include "foundation/storage/player_prefs_x.h"
#include "kit/kit.h"
#include "services/dialogs/dialog_manager.h"
#include "services/localized.h"
#include "services/social/fb_login.h"

namespace bristlow {
namespace {

constexpr float BOB_DISTANCE = 5;
constexpr float BOB_SECONDS = 1;

std::string withAmount(const char* key)
{
    return localized(key, {std::to_string(FacebookLoginIncentive::getLoginIncentiveAmount())});
}

} // namespace

void FacebookLoginIncentive::provideLoginIncentiveToPlayer(bool showMessage)
{
    if (isIncentiveAlreadyReceived() || !FBLogin::isLoggedInFB())
        return;
    InGameCurrencyGlobal::addToCurrency(getLoginIncentiveAmount(),
                                        CURRENCY_EARN_AND_USE_SOURCES::EARN_FACEBOOK_LOGIN_INCENTIVE);
    markIncentiveReceived();
    if (showMessage)
        showAppreciationMessage();
    if (currentSingletonInstance)
        currentSingletonInstance->hideLoginIncentiveHelpText();
}

bool FacebookLoginIncentive::isIncentiveAlreadyReceived()
{
    return PlayerPrefsX::GetBool(FACEBOOK_LOGIN_INCENTIVE_GIVEN_SAVE_KEY);
}

void FacebookLoginIncentive::markIncentiveReceived()
{
    PlayerPrefsX::SetBool(FACEBOOK_LOGIN_INCENTIVE_GIVEN_SAVE_KEY, true);
}

void FacebookLoginIncentive::showAppreciationMessage()
{
    DialogManager::currentDialogManager->showMessageBox(localized("thankYou"), withAmount("fbAccountConnect.detail"));
}

void FacebookLoginIncentive::attemptToShowLoginIncentiveText()
{
    if (currentSingletonInstance)
        currentSingletonInstance->hideLoginIncentiveHelpText();
}

void FacebookLoginIncentive::showLoginIncentiveHelpText()
{
    setLoginIncentiveText();
    Node& bubble = *facebookLoginIncentiveHelpTextGUI;
    killTweensOf(bubble);
    bubble.setPosition({}).setActive(true);
    tweenPosition(bubble, {0, BOB_DISTANCE}, BOB_SECONDS).loops(FOREVER, LoopType::YOYO);
    isIncentiveHelpTextVisible_ = true;
    currentShownTimeDuration_ = 0;
}

void FacebookLoginIncentive::hideLoginIncentiveHelpText()
{
    killTweensOf(*facebookLoginIncentiveHelpTextGUI);
    facebookLoginIncentiveHelpTextGUI->setActive(false);
    isIncentiveHelpTextVisible_ = false;
}

void FacebookLoginIncentive::onUpdate()
{
    if (!isIncentiveHelpTextVisible_)
        return;
    currentShownTimeDuration_ += Time::delta();
    if (currentShownTimeDuration_ >= maxShownTimeDuration)
        hideLoginIncentiveHelpText();
}

void FacebookLoginIncentive::setLoginIncentiveText()
{
    facebookLoginIncentiveTextGUI->setText(withAmount("fbLoginIncentive"));
}

FacebookLoginIncentive& buildFacebookLoginIncentive(Node& parent, const Anchors& anchors)
{
    Node& root = parent.addChild("Login Incentive", anchors);
    Node& bubble = kit::pill(root, {}, palette::INK).node();
    bubble.setActive(false);

    auto& incentive = root.add<FacebookLoginIncentive>();
    incentive.facebookLoginIncentiveHelpTextGUI = bubble;
    incentive.facebookLoginIncentiveTextGUI =
        kit::label(bubble, {.anchors = {0.06, 0, 0.94, 1}, .size = 26, .color = palette::WHITE});
    return incentive;
}

} // namespace bristlow
