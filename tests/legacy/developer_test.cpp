/*
 * Runs the developer scripts for a counting clock, changing colours and store pictures, each in a
 * small scene, and checks what they show or write to disk.
 */
#include "engine/scene/templates.h"
#include "kit/kit.h"
#include "legacy/developer/store_screenshot_helper.h"
#include "legacy/developer/test_scripts.h"
#include "support/fixtures.h"
#include "workbench/scene_catalogue.h"

#include <fstream>

namespace bristlow::legacy {
namespace {

using DeveloperScriptTest = GameTest;

TEST_F(DeveloperScriptTest, TheClockTextCountsUp)
{
    sceneCatalogue().at("legacy-test-clock-text")(*this);
    run(1);
    EXPECT_FALSE(showsText("5:20"));
    run(1.2f);
    EXPECT_TRUE(showsText("5:20"));
}

TEST_F(DeveloperScriptTest, TheColoursShareTheBlocksAndComeRoundAgain)
{
    sceneCatalogue().at("legacy-test-colours")(*this);
    auto& script = *sceneRoot().findComponent<TestColorCombinationScript>();
    const auto first = script.currentStyles();
    const auto blocksOf = [&script](const GridStyle& style) {
        return std::ranges::count_if(script.roundedRects,
                                     [&style](const auto& block) { return block->color() == style.backgroundColor; });
    };
    // Sixteen blocks cannot be split evenly among three styles, so the last one gets the sixth
    // block. The literals are long because count_if returns a signed difference type.
    EXPECT_EQ((std::array{blocksOf(first[0]), blocksOf(first[1]), blocksOf(first[2])}), (std::array{5L, 5L, 6L}));

    // The number of ways to choose three styles regardless of order; five styles, for example,
    // would give 5 * 4 * 3 / 6 = 10.
    constexpr int TRIPLES = GRID_STYLE_COUNT * (GRID_STYLE_COUNT - 1) * (GRID_STYLE_COUNT - 2) / 6;
    script.roundedRects.clear();
    int steps = 0;
    do {
        // The bound of twice the number of triples ends the loop even if the first triple never
        // returns. Coming back sooner than TRIPLES steps would mean that some were left out.
        script.changeColor();
    } while (++steps < 2 * TRIPLES && script.currentStyles() != first);
    EXPECT_GE(steps, TRIPLES);
    EXPECT_EQ(script.currentStyles(), first);
}

TEST_F(DeveloperScriptTest, TheStoreCaptureWritesNumberedPicturesAtThreeTimesTheSize)
{
    const TemporaryFolder folder;
    kit::backdrop(sceneRoot(), "Screen");
    auto& helper = *instantiate(buildStoreScreenshotHelper, sceneRoot()).get<StoreScreenshotHelper>();
    helper.folder = folder.path();
    // The counter is static and may have been moved by another test, while the file names below
    // depend on it.
    StoreScreenshotHelper::index = 1;
    step();

    tap("capture");
    tap("capture");
    helper.isCaptureEnabled = false;
    tap("capture");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "3_sscapture.jpg"));

    std::ifstream file(folder.path() / "2_sscapture.jpg", std::ios::binary);
    const std::string jpeg(std::istreambuf_iterator<char>(file), {});
    EXPECT_TRUE(jpeg.starts_with("\xFF\xD8"));
    // The length is given because the pattern contains a zero byte, at which a plain C string
    // would end.
    EXPECT_TRUE(jpeg.find({"\x08\x0F\x00\x08\x70", 5}) != std::string::npos) << "8 bits deep, 3840 high, 2160 wide";
}

} // namespace
} // namespace bristlow::legacy
