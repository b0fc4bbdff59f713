/*
 * Covers small helpers that the rest of the game leans on: weighted chance, colour and enumeration
 * texts, layout, the template cache and performance aids. The first tests call plain functions and
 * need no scene. The SceneHelpers tests build nodes under sceneRoot(), apply one helper and
 * compare the nodes before and after. Several include a case that must stay unchanged, so that a
 * helper which does too much fails as well.
 */
#include "engine/core/random.h"
#include "engine/text/label.h"
#include "foundation/developer/developer_aids.h"
#include "foundation/performance/performance_improvement.h"
#include "foundation/resources/prefab_resources_util.h"
#include "foundation/settings/game_mode.h"
#include "foundation/util/util.h"
#include "grid/primitives/ui_circle.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using SceneHelpers = SceneTest;

TEST(Chance, IsOneMoreThanThePercentageIn101)
{
    Random::seed(1);
    // The number of tries is 1000 times 101, so each of the 101 equally likely outcomes accounts
    // for about 1000 hits. One percent hits on two of them, hence 2000, while zero is an exception
    // and never hits.
    const auto hitsIn101000 = [](int percentage) {
        int hits = 0;
        for (int i = 0; i < 101'000; ++i)
            hits += Util::getProbabilityBoolValue(percentage) ? 1 : 0;
        return hits;
    };
    EXPECT_EQ(hitsIn101000(0), 0);
    EXPECT_NEAR(hitsIn101000(1), 2'000, 200);
    EXPECT_NEAR(hitsIn101000(99), 100'000, 200);
    EXPECT_EQ(hitsIn101000(100), 101'000);
}

TEST(Colors, GoToHexAndBack)
{
    // Either prefix is accepted when reading. Six digits leave the alpha out, and it becomes FF;
    // the output has the hash, capitals and all eight digits.
    EXPECT_EQ(Util::colorToHex(Util::hexToColor("0x0c3746")), "#0C3746FF");
    EXPECT_EQ(Util::hexToColor("#2C374680"), Color::bytes(0x2C, 0x37, 0x46, 0x80));
    for (const char* malformed : {"", "#FFF", "#12345G"})
        EXPECT_THROW(Util::hexToColor(malformed), std::invalid_argument) << malformed;
}

TEST(Enumerations, AreWalkedByNumberAndParsedExactly)
{
    using enum DifficultyLevel;
    EXPECT_THAT(EnumHelper::getAllEnumValues<DifficultyLevel>(), testing::ElementsAre(KID_EASY, MEDIUM, HARD, DEFAULT));
    for (const auto level : {KID_EASY, DEFAULT, MEDIUM, HARD})
        EXPECT_EQ(EnumHelper::GetEnumValue(EnumHelper::getEnumNameAsString(level), DifficultyLevel{}), level);
    // A list of names separated by commas is readable and gives MEDIUM here, not the default. A
    // comma with no name after it spoils the whole text.
    EXPECT_EQ(EnumHelper::GetEnumValue("KID_EASY, MEDIUM", DEFAULT), MEDIUM);
    EXPECT_EQ(EnumHelper::GetEnumValue("HARD,", DEFAULT), DEFAULT);
}

TEST_F(SceneHelpers, AnchorsToCornersKeepsThePlaceAndThenStretches)
{
    Node& parent = sceneRoot().addChild("Parent", {0, 0, 0.5, 0.5});
    // The child hangs on the centre point of its parent with a fixed size, so by itself it would
    // not grow with the parent.
    Node& child = parent.addChild("Child", {0.5, 0.5, 0.5, 0.5}).setSizeDelta({180, 160}).setPosition({45, 0});
    const Rect before = child.screenRect();
    Util::anchorsToCorners(child);
    EXPECT_EQ(child.screenRect(), before);

    // The parent grows from half of the root to all of it in both directions. The child's anchors
    // now lie on its corners, so 180 by 160 doubles.
    parent.setAnchors({});
    EXPECT_EQ(child.size(), (Vec2{360, 320}));
}

TEST_F(SceneHelpers, SyncedLabelsShareTheSmallestSize)
{
    const auto addLabel = [](const char* text) -> Label& {
        return sceneRoot()
            .addChild("Label", {0, 0, 0.3f, 0.1f})
            .add<Label>(text, TextStyle{.size = 60, .minSize = 10, .wrap = false});
    };
    Label& brief = addLabel("Hi");
    Label& lengthy = addLabel("A good deal longer");
    const float smallest = lengthy.fontSize();
    // Unless the long text has shrunk further than the short one, equal sizes after the call would
    // prove nothing.
    ASSERT_LT(smallest, brief.fontSize());
    Util::syncRichTextFontSizes({brief, lengthy});
    EXPECT_EQ(brief.fontSize(), smallest);
}

TEST_F(SceneHelpers, TemplatesAreCachedOnlyOnRequest)
{
    sceneRoot().add<PrefabResourcesUtil>();
    // The path is captured by copy, because the template is built after this loop has ended.
    for (const char* path : {"Test/A", "Test/B"})
        registerTemplate(path, [path](Node& parent) -> Node& { return parent.addChild(path); });

    const Template* first = PrefabResourcesUtil::loadPrefabInstance("Test/A");
    EXPECT_EQ(PrefabResourcesUtil::instantiatePrefabInstance(first, sceneRoot()).name(), "Test/A");
    EXPECT_FALSE(PrefabResourcesUtil::isCached("Test/A"));

    for (const char* path : {"Test/A", "Test/B", "Test/Missing"})
        PrefabResourcesUtil::loadPrefabInstance(path, true);
    // Clearing takes out one path and leaves the other. A path without a template is not
    // remembered, even when caching was asked for.
    PrefabResourcesUtil::clearCache("Test/A");
    EXPECT_FALSE(PrefabResourcesUtil::isCached("Test/A") || PrefabResourcesUtil::isCached("Test/Missing"));
    EXPECT_TRUE(PrefabResourcesUtil::isCached("Test/B"));
    EXPECT_THROW(PrefabResourcesUtil::instantiatePrefabInstance(nullptr, sceneRoot()), std::invalid_argument);
}

TEST_F(SceneHelpers, SegmentCapsOnlyLowerActiveShapes)
{
    const auto addCircle = [](int segments) -> UICircle2& {
        auto& circle = sceneRoot().addChild("Circle").add<UICircle2>();
        circle.setSegments(segments);
        return circle;
    };
    const UICircle2& coarse = addCircle(40);
    const UICircle2& fine = addCircle(100);
    const UICircle2& hidden = addCircle(100);
    hidden.node().setActive(false);

    // The cap is 60 segments: 40 is not raised to it, 100 is lowered, and the inactive circle
    // keeps its 100.
    PerformanceImprovement::improveUICircle2(sceneRoot());
    EXPECT_THAT((std::array{coarse.segments(), fine.segments(), hidden.segments()}), testing::ElementsAre(40, 60, 100));
}

TEST_F(SceneHelpers, TextureReportComesEvery201Frames)
{
    int reported = 0;
    logged().connect(
        *this, [&](LogLevel, const std::string& line) { reported += line.starts_with("Texture: Hello") ? 1 : 0; });
    sceneRoot().addChild("Hello").add<Label>("Hello");
    sceneRoot().add<TextureMemoryUsage>();
    // Reports fall on frames 201 and 402, so 401 frames contain one and a single further step
    // brings the second.
    step(401);
    EXPECT_EQ(reported, 1);
    step();
    EXPECT_EQ(reported, 2);
}

} // namespace
} // namespace bristlow
