/*
 * Fills the shared frame for two occasions, a moustache grown to full length and a finished
 * marathon. Both screens start their confetti in celebrate and, in close, stop it before they tell
 * the game, which then destroys the screen. The build functions link the confetti controller,
 * which celebrate and close use without checking for it, so a screen has to come from them.
 */
#include "character/celebration/confetti_screens.h"

#include "character/effects/confetti_celebration.h"
#include "character/effects/fireworks_animation.h"
#include "character/moustache/moustache_length_text.h"
#include "foundation/audio/audio_manager.h"
#include "kit/kit.h"
#include "services/localized.h"
#include "session/api/moustache_length.h"
#include "session/api/running_game.h"

#include <fmt/format.h>

namespace bristlow {
namespace {

constexpr int FIREWORKS = 3;

void addFullLengthLine(Node& parent, const Anchors& anchors, float size)
{
    Node& plate = kit::pill(parent, anchors, palette::SAND).node();
    // The text keeps 5 per cent of the pill's width free at either end.
    kit::label(plate, {.anchors = {0.05, 0, 0.95, 1}, .text = moustacheGrownText(MAX_MOUSTACHE_LENGTH), .size = size});
}

} // namespace

void MoustacheFullLengthMilestoneScreen::celebrate()
{
    confettiCelebrationController->startConfettiShower();
}

void MoustacheFullLengthMilestoneScreen::close(IRunningGame& game)
{
    confettiCelebrationController->stopConfettiShower();
    game.onFullLengthMoustacheMilestoneScreenClose();
}

void MarathonCompletionCongratulatoryScreen::setCompletedMessage(int rounds) const
{
    // With 0 or less the label keeps the text it was built with. With 12 it shows the word for
    // completed, a narrow gap made by the 40 per cent line height, a row of smaller stars, 12,
    // Grids! and a second row of stars.
    if (rounds > 0)
        worldCompletedMessageTextGUI->setText(fmt::format(
            "{}\n<line-height=40%>\n<line-height=100%><size=70%>****</size>\n{}\nGrids!\n<size=70%>****</size>",
            localized("completed"), rounds));
}

void MarathonCompletionCongratulatoryScreen::celebrate()
{
    confettiCelebrationController->startConfettiShower();
}

void MarathonCompletionCongratulatoryScreen::close(IRunningGame& game)
{
    AudioManager::playButtonTap();
    confettiCelebrationController->stopConfettiShower();
    game.onMarathonCompleteCongratulatoryScreenClose();
}

Node& buildMoustacheFullLengthMilestoneScreen(Node& parent)
{
    const auto frame = buildCelebrationFrame(parent, {.name = "Full Moustache Screen", .skyColor = palette::TEAL});
    frame.add<MoustacheFullLengthMilestoneScreen>().confettiCelebrationController = buildConfetti(frame.sky);
    Label& headline =
        kit::headline(frame.headline, {.key = "fullMoustacheLength", .size = 84, .color = palette::WHITE});
    // This is a copy, so the change to it counts only once it is set again.
    TextStyle style = headline.style();
    style.wrap = true;
    headline.setStyle(style);

    Node& stage = frame.stage.node();
    kit::paragraph(stage, {.anchors = onStage(60, 56, 600, 140), .key = "fullMoustacheLength.praise", .size = 38});
    addFullLengthLine(stage, onStage(70, 228, 580, 96), 38);
    return frame.root;
}

Node& buildMarathonCompletionCongratulatoryScreen(Node& parent)
{
    const auto frame = buildCelebrationFrame(
        parent, {.name = "Marathon Completion Screen", .skyColor = palette::BLUE, .buttonKey = "ok"});
    auto& screen = frame.add<MarathonCompletionCongratulatoryScreen>();
    buildFireworks(frame.sky, {}, FIREWORKS);
    screen.confettiCelebrationController = buildConfetti(frame.sky);
    // Replaces the frame's own span of 330 to 560, which would overlap the line added at 500. The
    // headline now ends at 480.
    frame.headline.setAnchors(kit::box(36, 350, 648, 130));
    kit::headline(frame.headline, {.key = "congratulations", .size = 72, .color = palette::GOLD});
    addFullLengthLine(frame.root, kit::box(120, 500, 480, 68), 30);

    Node& stage = frame.stage.node();
    // Ends at 28 + 356 = 384, just above the button, which starts at 390.
    screen.worldCompletedMessageTextGUI =
        kit::headline(stage, {.anchors = onStage(40, 28, 640, 356), .key = "completed", .size = 80});
    screen.worldCompletedMessageTextGUI->setLineSpacing(0.97f);
    return frame.root;
}

} // namespace bristlow
