/*
 * Keeps the local player and the friends known from the social network, and turns them into a
 * ranked board. A login sends a profile and a score request; usable entries in the replies are
 * merged into the players by id, and each merge dispatches PLAYER_DATA_UPDATED_NOTIFICATION so
 * that listeners can redraw. A logout empties the list and starts a fresh local player. When the
 * board is asked for, the local score is read again from the statistics, a short board is filled
 * up with made-up players, and ranks are handed out.
 */
#include "services/social/facebook_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ports/services/service_ports.h"
#include "engine/ports/services/social_network.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/util/number_text.h"
#include "services/analytics/analytics.h"
#include "services/localized.h"
#include "services/rank_colors.h"
#include "services/service_reply.h"
#include "services/social/facebook_login_incentive.h"
#include "services/social/fb_login.h"
#include "services/social/fb_share.h"
#include "stats/statistics_manager.h"

#include <nlohmann/json.hpp>

namespace bristlow {
namespace {

using nlohmann::json;

constexpr const char* FACEBOOK_ID_DICTIONARY_KEY = "id";
constexpr const char* FIRST_NAME_DICTIONARY_KEY = "first_name";
constexpr const char* LAST_NAME_DICTIONARY_KEY = "last_name";
constexpr const char* NAME_DICTIONARY_KEY = "name";
constexpr const char* USER_DICTIONARY_KEY = "user";

constexpr int SMALLEST_BOARD = 5;
constexpr int FAKE_NAME_COUNT = 17;

SocialNetwork& network()
{
    return *services().social;
}

namespace FBAppEvents {

void LaunchEvent()
{
    network().logActivation();
}

} // namespace FBAppEvents

/// A reply that arrives after a logout would bring the friends back, so it is dropped.
void query(const Trackable& owner, const std::string& path, std::function<void(const json&)> use)
{
    network().get(path, whileAlive(owner, [path, use = std::move(use)](const SocialResult& result) {
                      if (!result.error.empty())
                          logInfo("The social network did not answer {}", path);
                      else if (FBLogin::isLoggedInFB())
                          use(parseReply(result.json, "the social network"));
                  }));
}

std::string pictureAddressOf(const json& profile)
{
    // A missing level reads as null and the next lookup accepts that, so an incomplete profile
    // ends up as an empty address.
    return textOf(memberOf(memberOf(profile, "picture"), "data"), "url");
}

/// A number, or a number in quotes.
int scoreOf(const json& entry)
{
    const json& score = memberOf(entry, "score");
    // A number is written out as text first, so 120 and "120" take the same path. A missing or
    // unreadable score becomes -1.
    return parseNumber<int>(score.is_number() ? score.dump() : textOf(entry, "score")).value_or(-1);
}

void assignUnlessEmpty(std::string& field, std::string text)
{
    // A reply that lacks a field must not wipe what an earlier one supplied.
    if (!text.empty())
        field = std::move(text);
}

std::vector<std::string> getFakeNames()
{
    std::vector<std::string> names;
    for (int number = 1; number <= FAKE_NAME_COUNT; ++number)
        names.push_back(localizedPlain(fmt::format("leaderboard.fakeFriend{}", number)));
    return names;
}

void sortByRank(Players& players)
{
    // Stable, so players of whom neither ranks above the other keep their order. The local player
    // is first in the list and so stays ahead in a tie.
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a->ranksAbove(*b); });
}

} // namespace

void FacebookManager::onCreate()
{
    currentFacebookManager = this;
    if (!network().isInitialised())
        network().initialise(FBAppEvents::LaunchEvent);
}

void FacebookManager::onStart()
{
    initializeLocalPlayer();
    SynchronousNotificationCenter::registerForNotification(
        *this, FBLogin::FACEBOOK_LOGIN_STATUS_OR_PERMISSIONS_CHANGED_NOTIFICATION, [this] { onLogoutComplete(); });
}

void FacebookManager::onApplicationPause(bool /*paused*/)
{
    if (network().isInitialised())
        FBAppEvents::LaunchEvent();
    else
        network().initialise(FBAppEvents::LaunchEvent);
}

