/*
 * Opens the celebration screens on a staged game, runs confetti and fireworks by themselves, and
 * reads the scene nodes after fixed stretches of simulated time. The screen tests go through game:
 * it holds the statistics a screen displays, opens the screen and collects the answer its button
 * gives. A score therefore has to be set before the screen is opened, and newGame() separates one
 * case from the next. The effects need no game and are built straight under sceneRoot().
 */
#include "character/celebration/high_score_screen_animation.h"
#include "character/effects/confetti_celebration.h"
#include "character/effects/fireworks_animation.h"
#include "engine/text/label.h"
#include "grid/primitives/ui_circle.h"
#include "services/social/leaderboard_ui_element.h"
#include "support/staged_game_test.h"

#include <cmath>
#include <set>

namespace bristlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Celebration = StagedGameTest;

// Takes the larger shift of two opposite corners, so a change of size counts as well as a move;
// comparing centres would miss him growing on the spot.
float drift(const Rect& from, const Rect& to)
{
    return std::max((to.min - from.min).length(), (to.max - from.max).length());
}

// The mood runs before the screen opens, so that its pause during the dance and its return
// afterwards can both be seen.
TEST_F(Celebration, EachBorrowsBristlowForADanceAndGivesHimBackAsHeWas)
{
    const struct {
        const char* path;
        const char* button;
        const char* answer;
    } cases[] = {{HIGH_SCORE_SCREEN_PREFAB_PATH, "continue", "high score"},
                 {WORLD_CHANGE_OVER_SCREEN_PREFAB, "continue", "new world"},
                 {FULL_LENGTH_MOUSTACHE_MILESTONE_SCREEN_PREFAB_PATH, "continue", "full moustache"},
                 {MARATHON_COMPLETION_CONGRATULATORY_SCREEN_PREFAB_PATH, "ok", "marathon"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.answer);
        newGame();
        // Emptied for each case, or the single "success" expected below would add up over the
        // screens.
        audio().played.clear();
        const BristlowCharacter& character = *game->character;
        character.mood->runMainGameCharacterAnimationsForTimerStart();
        step(2);
        const Rect place = character.node().screenRect();
        // Counted before the screen opens: after the answer the number must be the same, so
        // neither the screen nor the dance may leave a node behind.
        const int nodes = liveNodes();

        game->open(each.path);
        step();
        EXPECT_LT(drift(character.node().screenRect(), place), 0.01) << "he stays where he stood";
        run(2.5f);
        EXPECT_TRUE(character.dance->isDancing());
        EXPECT_FALSE(character.mood->isRunningAnimations() || isBristlowInTheGame());
        EXPECT_EQ(audio().timesPlayed("success"), 1);
        EXPECT_THAT(overflowingTexts(), IsEmpty());

        tap(each.button);
        step();
        EXPECT_THAT(game->answers, ElementsAre(each.answer));
        EXPECT_FALSE(character.dance->isDancing());
        EXPECT_TRUE(character.mood->isRunningAnimations());
        EXPECT_LT(drift(character.node().screenRect(), place), 0.01);
        EXPECT_EQ(liveNodes(), nodes);
    }
}

TEST_F(Celebration, TheScoreIsSpelledInSquareCellsThatFitAndTakeTurnsToRise)
{
    // One, four and seven digits: a single cell, a usual row, and a row that has to shrink to fit.
    for (const int score : {7, 8415, 1234567}) {
        SCOPED_TRACE(score);
        newGame();
        game->statistics->setTotalScore(score);
        const auto& screen = *game->open(HIGH_SCORE_SCREEN_PREFAB_PATH).get<HighScoreScreenAnimation>();
        run(2);

        const std::vector<Node*> cells = screen.highScoreGridBlocksParent->children();
        std::string digits;
        for (const Node* cell : cells) {
            digits += cell->findComponent<Label>()->plainText();
            EXPECT_NEAR(cell->size().x, cell->size().y, 0.01);
        }
        EXPECT_EQ(digits, std::to_string(score));
        EXPECT_GE(cells.front()->anchors().min.x, -1e-5);
        // The left margin equals the right one, so the row is centred: if the first cell starts at
        // 0.2, the last must end at 0.8.
        EXPECT_NEAR(cells.front()->anchors().min.x, 1 - cells.back()->anchors().max.x, 1e-5);

        // The first and the last cell are each followed for 90 frames. The gap between lowest and
        // highest position is the rise, about a tenth of the parent's height.
        for (const Node* cell : {cells.front(), cells.back()}) {
            std::set<float> heights;
            for (int frame = 0; frame < 90; ++frame, step())
                heights.insert(cell->anchors().min.y);
            EXPECT_NEAR(*heights.rbegin() - *heights.begin(), 0.1, 0.02);
        }
    }
}

