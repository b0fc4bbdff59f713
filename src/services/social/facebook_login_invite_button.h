// The connect and invite buttons of the opening and game-over screens. For now they keep themselves hidden.
#pragma once

#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"

namespace bristlow {

class FacebookLoginInviteButton : public Component {
public:
    Handle<Node> animationRectTransform;
    Handle<Button> loginButton;
    Handle<Button> inviteFriendsButton;
    Handle<Label> loginTextGUI;
    Handle<Label> inviteFriendsTextGUI;

    /// Unfolds from the top edge.
    Tween runFacebookLoginButtonAppearAnimation(float duration);
    void makeFacebookLoginButtonVisible();

private:
    void onStart() override;
    void toggleButtonVisibility();
    void setLocalizedText();
};

FacebookLoginInviteButton& buildFacebookLoginInviteButton(Node& parent, const Anchors& anchors);

} // namespace bristlow
