/*
 * Builds and runs two panels that share one card: a title, a list of achievement rows and a round
 * close button. Each builder sets its component's handles, which the component's methods then use
 * unchecked. The first panel lists objectives without reference to a game, while the second
 * measures them against the game it is given. The second also takes the character from the running
 * game when it starts and hands it back on closing.
 */
#include "stats/screens/objectives_screens.h"

#include "character/effects/confetti_celebration.h"
#include "engine/input/main_button.h"
#include "foundation/audio/audio_manager.h"
#include "kit/kit.h"
#include "screens/navigation/menu_closer.h"
#include "screens/navigation/screen_change_handler.h"
#include "session/api/running_game.h"
#include "stats/screens/achievement_display_container.h"

namespace bristlow {
namespace {

constexpr float SLIDE_OUT_SECONDS = 0.35;
constexpr Vec2 CARD_SIZE{680, 780};

// Refers to nodes that live in the screen's tree and owns neither.
struct ObjectivesCard {
    Node& rows;
    Button& closeButton;
};

ObjectivesCard buildCard(Node& screen, float top, const char* titleKey)
{
    Node& card = kit::card(screen, kit::box(20, top, CARD_SIZE.x, CARD_SIZE.y)).node();
    kit::headline(card, {.anchors = kit::box(40, 30, 600, 80, CARD_SIZE), .key = titleKey, .size = 56});
    // The list ends at 108 + 596 = 704, above the close button, which begins 62 before the card's
    // lower edge, at 718. Four rows of 128 take 512 of its height and leave 84 for gaps.
    Node& rows = *kit::list(card, kit::box(0, 108, CARD_SIZE.x, 596, CARD_SIZE)).content;
    // Placed on the screen rather than the card, since it hangs half over the card's lower edge:
    // with the card at 220 that edge is at 1000, and the button spans 938 to 1062.
    Button& close = kit::iconButton(screen, {.anchors = kit::box(298, top + CARD_SIZE.y - 62, 124, 124),
                                             .icon = "check",
                                             .color = palette::GOLD,
                                             .iconColor = palette::INK,
                                             .name = "close"});
    close.node().add<MainButton>();
    return {rows, close};
}

} // namespace

void ObjectivesScreen::addAchievements(const std::vector<Achievement*>& achievements) const
{
    // Null stands for no game, so progress comes from what the achievement knows without one.
    // Counts are wanted here because these goals may still be open.
    for (const Achievement* achievement : achievements)
        AchievementUtil::assembleAchievementDisplayContainer(achievement, *verticalGroupLayoutContainer, true, nullptr);
}

void ObjectivesScreen::onCloseButtonClick() const
{
    AudioManager::playButtonTap();
    ScreenChangeHandler::screenChangeHandler->closeObjectivesScreen(node(), SLIDE_OUT_SECONDS);
}

void CompletedObjectivesScreen::addAchievements(const std::vector<Achievement*>& achievements,
                                                const CurrentGameStatistics& currentGameStatistics) const
{
    // Progress is measured with the game passed in, and the count is left out.
    for (const Achievement* achievement : achievements)
        AchievementUtil::assembleAchievementDisplayContainer(achievement, *verticalGroupLayoutContainer, false,
                                                             &currentGameStatistics);
}

void CompletedObjectivesScreen::onStart()
{
    // Without a running game the place above the card stays empty, and the rest of the celebration
    // goes on.
    if (const auto game = IRunningGame::current)
        game->bristlowCharacter().setParent(*bristlowCharacterParentContainer);
    confettiCelebration->startConfettiShower();
    AudioManager::playHappySuccessSound();
}

void CompletedObjectivesScreen::onCloseButtonClick() const
{
    AudioManager::playButtonTap();
    // Comes before the game is told, because the game destroys this screen and the confetti with
    // it.
    confettiCelebration->stopConfettiShowerImmediate();
    if (const auto game = IRunningGame::current) {
        // The character goes back first: once the game hears of the closing it destroys the
        // screen, and the character must not be in its tree by then.
        game->bristlowCharacter().setParent(game->bristlowParentContainer());
        game->onCompletedAchievementsScreenClose();
    }
}

Node& buildObjectivesScreen(Node& parent)
{
    Node& root = kit::veil(parent, "Objectives Screen").node();
    auto& screen = root.add<ObjectivesScreen>();
    const ObjectivesCard card = buildCard(root, 220, "objectives");
    screen.verticalGroupLayoutContainer = card.rows;
    closeWith(root, card.closeButton, [&screen] { screen.onCloseButtonClick(); });
    return root;
}

Node& buildCompletedObjectivesScreen(Node& parent)
{
    // The character's place starts at 40 and is CARD_TOP - 40 high, so it ends exactly where the
    // card begins.
    constexpr float CARD_TOP = 400;
    Node& root = kit::backdrop(parent, "Completed Objectives Screen", palette::BLUE).node();
    auto& screen = root.add<CompletedObjectivesScreen>();
    screen.confettiCelebration = buildConfetti(root);
    screen.bristlowCharacterParentContainer =
        root.addChild("Mr. Bristlow's Place", kit::box(0, 40, 720, CARD_TOP - 40));
    const ObjectivesCard card = buildCard(root, CARD_TOP, "completed");
    screen.verticalGroupLayoutContainer = card.rows;
    closeWith(root, card.closeButton, [&screen] { screen.onCloseButtonClick(); });
    return root;
}

} // namespace bristlow
