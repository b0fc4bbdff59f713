/*
 * Plays through logins, friend rankings, challenges and score posts against a scripted social
 * network. A test sets the friends, refusals or replies first, then logs in or opens the board,
 * and runs the game until the answers are in. What the game sent is read from the network's
 * recorded requests and posts, and what the player sees from the dialogs and texts. The player's
 * own score comes from the local statistics, so tests that need one save a finished game before
 * they open the board.
 */
#include "economy/wallet/in_game_currency_global.h"
#include "kit/kit.h"
#include "services/services_fixture.h"
#include "services/social/facebook_leaderboard_screen.h"
#include "services/social/facebook_login_incentive.h"
#include "services/social/facebook_login_invite_button.h"
#include "services/social/facebook_manager.h"
#include "services/social/fb_login.h"
#include "services/social/fb_request.h"
#include "services/social/leaderboard_ui_element.h"
#include "stats/statistics_manager.h"

namespace bristlow {
namespace {

using namespace testing;

class Social : public ServicesTest {
protected:
    static FacebookManager& manager() { return *FacebookManager::currentFacebookManager; }
    ScriptedSocialNetwork& network() { return scripted().social; }

    void logIn()
    {
        manager().OnLoginClick();
        settle();
    }
    // The incentive is marked as received before the login, so that no reward dialog opens and
    // showsDialog() can speak for the step under test. An empty list still matters: a login
    // without any call to addFriends() ends in the message that it is not available.
    void logInWithFriends(const std::vector<std::pair<std::string, int>>& friends)
    {
        network().addFriends(friends);
        FacebookLoginIncentive::markIncentiveReceived();
        logIn();
    }
    // Gives one "rank name" line for each player other than the local one, whose rank shows as a
    // gap in the numbers. Invented players all read "filler", as their names are not what the
    // tests compare.
    static std::vector<std::string> ranking()
    {
        std::vector<std::string> lines;
        for (const auto& player : manager().getSortedPlayersListWithRanksForScoreboard())
            lines.push_back(fmt::format("{} {}", player->rank, player->isFakePlayer ? "filler" : player->firstName));
        return lines;
    }
    /// Whether opening the board ended in the question about posting scores.
    bool viewBoard()
    {
        Node& board = instantiate(buildFacebookLeaderboardScreen, sceneRoot());
        run(1.3f);
        // The question is no part of the board: it stays when the board goes, and has to be
        // answered before the views are counted again.
        board.destroy();
        return showsDialog();
    }
};

TEST_F(Social, OnTheDesktopALoginSaysThatItIsNotAvailable)
{
    const int before = InGameCurrencyGlobal::currentCurrencyCount();
    logIn();
    EXPECT_TRUE(showsText("not available on this computer"));
    EXPECT_FALSE(FBLogin::isLoggedInFB());
    EXPECT_EQ(InGameCurrencyGlobal::currentCurrencyCount(), before);
}

TEST_F(Social, TheLoginRewardComesOnceWithTheFirstCompleteLogin)
{
    const int before = InGameCurrencyGlobal::currentCurrencyCount();
    network().addFriends({});
    network().refused = {"user_friends"};
    logIn();
    // A login with one permission refused does not stand, and so earns nothing.
    EXPECT_FALSE(network().granted);
    EXPECT_EQ(InGameCurrencyGlobal::currentCurrencyCount(), before);

    network().refused.clear();
    logIn();
    EXPECT_TRUE(showsText("25 diamonds"));
    manager().logout();
    // The relaunch shows that the reward is remembered beyond the running game: the second login
    // opens no dialog and the total stays at 25 more.
    relaunch();
    logIn();
    EXPECT_FALSE(showsDialog());
    EXPECT_EQ(InGameCurrencyGlobal::currentCurrencyCount(), before + 25);
}

TEST_F(Social, TheBoardRanksThePlayersRealBestAndALogoutClearsTheFriends)
{
    logInWithFriends({{"Zoe", 900}, {"amy", 900}, {"Tom", 100}, {"Tom", 300}, {"me", 5000}});
    StatisticsManager::currentStatisticsManager->mergeAndSaveCurrentGameStatistics(finishedGame(500, 5));
    // The two at 900 are ordered by name without regard to case; by character code "Zoe" would
    // come before "amy". The doubled Tom gets one row. The local player is third with the saved
    // 500, not first with the 5000 that the network reports for "me". A filler takes the fifth
    // place.
    EXPECT_THAT(ranking(), ElementsAre("1 amy", "2 Zoe", "4 Tom", "5 filler"));
    EXPECT_EQ(manager().localPlayer->rank, 3);

    instantiate(buildFacebookLeaderboardScreen, sceneRoot());
    step();
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"Me", "500", "Zoe"}));

    // The board's own query is still under way.
    manager().logout();
    // Gives the query time to be answered after the logout. A late reply must not bring the
    // friends back, so the ranking holds four fillers behind the local player.
    settle();
    EXPECT_FALSE(showsText("Zoe"));
    EXPECT_THAT(ranking(), ElementsAre("2 filler", "3 filler", "4 filler", "5 filler"));
}

