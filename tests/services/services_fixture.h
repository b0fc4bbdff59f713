// The started game, with its services scripted.
#pragma once

#include "engine/scene/templates.h"
#include "services/dialogs/dialog_manager.h"
#include "stats/game/current_game_statistics.h"
#include "support/fixtures.h"
#include "workbench/scripted_services.h"

namespace bristlow {

// Common ground for the service tests. The base class is constructed first, so settle() in the
// constructor already has a game to run.
class ServicesTest : public GameTest {
protected:
    /// Enough for any chain of answers, and for a dialog to appear.
    static constexpr float SETTLE_SECONDS = 0.4f;

    ServicesTest() { settle(); }

    void settle() { run(SETTLE_SECONDS); }
    void relaunch(std::chrono::hours later = {})
    {
        // Moved before the restart, so that the new launch reads the later time.
        device().now = device().now + later;
        restart();
        settle();
    }
    bool showsDialog() const { return sceneRoot().find("Dialog") != nullptr; }
    void answer(std::string_view button)
    {
        tap(button);
        settle();
    }

    // Adds another "Game" node on each call; the scene root owns it, so use the reference before
    // the next relaunch. The frame is run before the values go in, so that nothing the component
    // does in it can overwrite them.
    CurrentGameStatistics& finishedGame(int score, int grids, GAME_MODE mode = GAME_MODE::STORY_MODE)
    {
        auto& game = sceneRoot().addChild("Game").add<CurrentGameStatistics>();
        step();
        game.currentGameMode = mode;
        game.setTotalScore(score);
        game.setNumGridsCleared(grids);
        return game;
    }
};

} // namespace bristlow
