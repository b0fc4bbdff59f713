/*
 * Borrows the character from the running game, lets him dance on this screen and gives him back
 * before the screen closes. onStart borrows him after the subclass has set off its effects, and
 * continueGame returns him before handing over to the subclass's close. Without a running game the
 * screen still starts, but without him, and its button does nothing. buildCelebrationFrame lays
 * out the parts that the handles point to.
 */
#include "character/celebration/celebration_screen.h"

#include "character/bristlow_character.h"
#include "character/place_over.h"
#include "engine/input/main_button.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "kit/kit.h"
#include "screens/navigation/back_key_button.h"
#include "session/api/running_game.h"

#include <utility>

namespace bristlow {
namespace {

constexpr float ARRIVAL_SECONDS = 0.3f;
constexpr float PULSE_SCALE = 0.9f;
constexpr float PULSE_SECONDS = 0.5f;
constexpr float SKY_HEIGHT = CANVAS_SIZE.y - CelebrationFrame::STAGE_SIZE.y;

BristlowCharacter& characterOf(const IRunningGame& game)
{
    return *game.bristlowCharacter().findComponent<BristlowCharacter>(Search::INCLUDE_INACTIVE);
}

void returnCharacter(const IRunningGame& game)
{
    const BristlowCharacter& character = characterOf(game);
    character.dance->stopDancing();
    game.bristlowCharacter().setParent(game.bristlowParentContainer(), Keep::PLACE_ON_SCREEN);
    character.mood->attemptToResume();
}

} // namespace

void CelebrationScreen::onStart()
{
    continueButton->clicked.connect(*this, [this] { continueGame(); });
    celebrate();
    if (IRunningGame::current)
        borrowCharacter(*IRunningGame::current);
    if (headlineContainer)
        animateHeadline();
    AudioManager::playHappySuccessSound();
}

void CelebrationScreen::borrowCharacter(const IRunningGame& game) const
{
    // His place follows him, and with it the ledge that hides where he is cut off.
    Node& place = *bristlowCharacterParentContainer;
    // The place is moved over his spot in the game before he changes parents, so that he stays
    // where he was on screen.
    placeOver(place, game.bristlowParentContainer());
    game.bristlowCharacter().setParent(place, Keep::PLACE_ON_SCREEN);

    const BristlowCharacter& character = characterOf(game);
    // The dance works on the same FaceAnimations as the mood, so the mood has to pause first.
    character.mood->pauseAnimations();
    character.dance->startDancing();
}

void CelebrationScreen::animateHeadline() const
{
    Node& headline = headlineContainer->setScale(0);
    // Overshoots 1 on arrival, then swings between 1 and 0.9 without end.
    tweenScale(headline, 1, ARRIVAL_SECONDS).ease(Ease::OutBack).onComplete([&headline] {
        tweenScale(headline, PULSE_SCALE, PULSE_SECONDS).loops(FOREVER, LoopType::YOYO);
    });
}

void CelebrationScreen::continueGame()
{
    // The exchange runs only when there is a game, so a press without one does not use up the
    // single close. A second press finds the flag set and returns.
    if (!IRunningGame::current || std::exchange(isClosed_, true))
        return;
    // He has to leave before close, which tells the game that the screen is done: he would
    // otherwise still be its child when it is destroyed.
    returnCharacter(*IRunningGame::current);
    close(*IRunningGame::current);
}

Anchors onStage(float left, float top, float width, float height)
{
    return kit::box(left, top, width, height, CelebrationFrame::STAGE_SIZE);
}

CelebrationFrame buildCelebrationFrame(Node& parent, const CelebrationFrame::Options& options)
{
    Node& root = kit::backdrop(parent, options.name, options.skyColor).node().setClip(Clip::RECTANGLE);
    Node& sky = root.addChild("Sky", kit::box(0, 0, CANVAS_SIZE.x, SKY_HEIGHT));
    // He keeps the place he had in the game, near the top, so the headline comes under him.
    Node& place = root.addChild("Bristlow's Place", kit::box(0, 88, CANVAS_SIZE.x, 192));
    addLedge(place);
    Node& headline = root.addChild("Headline", kit::box(36, 330, 648, 230));
    Panel& stage =
        kit::panel(root, kit::box(0, SKY_HEIGHT, CANVAS_SIZE.x, CelebrationFrame::STAGE_SIZE.y), palette::PAPER);
    kit::panel(stage.node(), onStage(0, 0, CANVAS_SIZE.x, 6), palette::INK);
    Button& button =
        kit::textButton(stage.node(), {.anchors = onStage(170, 390, 380, 100), .key = options.buttonKey, .size = 38});
    button.node().add<MainButton>();
    button.node().add<BackKeyButton>();
    return {root, sky, headline, place, stage, button};
}

} // namespace bristlow
