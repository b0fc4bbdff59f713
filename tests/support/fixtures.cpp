#include "support/fixtures.h"

#include "app/start_up.h"
#include "engine/engine.h"

namespace bristlow {

SceneTest::SceneTest()
{
    paintings().connect(*this, [this](const std::vector<Graphic*>& painted) { meshCheck_.check(painted); });
}

void SceneTest::TearDown()
{
    EXPECT_THAT(errors, testing::IsEmpty());
}

GameTest::GameTest()
{
    startManagers();
    step();
}

void GameTest::restart()
{
    restartEngine();
    startManagers();
    step();
}

} // namespace bristlow