TEST_F(Social, TheConnectButtonsStayHiddenWhateverTheLogin)
{
    // Wrapped in a lambda because instantiate() passes a builder nothing but the parent, while
    // this one also needs a box.
    Node& pair = instantiate(
        [](Node& parent) -> Node& { return buildFacebookLoginInviteButton(parent, kit::box(40, 640, 640, 84)).node(); },
        sceneRoot());
    step();
    // As the opening screen unfolds it.
    pair.findComponent<FacebookLoginInviteButton>(Search::INCLUDE_INACTIVE)->makeFacebookLoginButtonVisible();
    const auto hidden = [this] { return !reachable("connect") && !reachable("inviteFriends"); };
    EXPECT_TRUE(hidden());
    logInWithFriends({});
    ASSERT_TRUE(FBLogin::isLoggedInFB());
    EXPECT_TRUE(hidden());
    manager().logout();
    settle();
    EXPECT_TRUE(hidden());
}

TEST_F(Social, AFillerIsNotChallengedButExplained)
{
    logInWithFriends({{"Tom", 100}});
    StatisticsManager::currentStatisticsManager->mergeAndSaveCurrentGameStatistics(finishedGame(500, 5));
    Node& board = instantiate(buildFacebookLeaderboardScreen, sceneRoot());
    // The board asks for the scores again, and is redrawn with the answer.
    settle();
    // Searches the rows afresh on each call, because the board may have been redrawn since the
    // last one. It returns straight after the tap for the same reason: the list being walked may
    // be out of date once settle() has run.
    const auto challenge = [&](bool filler) {
        for (LeaderboardUIElement* row : board.findComponents<LeaderboardUIElement>())
            if (row->challengeButton && row->player() && row->player()->isFakePlayer == filler) {
                tap(row->challengeButton->node());
                settle();
                return;
            }
        ADD_FAILURE() << "no row to challenge";
    };

    challenge(true);
    EXPECT_TRUE(showsDialog());
    // The filler's button answers with a dialog and sends nothing. The dialog is closed before the
    // friend's turn.
    EXPECT_THAT(network().requests, IsEmpty());
    answer("ok");
    challenge(false);
    ASSERT_THAT(network().requests, SizeIs(1));
    EXPECT_THAT(network().requests.front().recipients, ElementsAre("Tom"));
    // The challenge carries the local player's 500, not the 100 of the friend who is challenged.
    EXPECT_EQ(network().requests.front().data, R"({"challenge_score":500,"challenge_level":"DEFAULT"})");
}

TEST_F(Social, TagsInAFriendsNameAreShownNotObeyed)
{
    // Were the tag obeyed, the name would be drawn at nine times its size and the tag itself would
    // be missing from the text.
    logInWithFriends({{"<size=900%>Bo</font>", 900}});
    instantiate(buildFacebookLeaderboardScreen, sceneRoot());
    step();
    EXPECT_THAT(visibleTexts(), Contains("<size=900%>Bo</font>"));
}

