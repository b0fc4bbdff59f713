// Taps, swipes, scrolls, presses back and drops the focus anywhere, on every screen, while days pass and videos,
// friends and diamonds come and go. Now and then it checks that the opening screen can still be reached.
#pragma once

#include "workbench/play/bots.h"

#include <map>

namespace bristlow {

class MonkeyBot final : public Bot {
public:
    void act(GameTable& table) override;
    bool reopensTheGame() const override { return true; }

private:
    struct Mood {
        int moves = 0;
        int framesBetweenMoves = 0;
        /// In per cent. A monkey that never got one right would see little of the game.
        int rightAnswerChance = 0;
    };

    void changeMood(GameTable& table);
    void makeAnyMove(Simulation& simulation);
    Vec2 anyButton();

    Mood mood_;
    /// By the button's path in the scene.
    std::map<std::string, int> timesChosen_;
};

} // namespace bristlow
