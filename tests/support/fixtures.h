// Fixtures that step a scene on simulated time. A test fails if it leaves a logged error unclaimed.
#pragma once

#include "engine/draw/damage.h"
#include "support/mesh_check.h"
#include "workbench/simulation.h"
#include "workbench/temporary_folder.h"

#include <gmock/gmock.h>

#include <utility>

namespace bristlow {

/// An engine with an empty scene.
class SceneTest : public testing::Test, public Simulation {
protected:
    SceneTest();

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }
    void TearDown() override;

private:
    MeshCheck meshCheck_;
};

/// The templates and the long-lived managers too, but no screen.
class GameTest : public SceneTest {
protected:
    GameTest();
    /// Closes the program and opens it again on the same save file.
    void restart();
};

/// Whether every part of the rectangle lies in the damage, which may hold it in several rectangles.
bool damageCovers(const Damage& damage, const Rect& rect);

} // namespace bristlow
