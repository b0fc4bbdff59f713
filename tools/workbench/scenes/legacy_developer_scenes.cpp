// One scene for each of the developer scripts.
#include "app/start_up.h"
#include "engine/scene/templates.h"
#include "kit/kit.h"
#include "legacy/developer/store_screenshot_helper.h"
#include "legacy/developer/test_scripts.h"
#include "workbench/scene_catalogue.h"

namespace bristlow::legacy {
namespace {

// Shared by the rotation, clock and clock text scenes, so moving it moves the plate in all three.
constexpr Anchors STAGE = kit::box(110, 390, 500, 500);

// Hangs a new backdrop under the scene root, puts the title on it as headline and returns the
// sheet, so that a scene can add its own nodes and scripts to it.
Node& addSheet(const std::string& title)
{
    Node& sheet = kit::backdrop(sceneRoot(), "Sheet").node();
    kit::headline(sheet, {.anchors = kit::box(40, 100, 640, 90), .text = title, .size = 56});
    return sheet;
}

void showRotation(Simulation&)
{
    Node& shape = kit::panel(addSheet("Rotation"), STAGE, palette::BLUE, kit::CARD_RADIUS).node().setMargin(60);
    kit::icon(shape, {0.2, 0.2, 0.8, 0.8}, "replay");
    shape.add<TestAnimationScript>();
}

void showClock(Simulation&)
{
    Node& plate = kit::card(addSheet("Clock hands"), STAGE, palette::BLUE).node();
    const Node& clock = instantiate(buildClock, plate.addChild("Dial").setMargin(40));
    // The script sits on the plate while the display is searched for from the dial's node, so the
    // dial has to be built first.
    plate.add<TestClockAnimation>().clockTime = clock.findComponent<ClockTimeDisplayUI>();
}

void showClockText(Simulation&)
{
    Node& plate = kit::card(addSheet("Clock text"), STAGE, palette::BLUE).node();
    plate.add<TestClockTextAnimation>().textGUI = kit::label(plate, {.size = 120, .color = palette::WHITE});
}

void showColours(Simulation&)
{
    constexpr int SIDE = 4;
    Node& sheet = addSheet("Block colours");
    Node& grid = sheet.addChild("Blocks", kit::box(60, 300, 600, 600));
    // SIDE sets the columns here and, squared, the number of blocks in the loop: 4 columns and 16
    // blocks make 4 full rows.
    grid.add<GridLayout>(GridOptions{.columns = SIDE, .spacing = {16, 16}});

    auto& script = sheet.add<TestColorCombinationScript>();
    for (int i = 0; i < SIDE * SIDE; ++i) {
        Node& block = grid.addChild("Block");
        // Each pass adds one entry to both lists, so the same index in roundedRects and textMeshes
        // means the same block. Keep the two calls together.
        script.roundedRects.emplace_back(block.add<UIRoundedRect>());
        script.textMeshes.emplace_back(kit::number(block, {.size = 64}));
    }
    // Capturing script by reference outlasts this function, because it refers to the component on
    // the sheet and not to a local object.
    kit::textButton(sheet, {.anchors = kit::box(180, 1000, 360, 96), .text = "Next colours", .name = "next"})
        .clicked.connect(script, [&script] { script.changeColor(); });
    // Called once by hand so that the blocks have colours before the first tap, and only after the
    // loop has filled both lists.
    script.changeColor();
}

/// The whole game, to be played with --window. The pictures go to the working directory.
void showStoreCapture(Simulation&)
{
    instantiate(buildRootScene, sceneRoot());
    instantiate(buildStoreScreenshotHelper, sceneRoot());
}

const SceneEntry ROTATION{"legacy-test-animation", showRotation};
const SceneEntry CLOCK{"legacy-test-clock", showClock};
const SceneEntry CLOCK_TEXT{"legacy-test-clock-text", showClockText};
const SceneEntry COLOURS{"legacy-test-colours", showColours};
const SceneEntry STORE_CAPTURE{"legacy-store-capture", showStoreCapture};

} // namespace
} // namespace bristlow::legacy
