#include "support/fixtures.h"

#include "app/start_up.h"

namespace bristlow {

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