void FacebookManager::OnLoginClick()
{
    FBLogin::PromptForLogin(whileAlive(*this, [this] { OnLoginComplete(); }));
    // Counts the tap, whatever comes of the login.
    Analytics::markCountEvent(Analytics::FB_LOGIN_CONNECT_TAP_ANALYTICS_KEY);
}

void FacebookManager::OnLoginComplete()
{
    FacebookLoginIncentive::provideLoginIncentiveToPlayer(true);
    if (FBLogin::isLoggedInFB()) {
        requestProfile();
        requestScores();
    }
}

void FacebookManager::logout()
{
    FBLogin::logoutOfFB();
}

void FacebookManager::onLogoutComplete()
{
    // The notification also covers logins and permission changes, which must not clear the
    // players.
    if (FBLogin::isLoggedInFB())
        return;
    allPlayers.clear();
    // A new object, not a cleared one: a picture still loading for the old player then cannot end
    // up on the new one. List and player are both reset before the dispatch, since listeners read
    // them in response.
    localPlayer = std::make_shared<Player>();
    initializeLocalPlayer();
    dispatchPlayerDataUpdatedNotification();
}

void FacebookManager::requestProfile()
{
    query(*this, "/me?fields=id,first_name,last_name,picture.width(120).height(120)", [this](const json& profile) {
        addPlayer(profile);
        const std::string address = pictureAddressOf(profile);
        if (address.empty())
            return;
        // The callback holds a plain pointer, guarded by whileAlive on that player, because a
        // logout may replace localPlayer before the picture arrives.
        network().loadPicture(
            address, whileAlive(*localPlayer, [player = localPlayer.get()](std::shared_ptr<const Bitmap> picture) {
                if (picture)
                    player->profilePic = std::move(picture);
            }));
    });
}

void FacebookManager::requestScores()
{
    query(*this, "/app/scores?fields=score,user.limit(20)", [this](const json& reply) {
        // When data is missing this loops over a null, which has no elements, so nothing happens.
        for (const json& entry : memberOf(reply, "data"))
            addPlayerScoreData(entry);
    });
}

void FacebookManager::initializeLocalPlayer()
{
    setLocalPlayerHighScore();
    localPlayer->firstName = localizedPlain("leaderboard.me");
}

void FacebookManager::setLocalPlayerHighScore()
{
    const auto best = StatisticsManager::currentStatisticsManager->getOverAllStatistics().getHighestScoreOverall();
    localPlayer->levelForHighScore = best.difficultyLevel;
    localPlayer->gameModeForHighScore = best.gameMode;
    localPlayer->setScore(static_cast<int>(best.value));
}

std::shared_ptr<Player> FacebookManager::getPlayerById(const std::string& facebookId) const
{
    // Without this, an empty id would match a player whose own id has not been filled in.
    if (facebookId.empty())
        return nullptr;
    if (localPlayer->facebookId == facebookId)
        return localPlayer;
    const auto found = std::ranges::find(allPlayers, facebookId, &Player::facebookId);
    return found == allPlayers.end() ? nullptr : *found;
}

Player& FacebookManager::findOrAddPlayer(const std::string& facebookId)
{
    if (const auto known = getPlayerById(facebookId))
        return *known;
    // The reference stays valid while the list grows, since the list holds shared pointers and the
    // players themselves do not move. Clearing the list at logout can end it, so callers use it at
    // once and do not keep it.
    Player& player = *allPlayers.emplace_back(std::make_shared<Player>());
    player.facebookId = facebookId;
    return player;
}

void FacebookManager::addPlayer(const json& fetchedData)
{
    const std::string id = textOf(fetchedData, FACEBOOK_ID_DICTIONARY_KEY);
    if (id.empty())
        return;
    Player& player = findOrAddPlayer(id);
    assignUnlessEmpty(player.firstName, textOf(fetchedData, FIRST_NAME_DICTIONARY_KEY));
    assignUnlessEmpty(player.lastName, textOf(fetchedData, LAST_NAME_DICTIONARY_KEY));
    assignUnlessEmpty(player.profilePicImageURl, pictureAddressOf(fetchedData));
    dispatchPlayerDataUpdatedNotification();
}

