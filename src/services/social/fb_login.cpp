/*
 * Holds no login state: every question is answered from the grant that the social service has at
 * that moment. The read prompt and the publish prompt both pass through logIn, whose reply handler
 * settles the session, runs the caller's callback and then sends the status notification. A
 * session that lacks either read permission is ended rather than kept, after a login as after a
 * refresh.
 */
#include "services/social/fb_login.h"

#include "engine/core/log.h"
#include "engine/ports/services/service_ports.h"
#include "engine/ports/services/social_network.h"
#include "foundation/notifications/notification_center.h"
#include "services/dialogs/dialog_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace bristlow::FBLogin {
namespace {

constexpr const char* PUBLIC_PROFILE = "public_profile";
constexpr const char* USER_FRIENDS = "user_friends";
constexpr const char* PUBLISH_ACTIONS = "publish_actions";

const std::vector<std::string> readPermissions{PUBLIC_PROFILE, USER_FRIENDS};
const std::vector<std::string> publishPermissions{PUBLISH_ACTIONS};

bool isGranted(const char* permission)
{
    // Without a grant there are no permissions: the grant is tested first, so its list is never
    // read when there is none.
    const auto grant = services().social->grant();
    return grant && std::ranges::count(grant->permissions, permission) > 0;
}

void logIn(SocialNetwork::Access access, const std::vector<std::string>& permissions, Action callback)
{
    services().social->logIn(access, permissions, [callback = std::move(callback)](const SocialResult& result) {
        if (const auto grant = services().social->grant()) {
            logDebug("Logged in with ID: {}\nGranted Permissions: {}", grant->userId,
                     fmt::join(grant->permissions, ","));
            // A user can refuse one permission and still get a grant. With public_profile but not
            // user_friends, isLoggedInFB is false and the session is ended here.
            if (!isLoggedInFB())
                logoutOfFB();
        } else if (result.unavailable) {
            showLocalizedMessage("trade.sorry", "social.unavailable");
        } else if (!result.error.empty()) {
            logWarning("The login failed: {}", result.error);
        }
        // Comes after the check above, so a partial session has already been told to end when the
        // callback runs. The closing notification follows the callback.
        if (callback)
            callback();
        dispatchFacebookLoginStatusOrPermissionsStatusNotification();
    });
}

} // namespace

bool hasSession()
{
    return services().social->grant().has_value();
}

bool isLoggedInFB()
{
    return HavePublicProfilePermission() && HaveUserFriendsPermission();
}

bool HavePublicProfilePermission()
{
    return isGranted(PUBLIC_PROFILE);
}

bool HaveUserFriendsPermission()
{
    return isGranted(USER_FRIENDS);
}

bool HavePublishActions()
{
    return isGranted(PUBLISH_ACTIONS);
}

void PromptForLogin(Action callback)
{
    logIn(SocialNetwork::Access::READ, readPermissions, std::move(callback));
}

void PromptForPublish(Action callback)
{
    if (isLoggedInFB())
        logIn(SocialNetwork::Access::PUBLISH, publishPermissions, std::move(callback));
}

void PromptForReadAndPublish(Action callback)
{
    // Publishing is asked for only once the read login has replied and left both read permissions
    // in place; otherwise PromptForPublish returns at once and the callback does not run.
    if (isLoggedInFB())
        PromptForPublish(std::move(callback));
    else
        PromptForLogin([callback = std::move(callback)] { PromptForPublish(callback); });
}

void refreshFBAccessToken()
{
    services().social->refreshGrant([](const SocialResult&) {
        // The result is not looked at: the grant as it stands after the refresh decides.
        if (!isLoggedInFB())
            logoutOfFB();
        dispatchFacebookLoginStatusOrPermissionsStatusNotification();
    });
}

void logoutOfFB()
{
    services().social->logOut();
    dispatchFacebookLoginStatusOrPermissionsStatusNotification();
}

void dispatchFacebookLoginStatusOrPermissionsStatusNotification()
{
    SynchronousNotificationCenter::dispatchNotification(FACEBOOK_LOGIN_STATUS_OR_PERMISSIONS_CHANGED_NOTIFICATION);
}

} // namespace bristlow::FBLogin
