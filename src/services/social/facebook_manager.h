// The player and the friends that the social network has told us about, and their order on the leaderboard.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "services/social/player.h"

#include <nlohmann/json_fwd.hpp>

namespace bristlow {

class FacebookManager : public Component {
public:
    static constexpr const char* PLAYER_DATA_UPDATED_NOTIFICATION = "PLAYER_DATA_UPDATED_NOTIFICATION";
    static inline Handle<FacebookManager> currentFacebookManager;

    Players allPlayers;
    std::shared_ptr<Player> localPlayer = std::make_shared<Player>();

    void OnLoginClick();
    void OnLoginComplete();
    // Kept by design: nothing in the game calls it.
    void logout();
    void requestProfile();
    void requestScores();

    /// Gives the local player a name, and the best score of the statistics.
    void initializeLocalPlayer();
    void setLocalPlayerHighScore();
    std::shared_ptr<Player> getPlayerById(const std::string& facebookId) const;
    // Data without the expected members is skipped.
    void addPlayer(const nlohmann::json& fetchedData);
    void addPlayerScoreData(const nlohmann::json& fetchedData);
    static void dispatchPlayerDataUpdatedNotification();

    /// The local player, then everyone with a score.
    Players getAllScoredPlayers() const;
    // Kept by design: nothing in the game calls it.
    Players getSortedFriendsScore() const;
    /// Padded with made-up friends to five. The local player is given a rank, but left out of the list.
    Players getSortedPlayersListWithRanksForScoreboard();
    static Players getFakePlayers(int count, int maxScore);
    static void assignCorrectRanks(Players& players);

    static Color getLeaderboardUIMainColorBasedOnRank(int rank);
    static Color getLeaderboardUITextColorBasedOnRank(int rank);

private:
    void onCreate() override;
    void onStart() override;
    void onApplicationPause(bool paused) override;
    void onLogoutComplete();
    Player& findOrAddPlayer(const std::string& facebookId);
};

} // namespace bristlow