void FacebookManager::addPlayerScoreData(const json& fetchedData)
{
    const json& user = memberOf(fetchedData, USER_DICTIONARY_KEY);
    const std::string id = textOf(user, FACEBOOK_ID_DICTIONARY_KEY);
    const auto grant = network().grant();
    // The player's own entry is skipped because the local score comes from the statistics. An
    // entry without an id could not be matched to anyone later.
    if (id.empty() || (grant && grant->userId == id))
        return;
    Player& player = findOrAddPlayer(id);
    // The score reply carries one name for the whole person, so it serves as the first name just
    // when none is known, and does not replace one from a profile.
    if (player.firstName.empty())
        player.firstName = textOf(user, NAME_DICTIONARY_KEY);
    const int score = scoreOf(fetchedData);
    // One number from the network carries both the level and the score, so it is decoded twice.
    player.levelForHighScore = FBShare::DeserializeScoreForDifficultyLevel(score);
    player.setScore(FBShare::DeserializeScore(score));
    dispatchPlayerDataUpdatedNotification();
}

void FacebookManager::dispatchPlayerDataUpdatedNotification()
{
    SynchronousNotificationCenter::dispatchNotification(PLAYER_DATA_UPDATED_NOTIFICATION);
}

Players FacebookManager::getAllScoredPlayers() const
{
    // The local player is included whatever the score, so the list is not empty, which the search
    // for the minimum in getSortedPlayersListWithRanksForScoreboard relies on.
    Players players{localPlayer};
    std::ranges::copy_if(allPlayers, std::back_inserter(players),
                         [](const auto& player) { return player->score() >= 0; });
    return players;
}

Players FacebookManager::getSortedFriendsScore() const
{
    Players friends = allPlayers;
    // A score of 0 is dropped here, though getAllScoredPlayers keeps it.
    std::erase_if(friends, [](const auto& player) { return player->score() <= 0; });
    sortByRank(friends);
    return friends;
}

Players FacebookManager::getSortedPlayersListWithRanksForScoreboard()
{
    // The best may have risen with any game since the last look.
    initializeLocalPlayer();
    Players players = getAllScoredPlayers();
    const int lowestScore = std::ranges::min(players, {}, &Player::score)->score();
    // With scores of 900, 650 and 400 there are three players, so two fillers are made with 400 as
    // their limit. From five players on, the count is 0 or negative and none are made.
    for (auto& filler : getFakePlayers(SMALLEST_BOARD - static_cast<int>(players.size()), lowestScore))
        players.push_back(std::move(filler));
    assignCorrectRanks(players);
    // Taken out after the ranking, so the others keep their places: if the local player is second
    // of five, the rows show 1, 3, 4 and 5. The screen shows the local player apart from the list.
    std::erase(players, localPlayer);
    return players;
}

Players FacebookManager::getFakePlayers(int count, int maxScore)
{
    Players players;
    std::vector<std::string> names;
    for (int made = 0; made < count; ++made) {
        // Names are drawn without putting them back, so none repeats until all 17 are used and the
        // list is filled again.
        if (names.empty())
            names = getFakeNames();
        const auto name = names.begin() + Random::range(0, static_cast<int>(names.size()));
        Player& player = *players.emplace_back(std::make_shared<Player>());
        player.isFakePlayer = true;
        player.facebookId = "FAKE_PLAYER_ID";
        player.firstName = std::move(*name);
        names.erase(name);
        player.levelForHighScore = Random::pick(EnumHelper::getAllEnumValues<DifficultyLevel>());
        // Limited by the lowest real score, to keep fillers towards the bottom of the board.
        player.setScore(Random::range(0, maxScore));
    }
    return players;
}

void FacebookManager::assignCorrectRanks(Players& players)
{
    sortByRank(players);
    int rank = 0;
    // Ranks count up from 1 without sharing, so two players with equal scores still get different
    // ranks.
    for (const auto& player : players)
        player->rank = ++rank;
}

Color FacebookManager::getLeaderboardUIMainColorBasedOnRank(int rank)
{
    return rankColors(rank).main;
}

Color FacebookManager::getLeaderboardUITextColorBasedOnRank(int rank)
{
    return rankColors(rank).text;
}

} // namespace bristlow
