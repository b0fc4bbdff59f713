/*
 * Plays at random, in moods that each set a number of moves, their pace and the share of sensible
 * ones. On each frame act() first renews a spent mood, then leaves it to chance whether to move at
 * all, and then either plays along with the game or draws a move from a weighted table. A new mood
 * also stirs ads, friends, diamonds and the clock through the scripted services, and may jump to
 * another screen. From one mood to the next the bot itself remembers only how often it chose each
 * button.
 */
#include "workbench/play/monkey_bot.h"

#include "economy/wallet/in_game_currency_global.h"
#include "engine/core/random.h"
#include "engine/input/key.h"
#include "engine/widgets/button.h"
#include "screens/navigation/screen_change_handler.h"
#include "workbench/scripted_services.h"
#include "workbench/tutorial_pupil.h"

#include <array>

namespace bristlow {
namespace {

// At a pause of 2 these last about 120 frames, at a pause of 60 about 3600.
constexpr int MOVES_PER_MOOD = 60;
/// The longest are enough to finish a story.
constexpr int LONGEST_WINNING_STREAK = 9000;
constexpr std::array PAUSES_IN_FRAMES{2, 10, 30, 60};
constexpr std::array RIGHT_ANSWER_CHANCES{0, 0, 60, 95, 100};

/// A little beyond the canvas too.
Vec2 anywhere()
{
    const float x = Random::rangeFloat(-0.03, 1.03);
    const float y = Random::rangeFloat(-0.03, 1.03);
    return CANVAS_SIZE * Vec2{x, y};
}

// The root adds nothing, so "Play" in "Menu" under the root becomes "/Menu/Play". Siblings of the
// same name share a path, and with it a count.
std::string pathOf(const Node& node)
{
    return node.parent() ? pathOf(*node.parent()) + '/' + node.name() : "";
}

std::vector<const Node*> reachableButtons()
{
    std::vector<const Node*> nodes;
    for (const Button* button : sceneRoot().findComponents<Button>()) {
        const Node& node = button->node();
        // A button counts only if the first hit at its centre is the button's own node or lies
        // within it. One that is covered by something else is left out.
        if (const auto hits = Input::hitsAt(node.screenRect().center()); !hits.empty() && hits.front()->isWithin(node))
            nodes.push_back(&node);
    }
    return nodes;
}

void tap(Simulation& simulation, Vec2 point)
{
    simulation.tap(point);
}

void doubleTap(Simulation& simulation, Vec2 point)
{
    for (const TouchPhase phase : {TouchPhase::BEGAN, TouchPhase::ENDED, TouchPhase::BEGAN, TouchPhase::ENDED}) {
        simulation.send(Touch{phase, point});
        simulation.step(Random::range(0, 2));
    }
}

// Sends no end of the touch, so the finger is still down when the next move comes.
void pressAndHold(Simulation& simulation, Vec2 point)
{
    simulation.send(Touch{TouchPhase::BEGAN, point});
}

void dragAway(Simulation& simulation, Vec2 point)
{
    const Vec2 to = anywhere();
    simulation.drag(point, to, Random::range(0, 5));
}

void turnWheel(Simulation& simulation, Vec2 point)
{
    simulation.send(WheelTurn{point, Random::rangeFloat(-8, 8)});
}

void pressBack(Simulation& simulation, Vec2 /*point*/)
{
    simulation.pressBack();
}

void pressConfirm(Simulation& simulation, Vec2 /*point*/)
{
    simulation.pressConfirm();
}

void pressArrow(Simulation& simulation, Vec2 /*point*/)
{
    constexpr std::array ARROWS{Key::UP, Key::DOWN, Key::LEFT, Key::RIGHT};
    simulation.press(Random::pick(ARROWS));
}

void dropFocus(Simulation& simulation, Vec2 /*point*/)
{
    // The game runs up to about 20 frames without the focus and gets it back before the next move.
    simulation.setFocus(false);
    simulation.step(Random::range(0, 20));
    simulation.setFocus(true);
}

enum class Aim { BUTTON, ANYWHERE };

struct Move {
    /// In per cent.
    int weight;
    void (*make)(Simulation&, Vec2);
    Aim aim = Aim::ANYWHERE;
};

// The weights must add up to 100, or a high draw in makeAnyMove() would find no move.
constexpr std::array MOVES{
    Move{45, tap, Aim::BUTTON},
    Move{10, doubleTap, Aim::BUTTON},
    Move{4, pressAndHold, Aim::BUTTON},
    Move{9, tap},
    Move{12, dragAway},
    Move{5, turnWheel},
    Move{5, pressBack},
    Move{3, pressConfirm},
    Move{3, pressArrow},
    Move{4, dropFocus},
};

/// Does what a player would to get on with a game or the tutorial. False where there is neither.
bool playAlong(GameTable& table)
{
    if (takeTutorialStep(table.simulation()))
        return true;
    if (table.isGridWaiting())
        table.swipe(table.rightAnswer());
    constexpr std::array WAYS_ON{"start", "resume", "payDiamonds", "continue", "restart"};
    // A game under way counts as playing along even if no grid was waiting, and the move then
    // passes without a touch. Elsewhere any_of stops at the first button it could tap, so the
    // order of the list decides.
    return table.isGameUnderWay() ||
           std::ranges::any_of(WAYS_ON, [&](const char* button) { return table.tapIfReachable(button); });
}

/// Some screens only open for a player with diamonds, friends or a video to watch, or on another day.
void changeCircumstances(Simulation& simulation)
{
    ScriptedServices& services = simulation.scripted();
    services.ads.offerVideos(!oneIn(3));
    services.ads.present = !oneIn(3);
    // A video can only be loaded while ads are present.
    services.ads.videoLoaded = services.ads.present && !oneIn(3);
    services.connectivity.reachable = !oneIn(5);
    services.scores.signInSucceeds = !oneIn(3);
    services.scores.shared = oneIn(2);
    // Once available, the recorder stays so: the draw can switch it on but not off.
    services.screenRecorder.available |= oneIn(10);
    if (oneIn(4))
        services.social.addFriends({{"Ada", Random::range(0, 500)}, {"Ben", 9000}});
    if (oneIn(6))
        InGameCurrencyGlobal::addToCurrency(Random::range(0, 3000), CURRENCY_EARN_AND_USE_SOURCES::EARN_IAP);
    if (oneIn(3))
        simulation.device().now = simulation.device().now + std::chrono::hours(Random::range(-12, 100));
}

} // namespace

void MonkeyBot::act(GameTable& table)
{
    // A new bot has no moves left, so its first frame already picks a mood.
    if (mood_.moves == 0)
        changeMood(table);
    if (!oneIn(mood_.framesBetweenMoves))
        return;

    --mood_.moves;
    // With a chance of 0 playAlong() is never tried. With 100 it is tried at each move, and a
    // random move stands in where there is nothing to play.
    if (Random::range(0, 100) >= mood_.rightAnswerChance || !playAlong(table))
        makeAnyMove(table.simulation());
}

void MonkeyBot::changeMood(GameTable& table)
{
    changeCircumstances(table.simulation());
    if (oneIn(30)) {
        // The rare winning streak: right answers only, at about one move in four frames, in a game
        // opened afresh.
        mood_ = {Random::range(MOVES_PER_MOOD, LONGEST_WINNING_STREAK), 4, 100};
        table.goHome();
        table.reopenGame();
        table.start();
        return;
    }
    mood_ = {MOVES_PER_MOOD, Random::pick(PAUSES_IN_FRAMES), Random::pick(RIGHT_ANSWER_CHANCES)};
    if (!oneIn(3))
        return;
    table.goHome();
    if (oneIn(3))
        table.reopenGame();
    else if (oneIn(4)) // No button leads there.
        ScreenChangeHandler::screenChangeHandler->showWorldSelectionScreen();
}

void MonkeyBot::makeAnyMove(Simulation& simulation)
{
    int draw = Random::range(0, 100);
    // Takes each weight off the draw until it falls below zero. A draw of 50 leaves 5 after the
    // tap's 45, then -5 after the double tap's 10, so it is a double tap.
    const Move& move = *std::ranges::find_if(MOVES, [&](const Move& each) { return (draw -= each.weight) < 0; });
    move.make(simulation, move.aim == Aim::BUTTON ? anyButton() : anywhere());
}

// Mostly the one chosen least so far, or the monkey would seldom get three menus deep.
Vec2 MonkeyBot::anyButton()
{
    std::vector<const Node*> buttons = reachableButtons();
    if (buttons.empty())
        return anywhere();
    // min() returns the first of equals, so without the shuffle buttons chosen equally often would
    // always be taken in scene order.
    Random::shuffle(buttons);
    // Returns a reference, so that the same lambda ranks the buttons and counts the choice. A
    // button not met before starts at 0.
    const auto timesChosen = [this](const Node* button) -> int& { return timesChosen_[pathOf(*button)]; };
    const Node* chosen = oneIn(3) ? buttons.front() : std::ranges::min(buttons, {}, timesChosen);
    ++timesChosen(chosen);
    return chosen->screenRect().center();
}

} // namespace bristlow
