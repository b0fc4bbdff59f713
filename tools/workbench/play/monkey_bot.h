// Taps, swipes, scrolls, presses back and drops the focus anywhere, on every screen.
// Now and then it checks that the opening screen can still be reached.
#pragma once

#include "workbench/play/bots.h"

namespace bristlow {

class MonkeyBot final : public Bot {
public:
    void act(GameTable& table) override;
    bool reopensTheGame() const override { return true; }

private:
    void changeMood();

    int movesToNextMood_ = 0;
    int framesBetweenMoves_ = 0;
    /// In per cent. A monkey that never got one right would see little of the game.
    int rightAnswerChance_ = 0;
};

} // namespace bristlow
