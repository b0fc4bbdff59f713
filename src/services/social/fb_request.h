// Invitations and challenges, sent to friends through the social network.
#pragma once

#include "engine/ports/services/social_network.h"
#include "foundation/settings/game_mode.h"

namespace bristlow {

namespace FBRequest {

void InviteFriends();
void ChallengeFriend(const std::string& recipient, int score, DifficultyLevel level);
void ChallengeFriends(const std::vector<std::string>& recipients, int score, DifficultyLevel level);
void ChallengeFriends(const AppRequest& request);
void SendAppRequest(const AppRequest& request, SocialNetwork::Done callback);

} // namespace FBRequest
} // namespace bristlow
