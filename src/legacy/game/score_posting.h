// The older games post a new best score to the social network, and now and then ask for the permission to.
#pragma once

namespace bristlow::legacy {

/// After the game's statistics have been saved.
void attemptToPostScoreOnFacebook(int gameScore, bool isLoggedIn);

} // namespace bristlow::legacy