TEST_F(Celebration, TheHighScoreScreenSaysWhoseScoreFell)
{
    const auto& screen = *game->open(HIGH_SCORE_SCREEN_PREFAB_PATH).get<HighScoreScreenAnimation>();
    screen.setUpScreenForGameServicesHighScore(TimeScope::WEEK);
    EXPECT_THAT(screen.highScoreTextDisplayGUI->text(), testing::HasSubstr("week"));
    EXPECT_TRUE(screen.gameServicesDisplayParent->isActive());

    // Comes after the weekly record on purpose, to show that the earlier display is switched off.
    // Without a friend there is no leaderboard entry to show; with one it appears.
    screen.setupScreenForFacebookHighScoreGreaterThanFriend(nullptr);
    EXPECT_FALSE(screen.gameServicesDisplayParent->isActive() || screen.leaderboardUIElement->node().isActive());
    screen.setupScreenForFacebookHighScoreGreaterThanFriend(std::make_shared<Player>());
    EXPECT_TRUE(screen.leaderboardUIElement->node().isActive());
}

using Effects = GameTest;

TEST_F(Effects, ConfettiUsesEveryLaneOnceAndNeverOutgrowsItsPool)
{
    ConfettiCelebration& confetti = buildConfetti(sceneRoot());
    confetti.pace.maxCountInPool = 30;
    // Equal limits fix the fall at 3 seconds. After 2.5 seconds no piece can have landed, so the
    // thirty pieces are all still in their first lanes.
    confetti.pace.minTimeToFallDownCompletely = confetti.pace.maxTimeToFallDownCompletely = 3;
    confetti.startConfettiShower();
    run(2.5f);
    std::set<long> lanes;
    for (const Node* piece : confetti.node().children())
        lanes.insert(std::lround(piece->anchors().max.x * 30));
    EXPECT_EQ(lanes.size(), 30u);

    // At 6.5 seconds the first thirty have all landed, the last by 5.5. The count may not grow, so
    // falling confetti now has to be reused pieces.
    run(4);
    EXPECT_EQ(confetti.node().children().size(), 30u);
    EXPECT_TRUE(confetti.node().findComponent<Graphic>()) << "pieces that have landed fall again";
}

TEST_F(Effects, StoppedConfettiIsClearedASecondLaterUnlessItStartsAgain)
{
    ConfettiCelebration& confetti = buildConfetti(sceneRoot());
    confetti.startConfettiShower();
    run(0.5f);
    const Handle<Node> piece = confetti.node().children().front();
    confetti.stopConfettiShower();
    // The restart comes half a second after the stop, before the clearing is due. One more second
    // passes that moment, and the handle still finds the piece only if the clearing was called
    // off.
    run(0.5f);
    confetti.startConfettiShower();
    run(1);
    EXPECT_TRUE(piece);

    confetti.stopConfettiShower();
    run(1.1f);
    EXPECT_THAT(confetti.node().children(), IsEmpty());
}

TEST_F(Effects, FireworksKeepBurstingWithinTheirMargins)
{
    const FireworksAnimation& fireworks = buildFireworks(sceneRoot(), {}, 3);
    for (int second = 0; second < 14; ++second) {
        run(1);
        for (const auto& ring : fireworks.dashedCircles) {
            // Anchors are fractions of the parent, so each ring has to stay between 0.1 and 0.9
            // both ways; the last digits allow for float error.
            const Anchors& box = ring->node().anchors();
            EXPECT_GE(std::min(box.min.x, box.min.y), 0.0999f);
            EXPECT_LE(std::max(box.max.x, box.max.y), 0.9001f);
        }
    }
    // Nine to thirteen bursts in 14 seconds pass, which leaves room for random timing but not for
    // fireworks that stop early.
    EXPECT_NEAR(audio().timesPlayed("firework"), 11, 2);
}

} // namespace
} // namespace bristlow
