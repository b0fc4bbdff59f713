/*
 * Builds the game-over panel and fills its labels. buildGameOverScreen puts three components on
 * one root and hands the nodes it makes to whichever needs them: labels to the screen, buttons to
 * the handlers, moving pieces to the animation. The two setters may come in either order, but both
 * have to come before the entry animation is started, since the moustache line is copied for
 * typing at that moment. The hint about the bonus world waits until the animation reports that the
 * entry is complete.
 */
#include "character/game_over/game_over_screen.h"

#include "character/game_over/bonus_level_available_indication_text.h"
#include "character/game_over/game_over_screen_animation.h"
#include "character/moustache/moustache_length_text.h"
#include "character/place_over.h"
#include "economy/wallet/in_game_currency_local.h"
#include "engine/input/main_button.h"
#include "foundation/settings/settings.h"
#include "foundation/text/text_util.h"
#include "generation/worlds/worlds_manager.h"
#include "kit/kit.h"
#include "screens/navigation/assign_icon_button_event_handlers.h"
#include "screens/navigation/icon_row.h"
#include "screens/widgets/peek_button.h"
#include "services/localized.h"
#include "services/social/facebook_login_invite_button.h"
#include "session/api/moustache_length.h"
#include "session/api/running_game.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"

namespace bristlow {
namespace {

constexpr Vec2 CARD_SIZE{608, 480};
constexpr float VEIL_ALPHA = 0.6f;

void show(const Handle<Label>& label, std::string text)
{
    LocalizationManager::setupTextGUIWithReadyText(label, std::move(text));
}

void show(const Handle<Label>& label, std::int64_t number)
{
    show(label, TextUtil::getNumericTextWithCorrectFontTag(kit::withThousands(number)));
}

std::string inWordsFont(const std::string& text)
{
    return TextUtil::getTextWithCorrectOriginalWithoutZeroDescenderFontTag(text);
}

// False when there is no running game, so the moustache line then shows the length grown.
bool beganWithFullMoustache()
{
    const auto& game = IRunningGame::current;
    return game && game->getMoustacheLengthInCentiMetreAtGameStart() >= MAX_MOUSTACHE_LENGTH;
}

// Turns units of the card into anchors: a row 28 from the left and 552 wide leaves 28 of the 608
// on the right too.
Anchors onCard(float left, float top, float width, float height)
{
    return kit::box(left, top, width, height, CARD_SIZE);
}

// Writes the two number labels into the caller's handles and returns the row for the animation.
// The label anchors are fractions of the row and must line up with the column heads, which are
// placed on the card: 0.44 of 552 plus the row's own 28 is about 271, and 0.75 gives 442, the left
// edges of the two heads.
Node& buildResultRow(Node& card, float top, const char* key, Handle<Label>& thisGame, Handle<Label>& best)
{
    Node& row = kit::panel(card, onCard(28, top, 552, 68), palette::SAND, kit::ROW_RADIUS).node();
    kit::label(row, {.anchors = {0.045, 0, 0.42, 1}, .key = key, .align = Align::LEFT});
    thisGame = kit::number(row, {.anchors = {0.44, 0, 0.74, 1}, .size = 40, .color = palette::RED, .bold = true});
    best = kit::number(row, {.anchors = {0.75, 0, 0.98, 1}, .size = 32, .bold = true});
    return row;
}

GameOverCentralContainerAnimation& buildResultsCard(Node& parent, GameOverScreen& screen)
{
    Node& card = kit::card(parent, kit::box(56, 400, CARD_SIZE.x, CARD_SIZE.y)).node();
    kit::headline(card, {.anchors = onCard(30, 24, 548, 72), .key = "gameOver.title", .size = 54});
    screen.difficultyLevelTextGUI =
        kit::label(card, {.anchors = onCard(30, 88, 548, 40), .size = 28, .color = palette::BLUE});
    const auto columnHead = [&card](const Anchors& anchors, const char* key) {
        kit::label(card, {.anchors = anchors, .key = key, .size = 21, .color = palette::BLUE, .bold = true});
    };
    columnHead(onCard(271, 144, 166, 32), "gameOver.thisGame");
    columnHead(onCard(442, 144, 127, 32), "gameOver.best");

    auto& animation = card.add<GameOverCentralContainerAnimation>();
    animation.centralContainerRectTransform = card;
    // The braces are evaluated from left to right, and the animation unfolds the rows in this
    // order, from the top down. A row starts 78 below the one before, its height of 68 and a gap
    // of 10; the third ends at 406 of the card's 480.
    animation.detailContainers = {
        buildResultRow(card, 182, "score", screen.currentScoreGUI, screen.bestScoreGUI),
        buildResultRow(card, 260, "gameOver.rounds", screen.currentGridsGUI, screen.bestGridsGUI),
        buildResultRow(card, 338, "diamonds", screen.currentInGameCurrencyCountGUI, screen.bestInGameCurrencyCountGUI)};
    return animation;
}

MoustacheLengthTextAnimation& buildMoustacheLine(Node& parent)
{
    Node& place = parent.addChild("Moustache Length", kit::box(40, 956, 640, 56));
    auto& animation = place.add<MoustacheLengthTextAnimation>();
    animation.lengthText = kit::label(place, {.color = palette::WHITE});
    // The label itself rises and grows, while the place around it keeps still as the frame for its
    // anchors.
    animation.contentContainer = animation.lengthText->node();
    return animation;
}

IconContainerAnimation& buildIconStrip(Node& parent, AssignIconButtonEventHandlers& handlers)
{
    constexpr Vec2 SIZE{720, 166};
    constexpr float RULE_HEIGHT = 6;
    Node& strip = parent.addChild("Icon Strip", kit::box(0, 1050, SIZE.x, SIZE.y));
    auto& animation = strip.add<IconContainerAnimation>();
    const auto rule = [&](float top) -> Node& {
        return kit::panel(strip, kit::box(0, top, SIZE.x, RULE_HEIGHT, SIZE), palette::INK).node();
    };
    animation.background = kit::panel(strip, {}, palette::PAPER).node();
    animation.topBorder = rule(0);
    // At 160, so that the lower rule ends flush with the strip's height of 166.
    animation.bottomBorder = rule(SIZE.y - RULE_HEIGHT);

    const IconRow row = buildIconRow(strip, kit::box(12, 24, 696, 124, SIZE),
                                     {{MenuIcon::HOME, palette::RED},
                                      {MenuIcon::STATISTICS, palette::TEAL},
                                      {MenuIcon::AWARDS, palette::BLUE},
                                      {MenuIcon::BOOSTERS, palette::RED},
                                      {MenuIcon::SHOP, palette::TEAL},
                                      {MenuIcon::SHARE, palette::BLUE}});
    for (const auto& button : row.buttons)
        animation.icons.emplace_back(button->node());
    // Buttons are looked up by icon, so the row above can be reordered without rewiring the
    // handlers. Its order does decide which icon finishes growing first.
    handlers.homeButton = row[MenuIcon::HOME];
    handlers.statisticsButton = row[MenuIcon::STATISTICS];
    handlers.achievementButton = row[MenuIcon::AWARDS];
    handlers.boosterButton = row[MenuIcon::BOOSTERS];
    handlers.storeButton = row[MenuIcon::SHOP];
    handlers.socialShareButton = row[MenuIcon::SHARE];
    return animation;
}

} // namespace

void GameOverScreen::setCurrentGameStatistics(const Handle<CurrentGameStatistics>& statistics)
{
    currentGameStatistics_ = statistics;
    setAllTextGUIValues();
}

void GameOverScreen::setGameCurrencyManager(const Handle<InGameCurrencyLocal>& diamonds)
{
    gameCurrencyManager_ = diamonds;
    setAllTextGUIValues();
}

// Runs on each setter call and returns early until the second handle is there. When the mode has
// no stored statistics, the best column is left as it was and the other labels are still filled. A
// game begun with a full moustache gets a fixed phrase in place of the length.
void GameOverScreen::setAllTextGUIValues() const
{
    if (!currentGameStatistics_ || !gameCurrencyManager_)
        return;
    const CurrentGameStatistics& game = *currentGameStatistics_;
    show(currentScoreGUI, game.totalScore());
    show(currentGridsGUI, game.numGridsCleared());
    show(currentInGameCurrencyCountGUI, gameCurrencyManager_->currentInGameCurrencyCount());
    if (const auto* mode =
            StatisticsManager::currentStatisticsManager->getStatisticsForGameMode(game.currentGameMode)) {
        show(bestScoreGUI, mode->highestScore());
        show(bestGridsGUI, mode->highestNumGridsCleared());
        show(bestInGameCurrencyCountGUI, mode->highestInGameCurrencyCollected());
    }
    show(difficultyLevelTextGUI,
         inWordsFont(TextUtil::getSmallCapsText(Settings::getGameModeNameTextString(game.currentGameMode))));
    show(moustacheLengthTextGUI, beganWithFullMoustache() ? inWordsFont(localized("fullMoustacheLength"))
                                                          : moustacheGrownText(game.moustacheLength()));
}

void GameOverScreen::setBonusWorldIndicatorTextIfNeeded() const
{
    // Without a world in progress nothing is counted and the label is hidden. Each run with a
    // world marks another game over, so this should run once for a game.
    const Handle<World> world = WorldsManager::currentWorldsManager->currentWorldInProgress;
    const auto hint =
        world ? BonusLevelAvailableIndicationText::markGameOverInWorld(world->getWorldId()) : std::nullopt;
    bonusWorldIndicatorTextGUI->setText(hint.value_or(""));
    bonusWorldIndicatorTextGUI->node().setActive(hint.has_value());
}

Node& buildGameOverScreen(Node& parent)
{
    Panel& veil = kit::backdrop(parent, "Game Over", palette::PAPER.withAlpha(VEIL_ALPHA));
    // Clipping keeps pieces that wait outside the root from being drawn there.
    Node& root = veil.node().setClip(Clip::RECTANGLE);
    Node& panel = root.addChild("Game Over Panel");
    auto& screen = root.add<GameOverScreen>();
    auto& handlers = root.add<AssignIconButtonEventHandlers>();
    auto& animation = root.add<GameOverScreenAnimation>();

    animation.whiteOutImage = veil;
    animation.hiddenGameOverContainer = panel;
    // Red is the upper half and blue the lower. The animation takes these anchors as the places
    // where the two come to rest.
    animation.redPanel = kit::panel(panel, {0, 0.5, 1, 1}, palette::RED).node();
    animation.bluePanel = kit::panel(panel, {0, 0, 1, 0.5}, palette::BLUE).node();
    animation.gameOverSceneBristlowParentContainer = panel.addChild("Bristlow's Place", kit::box(160, 44, 400, 358));
    addLedge(*animation.gameOverSceneBristlowParentContainer);
    animation.centralContainerAnimation = buildResultsCard(panel, screen);
    handlers.restartButton = kit::iconButton(panel, {.anchors = kit::box(298, 818, 124, 124),
                                                     .icon = "replay",
                                                     .color = palette::GOLD,
                                                     .iconColor = palette::INK,
                                                     .name = "restart"});
    handlers.restartButton->node().add<MainButton>();
    // Set here because the button hangs on the panel and not on the card, whose folding would
    // squash it. Its middle is at 818 + 62 = 880, which is the card's lower edge, 400 + 480.
    animation.centralContainerAnimation->replayButtonContainer = handlers.restartButton->node();
    animation.moustacheLengthTextAnimation = buildMoustacheLine(panel);
    screen.moustacheLengthTextGUI = animation.moustacheLengthTextAnimation->lengthText;
    screen.bonusWorldIndicatorTextGUI =
        kit::label(panel, {.anchors = kit::box(30, 1008, 660, 34), .size = 22, .color = palette::MINT});
    screen.bonusWorldIndicatorTextGUI->node().setActive(false);
    animation.iconContainerAnimation = buildIconStrip(panel, handlers);
    handlers.toolboxButton = kit::iconButton(
        panel, {.anchors = kit::box(24, 104, 76, 76), .icon = "settings", .color = palette::INK, .name = "options"});
    // Joins the six icons of the strip as the seventh, so it is the last to reach full size, after
    // one second.
    animation.iconContainerAnimation->icons.emplace_back(handlers.toolboxButton->node());
    animation.facebookLoginInviteButton = buildFacebookLoginInviteButton(panel, kit::box(24, 16, 560, 64));
    // Hung on the root, beside the panel: a peek makes the panel inactive, and this button must
    // stay in reach to end the peek.
    animation.showHideEyeButton = buildPeekButton(root);
    // A game is counted towards the hint only when its entry has played to the end.
    animation.entryCompleted.connect(screen, [&screen] { screen.setBonusWorldIndicatorTextIfNeeded(); });
    return root;
}

} // namespace bristlow
