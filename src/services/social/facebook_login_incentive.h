// The one-time reward for connecting a social account, and the hint that advertises it.
#pragma once

#include "engine/text/label.h"

namespace bristlow {

class HelpTextGUI;

class FacebookLoginIncentive : public Component {
public:
    static constexpr const char* FACEBOOK_LOGIN_INCENTIVE_GIVEN_SAVE_KEY = "FACEBOOK_LOGIN_INCENTIVE_GIVEN_SAVE_KEY";
    static inline Handle<FacebookLoginIncentive> currentSingletonInstance;

    Handle<Label> facebookLoginIncentiveTextGUI;
    Handle<HelpTextGUI> facebookLoginIncentiveHelpTextGUI;
    float maxShownTimeDuration = 6;

    /// Does nothing a second time, or while logged out.
    static void provideLoginIncentiveToPlayer(bool showMessage);
    static bool isIncentiveAlreadyReceived();
    static void markIncentiveReceived();
    static int getLoginIncentiveAmount() { return 25; }
    static void showAppreciationMessage();
    /// While the connect button stays hidden, so does its hint.
    static void attemptToShowLoginIncentiveText();

    void showLoginIncentiveHelpText();
    void hideLoginIncentiveHelpText();

private:
    void onCreate() override { currentSingletonInstance = this; }
    void onUpdate() override;
    void setLoginIncentiveText();

    bool isIncentiveHelpTextVisible_ = false;
    float currentShownTimeDuration_ = 0;
};

/// The hint hangs from the top edge, hidden at first.
FacebookLoginIncentive& buildFacebookLoginIncentive(Node& parent, const Anchors& anchors);

} // namespace bristlow
