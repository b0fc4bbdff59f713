// A game that stands still, for showing and testing the screens that interrupt one. It notes what they answer.
#pragma once

#include "character/bristlow_character.h"
#include "economy/api/continue_game_options.h"
#include "economy/wallet/in_game_currency_local.h"
#include "session/api/running_game.h"
#include "stats/game/current_game_statistics.h"

namespace bristlow {

class StagedGame : public Component, public IRunningGame {
public:
    Handle<BristlowCharacter> character;
    Handle<Node> characterContainer;
    Handle<CurrentGameStatistics> statistics;
    Handle<InGameCurrencyLocal> diamonds;
    float moustacheLengthAtStart = 0;
    std::vector<std::string> answers;

    /// The screen goes away with its answer.
    Node& open(std::string_view path);
    Node& offerToContinue(CONTINUE_GAME_OPTIONS option);
    /// Merges the statistics, and brings in the game-over panel.
    Node& endGame();

    GAME_STATE getCurrentGameState() const override { return GAME_STATE::GAME_SHOWING_NOTIFICATION_NO_PAUSE_REQD; }
    CurrentGameStatistics& getCurrentGameStatistics() const override { return *statistics; }
    int currentGameScore() const override { return static_cast<int>(statistics->totalScore()); }
    void addToScore(float /*additionalScore*/) override {}
    bool isHighScoreAchievedInGame() const override { return false; }
    float getMoustachePercentageProgress() override { return 0; }
    float getMoustacheLengthInCentiMetreAtGameStart() const override { return moustacheLengthAtStart; }
    Node& bristlowCharacter() const override { return character->node(); }
    Node& bristlowParentContainer() const override { return *characterContainer; }
    Sequence runInitialScoreBoostAnimationIfNeeded() override { return {}; }
    void onStartButtonAnimationComplete() override {}
    void hideBoostHelpTextIndicators() override {}

    void onUserUsedRewardedVideoOption() override { note("video"); }
    void onUserUsedCurrencyOptionToContinueGame() override { note("diamonds"); }
    void onUserDeclinedToContinueGame() override { note("declined"); }
    void onHighScoreScreenClose() override { note("high score"); }
    void onWorldChangeOverScreenClose() override { note("new world"); }
    void onFullLengthMoustacheMilestoneScreenClose() override { note("full moustache"); }
    void onMarathonCompleteCongratulatoryScreenClose() override { note("marathon"); }
    void onCompletedAchievementsScreenClose() override { note("objectives"); }

private:
    void onCreate() override { current = {*this, *this}; }
    void note(std::string answer);

    Handle<Node> screen_;
};

/// A template. A world must be in progress; the statistics can be filled in from the next frame on.
Node& buildStagedGame(Node& parent);

} // namespace bristlow
