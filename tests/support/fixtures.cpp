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

// The damage's rectangles lie apart, so the parts of the rectangle that they hold add up to it where they cover it.
bool damageCovers(const Damage& damage, const Rect& rect)
{
    if (damage.isWhole())
        return true;
    const auto areaOf = [](const Rect& each) { return std::max(0.f, each.width()) * std::max(0.f, each.height()); };
    float held = 0;
    for (const Rect& each : damage.rects())
        held += areaOf(each.intersection(rect));
    constexpr float LEEWAY = 1e-3f;
    return held >= areaOf(rect) * (1 - LEEWAY);
}

} // namespace bristlow
