/*
 * Pays a one-time amount of currency for logging in, and runs the hint that advertises it. A saved
 * flag guards the payment, which also hides the hint if an instance exists. Once shown, the hint
 * is timed by onUpdate, which hides it when its time is up.
 */
#include "services/social/facebook_login_incentive.h"

#include "economy/wallet/in_game_currency_global.h"
#include "engine/core/time.h"
#include "foundation/storage/player_prefs_x.h"
#include "services/dialogs/dialog_manager.h"
#include "services/localized.h"
#include "services/social/fb_login.h"
#include "session/help/help_text_gui.h"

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
    // Both conditions are checked here, so a caller may come straight from a login prompt without
    // knowing how it ended.
    if (isIncentiveAlreadyReceived() || !FBLogin::isLoggedInFB())
        return;
    InGameCurrencyGlobal::addToCurrency(getLoginIncentiveAmount(),
                                        CURRENCY_EARN_AND_USE_SOURCES::EARN_FACEBOOK_LOGIN_INCENTIVE);
    // Saved right after the payment and ahead of the message, so that a repeated call finds the
    // flag and pays nothing.
    markIncentiveReceived();
    if (showMessage)
        showAppreciationMessage();
    // This function is static and may run while no hint has been built.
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
    // Set at each showing, so the text follows the language in use.
    setLoginIncentiveText();
    facebookLoginIncentiveHelpTextGUI->runHelpTextMovementDownUpDownSequence(BOB_DISTANCE, BOB_SECONDS);
    isIncentiveHelpTextVisible_ = true;
    // Starting from 0 gives a hint that is shown again its full time.
    currentShownTimeDuration_ = 0;
}

void FacebookLoginIncentive::hideLoginIncentiveHelpText()
{
    facebookLoginIncentiveHelpTextGUI->hideHelpText();
    isIncentiveHelpTextVisible_ = false;
}

void FacebookLoginIncentive::onUpdate()
{
    if (!isIncentiveHelpTextVisible_)
        return;
    // Adds up frame times: with the default limit of 6 and frames of 0.5, the twelfth update hides
    // the hint.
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
    HelpTextGUI& hint = buildHelpText(root.addChild("Top Edge", {0, 1, 1, 1}), {});

    auto& incentive = root.add<FacebookLoginIncentive>();
    incentive.facebookLoginIncentiveHelpTextGUI = hint;
    // The hint starts out hidden, so a search of active nodes alone could miss its label.
    incentive.facebookLoginIncentiveTextGUI = hint.node().findComponent<Label>(Search::INCLUDE_INACTIVE);
    return incentive;
}

} // namespace bristlow
