// Logging in to the social network. The state lives there: the game keeps no flag of its own.
#pragma once

#include "engine/core/signal.h"

namespace bristlow::FBLogin {

inline constexpr const char* FACEBOOK_LOGIN_STATUS_OR_PERMISSIONS_CHANGED_NOTIFICATION =
    "FACEBOOK_LOGIN_STATUS_OR_PERMISSIONS_CHANGED_NOTIFICATION";

/// Whatever the permissions.
bool hasSession();
/// With both read permissions.
bool isLoggedInFB();
bool HavePublicProfilePermission();
bool HaveUserFriendsPermission();
bool HavePublishActions();

/// The callback runs whatever the outcome.
void PromptForLogin(Action callback);
/// Does nothing while logged out.
void PromptForPublish(Action callback);
void PromptForReadAndPublish(Action callback);
void refreshFBAccessToken();
void logoutOfFB();
void dispatchFacebookLoginStatusOrPermissionsStatusNotification();

} // namespace bristlow::FBLogin