TEST_F(Social, FillersHaveDifferentNamesAndNeverScoreBelowZero)
{
    // A set drops repeated names, so 17 entries for 17 players mean that all of them differ.
    std::set<std::string> names;
    // The second argument is below zero, and the scores must stop at 0 instead of following it.
    for (const auto& player : FacebookManager::getFakePlayers(17, -1)) {
        names.insert(player->firstName);
        EXPECT_EQ(player->score(), 0);
    }
    EXPECT_EQ(names.size(), 17);
}

TEST_F(Social, MalformedRepliesAreSkipped)
{
    logInWithFriends({});
    // From broken JSON to wrong types: an id that is a number, a score that is a word, and one
    // beyond the 2,147,483,647 that a 32-bit int can hold. None may stop the next reply from being
    // read. The last is good, with its score given as a string, and must come out as the number
    // 12.
    for (const char* reply :
         {"", "{\"data\": [", "[]", R"({"data": 7})",
          R"({"data": [3, {"user": "x"}, {"user": {"id": 4}, "score": 9}]})",
          R"({"data": [{"user": {"id": "a"}, "score": "lots"}, {"user": {"id": "b"}, "score": 99999999999}]})",
          R"({"data": [{"user": {"id": "c", "name": "Cy"}, "score": "12"}]})"}) {
        network().replies["/app/scores"] = reply;
        manager().requestScores();
        step(2);
    }
    const Players friends = manager().getSortedFriendsScore();
    ASSERT_EQ(friends.size(), 1);
    EXPECT_EQ(friends.front()->score(), 12);
}

TEST_F(Social, TheBoardAsksToPostScoresLessOftenAfterANo)
{
    logInWithFriends({});
    StatisticsManager::currentStatisticsManager->mergeAndSaveCurrentGameStatistics(finishedGame(500, 5));
    // Counts the views up to and including the one that asks: three quiet boards and a fourth with
    // the question give 4. The limit of 20 turns a question that does not come into a failed
    // comparison, not an endless loop.
    const auto viewsUntilAsked = [&] {
        int views = 1;
        while (!viewBoard() && views < 20)
            ++views;
        return views;
    };
    EXPECT_EQ(viewsUntilAsked(), 4);
    answer("no");
    EXPECT_EQ(viewsUntilAsked(), 6);
    answer("yes");
    EXPECT_THAT(network().posts, ElementsAre(Pair("/me/scores", ElementsAre(Pair("score", "500")))));

    instantiate(buildFacebookLeaderboardScreen, sceneRoot());
    step();
    // Once the player has agreed, the board has no need to offer posting by hand.
    EXPECT_FALSE(reachable("syncScores"));
}

TEST_F(Social, AChallengeIsConfirmedOnlyWhenItWasSent)
{
    logInWithFriends({});
    // A reply counts as sent when it is valid JSON with a request id and is not marked as
    // cancelled; the second case has an id and still fails. The confirmed case stands last because
    // its dialog stays open and would make showsDialog() true for any case after it.
    const std::pair<SocialResult, bool> cases[] = {{{.error = "expired"}, false},
                                                   {{.json = R"({"request": "1", "cancelled": true})"}, false},
                                                   {{.json = "request"}, false},
                                                   {{.json = R"({"request": "1"})"}, true}};
    for (const auto& [result, confirmed] : cases) {
        network().requestResult = result;
        FBRequest::ChallengeFriend("Tom", 120, DifficultyLevel::HARD);
        settle();
        EXPECT_EQ(showsDialog(), confirmed) << result.json;
    }
    EXPECT_EQ(network().requests.back().data, R"({"challenge_score":120,"challenge_level":"HARD"})");
    EXPECT_THAT(network().requests.back().recipients, ElementsAre("Tom"));
}

} // namespace
} // namespace bristlow
