#include "workbench/play/monkey_bot.h"

#include "engine/core/random.h"
#include "engine/widgets/button.h"

#include <array>

namespace bristlow {
namespace {

constexpr int MOVES_PER_MOOD = 120;
constexpr std::array PAUSES_IN_FRAMES{2, 10, 30, 60};
constexpr std::array RIGHT_ANSWER_CHANCES{0, 60, 95, 100};

/// A little beyond the canvas too.
Vec2 anywhere()
{
    const float x = Random::rangeFloat(-0.03, 1.03);
    const float y = Random::rangeFloat(-0.03, 1.03);
    return CANVAS_SIZE * Vec2{x, y};
}

Vec2 anyButton()
{
    std::vector<Vec2> points;
    for (const Button* button : sceneRoot().findComponents<Button>()) {
        const Vec2 point = button->node().screenRect().center();
        if (const auto hits = Input::hitsAt(point); !hits.empty() && hits.front()->isWithin(button->node()))
            points.push_back(point);
    }
    return points.empty() ? anywhere() : Random::pick(points);
}

struct Move {
    int weight;
    void (*make)(Simulation&);
};

void doubleTap(Simulation& simulation)
{
    const Vec2 point = anyButton();
    for (const TouchPhase phase : {TouchPhase::BEGAN, TouchPhase::ENDED, TouchPhase::BEGAN, TouchPhase::ENDED}) {
        simulation.send(Touch{phase, point});
        simulation.step(Random::range(0, 2));
    }
}

void dragAnywhere(Simulation& simulation)
{
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    simulation.drag(from, to, Random::range(0, 5));
}

void turnWheel(Simulation& simulation)
{
    const Vec2 point = anywhere();
    simulation.send(WheelTurn{point, Random::rangeFloat(-8, 8)});
}

void dropFocus(Simulation& simulation)
{
    simulation.setFocus(false);
    simulation.step(Random::range(0, 20));
    simulation.setFocus(true);
}

constexpr std::array MOVES{
    Move{45, [](Simulation& simulation) { simulation.tap(anyButton()); }},
    Move{10, doubleTap},
    Move{12, [](Simulation& simulation) { simulation.tap(anywhere()); }},
    Move{12, dragAnywhere},
    // A press that is never released.
    Move{4,
         [](Simulation& simulation) {
             simulation.send(Touch{TouchPhase::BEGAN, anyButton()});
         }},
    Move{5, turnWheel},
    Move{8, [](Simulation& simulation) { simulation.pressBack(); }},
    Move{4, dropFocus},
};

void makeAnyMove(Simulation& simulation)
{
    int draw = Random::range(0, 100);
    std::ranges::find_if(MOVES, [&](const Move& move) { return (draw -= move.weight) < 0; })->make(simulation);
}

/// Does what a player would to get on with a game. False where there is no game to get on with.
bool playAlong(GameTable& table)
{
    if (table.isGridWaiting())
        table.swipe(table.rightAnswer());
    return table.isGameUnderWay() || table.tapIfReachable("start") || table.tapIfReachable("resume");
}

} // namespace

void MonkeyBot::act(GameTable& table)
{
    if (movesToNextMood_ == 0) {
        changeMood();
        if (Random::range(0, 3) == 0) {
            table.goHome();
            if (Random::range(0, 2) == 0)
                table.reopenGame();
        }
    }
    if (Random::range(0, framesBetweenMoves_) != 0)
        return;

    --movesToNextMood_;
    if (Random::range(0, 100) >= rightAnswerChance_ || !playAlong(table))
        makeAnyMove(table.simulation());
}

void MonkeyBot::changeMood()
{
    movesToNextMood_ = MOVES_PER_MOOD;
    framesBetweenMoves_ = Random::pick(PAUSES_IN_FRAMES);
    rightAnswerChance_ = Random::pick(RIGHT_ANSWER_CHANCES);
}

} // namespace bristlow
