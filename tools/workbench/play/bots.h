// The workbench's players. To add one, derive from Bot and give it a line in the table in bots.cpp.
#pragma once

#include "workbench/play/game_table.h"

#include <memory>

namespace bristlow {

class Bot {
public:
    virtual ~Bot() = default;
    /// Looks at the screen and makes at most one move. It is called again after the next frame.
    virtual void act(GameTable& table) = 0;
    /// Whether it starts the program again after quitting it from a menu.
    virtual bool reopensTheGame() const { return false; }
};

/// True by chance, once in so many.
bool oneIn(int chances);

std::vector<std::string> botNames();
/// Throws std::out_of_range for an unknown name.
std::unique_ptr<Bot> makeBot(const std::string& name);

} // namespace bristlow
