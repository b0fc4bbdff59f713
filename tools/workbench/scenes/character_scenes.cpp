// Mr. Bristlow's model sheets: `faces`, `moustaches`, `outfits` and `dance`.
#include "character/bristlow_character.h"
#include "character/outfit/bristlow_character_customization_manager.h"
#include "character/outfit/bristlow_character_customizer.h"
#include "kit/kit.h"
#include "workbench/scene_catalogue.h"
#include "workbench/simulation.h"

#include <algorithm>

namespace bristlow {
namespace {

// No cell size is given here, unlike on the block sheets, so it stays at the default of
// GridOptions.
Node& addSheet(int columns)
{
    Node& sheet = kit::backdrop(sceneRoot(), "Sheet").node().addChild("Portraits").setMargin(10);
    sheet.add<GridLayout>(GridOptions{.columns = columns, .spacing{8, 8}});
    return sheet;
}

// The caption takes 0 to 0.14 of the cell's height and the framed character the rest. The frame is
// the direct parent of the character's node, which showOutfits relies on to recolour it.
BristlowCharacter& addPortrait(Node& sheet, std::string caption, float textSize, float moustachePercentage = 100)
{
    // The cell is named before the underscores go, so its node is called WINK_LEFT while the
    // caption reads "WINK LEFT".
    Node& cell = sheet.addChild(caption);
    std::ranges::replace(caption, '_', ' ');
    Node& frame = kit::panel(cell, {0, 0.14, 1, 1}, mix(palette::MINT, palette::TEAL, 0.3f)).node();
    kit::paragraph(cell, {.anchors{0, 0, 1, 0.14}, .text = caption, .size = textSize});
    return buildBristlowCharacter(frame, moustachePercentage);
}

/// How long to play a one-second expression to catch it at its most telling.
float tellingMoment(FaceAnimationTypes type)
{
    using enum FaceAnimationTypes;
    // An expression without a case of its own is caught at 1.3 seconds, and so is any added later.
    switch (type) {
    case WINK_LEFT:
    case WINK_RIGHT: return 2;
    case ENQUIRE: return 1.95f;
    case SQUINT_LEFT_RIGHT:
    case SQUINT_RIGHT_LEFT: return 0.75f;
    default: return 1.3f;
    }
}

void showFaces(Simulation& /*simulation*/)
{
    Node& sheet = addSheet(5);
    for (const auto type : EnumHelper::getAllEnumValues<FaceAnimationTypes>()) {
        FaceAnimations& face = *addPortrait(sheet, EnumHelper::getEnumNameAsString(type), 11, 17).face;
        // Starts the expression, then stops its sequences part-way so that the face holds still: a
        // squint after 0.75 seconds, a wink after 2. The sheet has to play for those 2 seconds
        // before every face has stopped.
        face.animateWithProperties({.faceAnimation = type});
        afterSeconds(face, tellingMoment(type), [&face] { face.killAllSequences(false); });
    }
    // Mouths are set directly and need no timer. These portraits keep the default moustache of 100
    // percent, where the faces above have 17.
    for (const auto type : EnumHelper::getAllEnumValues<MouthExpressionType>())
        addPortrait(sheet, "MOUTH " + EnumHelper::getEnumNameAsString(type), 11).face->resetToDefault(0, type);
}

void showMoustaches(Simulation& /*simulation*/)
{
    Node& sheet = addSheet(3);
    // Eight fixed lengths and the growing one make nine portraits, which fill the three columns
    // evenly.
    for (const int percentage : {0, 10, 17, 29, 40, 60, 85, 100})
        addPortrait(sheet, std::to_string(percentage) + " %", 28, static_cast<float>(percentage));
    addPortrait(sheet, "Growing", 28, 0).moustache->startAnimation(10);
}

void showOutfits(Simulation& simulation)
{
    Node& sheet = addSheet(1);
    // Without his customizer, this one never hears of the change.
    addPortrait(sheet, "Everyday", 32).node().get<BristlowCharacterCustomizer>()->setEnabled(false);
    // His silver hair is at its faintest on a pale ground.
    addPortrait(sheet, "Santa", 32).node().parent()->get<Panel>()->setColor(palette::SAND);
    // The order matters: both portraits stand and the everyday one has its customizer switched
    // off, then one step runs, and after that the change goes out through the shared manager.
    simulation.step();
    BristlowCharacterCustomizationManager::currentBristlowCharacterCustomizationManager->setupSanta();
}

void showDance(Simulation& /*simulation*/)
{
    Node& stage = kit::backdrop(sceneRoot(), "Stage", palette::RED).node();
    buildBristlowCharacter(stage.addChild("Dancer", {0.15, 0.3, 0.85, 0.8})).dance->startDancing();
    // The panel reaches up to 0.33 and the dancer's box starts at 0.3, so they overlap by 3
    // percent of the stage's height.
    kit::panel(stage, {0, 0, 1, 0.33}, palette::BLUE);
}

void showRandomFaces(Simulation& /*simulation*/)
{
    buildBristlowCharacter(kit::backdrop(sceneRoot(), "Stage", palette::MINT).node()).face->testRandomAnimations();
}

const SceneEntry FACES{"faces", showFaces};
const SceneEntry RANDOM_FACES{"random-faces", showRandomFaces};
const SceneEntry MOUSTACHES{"moustaches", showMoustaches};
const SceneEntry OUTFITS{"outfits", showOutfits};
const SceneEntry DANCE{"dance", showDance};

} // namespace
} // namespace bristlow
