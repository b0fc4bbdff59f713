// What a player at the game scene can see and do, for bots, scenes and tests. It acts through the pointer alone.
#pragma once

#include "foundation/settings/game_mode.h"
#include "rules/core/swipe.h"
#include "workbench/simulation.h"

namespace bristlow {

class GridInfo;

class GameTable {
public:
    explicit GameTable(Simulation& simulation) : simulation_(simulation) {}

    /// Slides a game scene in over the opening screen, which is built if need be. No tutorial comes first.
    /// Without a world: the marathon for a story, the basic world otherwise. Throws for one that the mode lacks.
    void openGame(GAME_MODE mode = GAME_MODE::STORY_MODE, std::string worldId = {});
    /// The same mode and world again.
    void reopenGame() { openGame(mode_, worldId_); }
    /// Backs out of whatever is on screen. Throws if that does not lead to the opening screen.
    void goHome();
    /// Waits for the banner, taps it, and waits for the first grid.
    void start();
    /// Throws if none comes.
    void awaitGrid();

    bool isGameUnderWay() const;
    bool isGridWaiting() const;
    /// These three throw outside a game.
    const GridInfo& grid() const;
    Swipe rightAnswer() const;
    /// Nothing if every line is right.
    std::optional<Swipe> wrongAnswer() const;

    /// Drags along the line, from its first block to its last.
    void swipe(const Swipe& line);
    /// False if the line's button is not on show.
    bool tapButtonOf(const Swipe& line) { return tapIfReachable("swipe" + line.name()); }
    bool tapIfReachable(const std::string& nodeName);
    /// Answers this many grids, and waits for the next one.
    void clearGrids(int count);

    Simulation& simulation() const { return simulation_; }

private:
    Simulation& simulation_;
    GAME_MODE mode_ = GAME_MODE::STORY_MODE;
    std::string worldId_;
};

} // namespace bristlow
