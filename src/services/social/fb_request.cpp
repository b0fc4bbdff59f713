/*
 * Builds invitations and challenges and hands them to the social service, all through
 * SendAppRequest. The calls above it prepare the texts and data, and confirmWith supplies the
 * handler that later turns the network's reply into a message on screen or a refresh of the grant.
 */
#include "services/social/fb_request.h"

#include "engine/ports/services/service_ports.h"
#include "services/dialogs/dialog_manager.h"
#include "services/localized.h"
#include "services/service_reply.h"
#include "services/social/fb_login.h"

#include <nlohmann/json.hpp>

namespace bristlow::FBRequest {
namespace {

SocialNetwork::Done confirmWith(const char* titleKey, const char* messageKey)
{
    // Copies the two key pointers, not their text, so the keys must outlive the request, as string
    // literals do.
    return [=](const SocialResult& result) {
        if (!result.error.empty()) {
            FBLogin::refreshFBAccessToken();
            return;
        }
        const auto reply = parseReply(result.json, "the social network");
        // An entry for the request is not enough: a reply that also has a cancelled entry shows no
        // confirmation.
        if (reply.contains("request") && !reply.contains("cancelled"))
            showLocalizedMessage(titleKey, messageKey);
    };
}

} // namespace

void InviteFriends()
{
    SendAppRequest(
        {.title = localizedPlain("fb.inviterequest.title"), .message = localizedPlain("fb.inviterequest.message")},
        confirmWith("inviteSent", "invite.detail"));
}

void ChallengeFriend(const std::string& recipient, int score, DifficultyLevel level)
{
    ChallengeFriends({recipient}, score, level);
}

void ChallengeFriends(const std::vector<std::string>& recipients, int score, DifficultyLevel level)
{
    // The score goes out twice: 120 is stored as the number 120 in this data, and passed as the
    // text "120" to the message below.
    const nlohmann::ordered_json data{{"challenge_score", score},
                                      {"challenge_level", EnumHelper::getEnumNameAsString(level)}};
    ChallengeFriends({recipients, localizedPlain("fb.challengerequest.title"),
                      localizedPlain("fb.challengerequest.message", {std::to_string(score)}), data.dump()});
}

void ChallengeFriends(const AppRequest& request)
{
    SendAppRequest(request, confirmWith("challengeSent", "challengeSent.detail"));
}

void SendAppRequest(const AppRequest& request, SocialNetwork::Done callback)
{
    services().social->sendAppRequest(request, std::move(callback));
}

} // namespace bristlow::FBRequest
