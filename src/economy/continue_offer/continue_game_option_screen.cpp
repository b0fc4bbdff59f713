/*
 * Builds the continue offer and turns each tap on it into a call on the running game.
 * buildContinueGameOptionScreen assembles the nodes and fills the screen's handles;
 * setUpScreenElements then stores the option and the price and lays out the choices to match. A
 * tap checks its option again, then goes either to answer, which calls one IRunningGame method, or
 * to refuse, which shows a message. Nothing here spends diamonds, plays an ad or closes the
 * screen.
 */
#include "economy/continue_offer/continue_game_option_screen.h"

#include "economy/continue_offer/continue_game_option_manager.h"
#include "economy/upgrades/booster_effects.h"
#include "economy/wallet/in_game_currency_local.h"
#include "engine/input/main_button.h"
#include "foundation/audio/audio_manager.h"
#include "kit/kit.h"
#include "screens/navigation/android_back_button.h"
#include "screens/widgets/peek_button.h"
#include "services/dialogs/dialog_manager.h"
#include "services/localized.h"
#include "session/api/running_game.h"
#include "stats/game/current_game_statistics.h"

#include <fmt/format.h>

namespace bristlow {
namespace {

// Only fades the diamonds button: it still takes taps, so that onUserTappedCurrencyUseOption can
// give the reason for refusing.
constexpr float DISABLED_ALPHA = 0.4f;
// On the card.
constexpr Anchors VIDEO_PLACE{0.06, 0.28, 0.44, 0.75};
constexpr Anchors DIAMONDS_PLACE{0.56, 0.28, 0.94, 0.75};
// Centred, for an offer without the video.
constexpr Anchors DIAMONDS_ALONE_PLACE{0.2, 0.25, 0.8, 0.75};
// On a choice.
constexpr Anchors PICTURE_PLACE{0.1, 0.5, 0.9, 0.88};
// Ends at 0.44, short of the picture's 0.5, so the two don't overlap.
constexpr Anchors WORDS_PLACE{0.06, 0.07, 0.94, 0.44};

// The choice is a pointer to an IRunningGame method, so all three answers share the tap sound and
// the null check. With no game running, the sound plays and nothing else happens.
void answer(void (IRunningGame::*choice)())
{
    AudioManager::playButtonTap();
    if (IRunningGame::current)
        (*IRunningGame::current.*choice)();
}

void refuse(const char* messageKey)
{
    AudioManager::playErrorSound();
    showLocalizedMessage("trade.sorry", messageKey);
}

// The caller adds the picture and the words to face, the node that carries the coloured panel.
Button& buildChoice(Node& card, const char* name, const Anchors& anchors, Color color)
{
    Button& choice = kit::button(card, name, anchors);
    choice.face->add<Panel>(color, kit::CARD_RADIUS).setShadow(kit::SHADOW_DEPTH);
    return choice;
}

Label& addWords(Button& choice, const std::string& key)
{
    return kit::paragraph(*choice.face,
                          {.anchors = WORDS_PLACE, .key = key, .size = 34, .color = palette::WHITE, .bold = true});
}

} // namespace

// The builder adds this component first and fills its handles afterwards, so onCreate has to run
// after the builder is done.
void ContinueGameOptionScreen::onCreate()
{
    videoAdButton->clicked.connect(*this, [this] { onUserTappedRewardedVideoOption(); });
    useCurrencyButton->clicked.connect(*this, [this] { onUserTappedCurrencyUseOption(); });
    // Static, so it is passed as it is; the other two handlers read the stored option and need
    // this.
    userDeclinedButton->clicked.connect(*this, onUserTappedDeclineOption);
}

void ContinueGameOptionScreen::onStart()
{
    AndroidBackButton::registerGameObjectForBackButtonHandling(node());
}

void ContinueGameOptionScreen::onDestroy()
{
    AndroidBackButton::deregisterGameObjectForBackButtonHandling(node());
}

// The option and the price are stored first, because the calls below read them from the fields.
void ContinueGameOptionScreen::setUpScreenElements(const InGameCurrencyLocal& localCurrencyManager,
                                                   CONTINUE_GAME_OPTIONS option)
{
    currentContinueGameOption_ = option;
    currencyAmountToContinueGame_ = BoosterEffects::getInGameCurrencyCostToContinueGame();
    setCurrencyAmountText();
    setContinueOptionCountText(localCurrencyManager);
    layOutChoices();
}

// Tells only whether the offer includes a video. Whether an ad is ready is asked at the tap.
bool ContinueGameOptionScreen::isVideoAdOptionEnabled() const
{
    return ContinueGameOptionManager::isVideoAdOptionEnabled(currentContinueGameOption_);
}

bool ContinueGameOptionScreen::isUseCurrencyOptionEnabled() const
{
    return ContinueGameOptionManager::isCurrencyOptionEnabled(currentContinueGameOption_);
}

// Without the video, its button and the "or" go and the diamonds button takes the middle. The
// diamonds button stays in view even when it can't be used.
void ContinueGameOptionScreen::layOutChoices() const
{
    const bool withVideo = isVideoAdOptionEnabled();
    videoAdButton->node().setActive(withVideo);
    orTextGUIContainer->setActive(withVideo);
    useCurrencyButton->node()
        .setAnchors(withVideo ? DIAMONDS_PLACE : DIAMONDS_ALONE_PLACE)
        .setOpacity(isUseCurrencyOptionEnabled() ? 1 : DISABLED_ALPHA);
    // Enter takes the offer the player can take, diamonds first; failing both, it declines.
    const bool byDiamonds = isUseCurrencyOptionEnabled();
    // The three conditions exclude one another, so exactly one MainButton ends up enabled and
    // Enter can't trigger two choices.
    const bool byVideo = !byDiamonds && withVideo;
    videoAdButton->node().get<MainButton>()->setEnabled(byVideo);
    useCurrencyButton->node().get<MainButton>()->setEnabled(byDiamonds);
    userDeclinedButton->node().get<MainButton>()->setEnabled(!byDiamonds && !byVideo);
}

void ContinueGameOptionScreen::setCurrencyAmountText() const
{
    useCurrencyOptionTextGUI->setText(fmt::format("{}\n{}", currencyAmountToContinueGame_, localized("diamonds")));
}

void ContinueGameOptionScreen::setContinueOptionCountText(const InGameCurrencyLocal& localCurrencyManager) const
{
    const int allowed = BoosterEffects::getNumberOfTimesContinueGameOptionShouldBeShownInOneGame();
    const Handle<CurrentGameStatistics> game = localCurrencyManager.currentGameStatistics;
    // Needs both the statistics and a limit above 1: with a limit of 1 the label is hidden, though
    // its text is still set.
    continueOptionCountTextGUI->node().setActive(game && allowed > 1);
    if (game)
        continueOptionCountTextGUI->setText(
            fmt::format("{}/{}", game->numTimesContinueGameOptionShownToPlayer, allowed));
}

// The button can be in view with no ad ready, so both conditions are tested here.
void ContinueGameOptionScreen::onUserTappedRewardedVideoOption() const
{
    if (isVideoAdOptionEnabled() && ContinueGameOptionManager::isRewardedVideoAdAvailable())
        answer(&IRunningGame::onUserUsedRewardedVideoOption);
    else
        refuse("continue.videoAdOptionUnavailable");
}

// This test, not the faded look, keeps the game from being called when diamonds aren't an option.
void ContinueGameOptionScreen::onUserTappedCurrencyUseOption() const
{
    if (isUseCurrencyOptionEnabled())
        answer(&IRunningGame::onUserUsedCurrencyOptionToContinueGame);
    else
        refuse("trade.notEnoughDiamonds");
}

void ContinueGameOptionScreen::onUserTappedDeclineOption()
{
    answer(&IRunningGame::onUserDeclinedToContinueGame);
}

// The question mark is added here, so the localized title must come without one.
void ContinueGameOptionScreenLocalizer::setupLocalizedText()
{
    titleTextGUI->setText(localized("continueGameOption.title") + "?");
}

Node& buildContinueGameOptionScreen(Node& parent)
{
    Node& root = parent.addChild("Continue Screen").setTouchable(true);
    auto& screen = root.add<ContinueGameOptionScreen>();
    // The score and Mr. Bristlow stay in the light, above it.
    Node& hideContainer = kit::veil(root, "Continue Offer").node().setAnchors(kit::box(0, 280, 720, 1000));
    // Measured within the container's 720 x 1000, not the whole screen: 50 + 620 leaves 50 on the
    // right, as on the left.
    Node& card = kit::card(hideContainer, kit::box(50, 200, 620, 580, {720, 1000})).node();
    root.add<ContinueGameOptionScreenLocalizer>().titleTextGUI =
        kit::headline(card, {.anchors = {0.16, 0.79, 0.84, 0.95}, .size = 60});
    screen.continueOptionCountTextGUI =
        kit::number(card, {.anchors = {0.84, 0.83, 0.96, 0.92}, .color = palette::BLUE, .bold = true});

    screen.videoAdButton = buildChoice(card, "watchVideo", VIDEO_PLACE, palette::TEAL);
    kit::icon(*screen.videoAdButton->face, PICTURE_PLACE, "smart_display");
    addWords(*screen.videoAdButton, "continueGameOption.watchVideoAd");
    // Fills the gap between the two choices, from 0.44 to 0.56.
    screen.orTextGUIContainer = kit::label(card, {.anchors = {0.44, 0.28, 0.56, 0.75}, .key = "or", .size = 32}).node();
    screen.useCurrencyButton = buildChoice(card, "payDiamonds", DIAMONDS_PLACE, palette::BLUE);
    kit::diamond(*screen.useCurrencyButton->face, PICTURE_PLACE);
    screen.useCurrencyOptionTextGUI = addWords(*screen.useCurrencyButton, {});
    screen.userDeclinedButton = kit::textButton(card, {.anchors = {0.24, 0.06, 0.76, 0.2},
                                                       .key = "userDecline",
                                                       .color = palette::STONE,
                                                       .textColor = palette::INK,
                                                       .name = "noThanks"});

    // layOutChoices fetches a MainButton from each of these three, so none may go without one.
    for (const Handle<Button>& choice : {screen.videoAdButton, screen.useCurrencyButton, screen.userDeclinedButton})
        choice->node().add<MainButton>();

    // Hangs on root, beside hideContainer: inside it, the button would vanish with the card and
    // couldn't bring it back.
    PeekButton& peek = buildPeekButton(root);
    peek.toggled.connect(hideContainer, [&hideContainer](bool peeking) { hideContainer.setActive(!peeking); });
    peek.activateShowHideButton();
    return root;
}

} // namespace bristlow
