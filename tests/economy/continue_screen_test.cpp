/*
 * Puts the continue offer on a staged game and taps its buttons as a player would. The choice
 * comes back through the game's list of answers; a choice that can't be met shows a message
 * instead and leaves the list empty. The option passed in and the state of the scripted ads are
 * set separately, so the two may disagree.
 */
#include "economy/continue_offer/continue_game_option_manager.h"
#include "economy/continue_offer/continue_game_option_screen.h"
#include "support/staged_game_test.h"
#include "workbench/scripted_services.h"

namespace bristlow {
namespace {

using enum CONTINUE_GAME_OPTIONS;
using testing::ElementsAre;
using testing::IsEmpty;

using ContinueScreen = StagedGameTest;

TEST_F(ContinueScreen, AChoiceIsPassedOnOrElseExplained)
{
    const struct {
        CONTINUE_GAME_OPTIONS option;
        bool videoLoaded;
        const char* button;
        /// What the game is told, or else a part of the message.
        const char* answer;
        // Read only where the answer is null, so such a case has to give it.
        const char* refusal = nullptr;
    } cases[] = {
        {CURRENCY_AVAILABLE_REWARDED_VIDEO_AVAILABLE, true, "watchVideo", "video"},
        {CURRENCY_AVAILABLE_REWARDED_VIDEO_AVAILABLE, true, "payDiamonds", "diamonds"},
        {CURRENCY_AVAILABLE_REWARDED_VIDEO_AVAILABLE, false, "watchVideo", nullptr, "no video"},
        {CURRENCY_NOT_AVAILABLE_REWARDED_VIDEO_AVAILABLE, true, "payDiamonds", nullptr, "enough diamonds"},
        {CURRENCY_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE, false, "payDiamonds", "diamonds"},
        {CURRENCY_NOT_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE_FORCE_SHOW, true, "watchVideo", "video"},
        {CURRENCY_NOT_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE_FORCE_SHOW, false, "noThanks", "declined"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(each.option) << ' ' << each.button);
        // A fresh game for each case, so that its list holds nothing from the case before.
        newGame();
        scripted().ads.present = true;
        // Set apart from the option: the third case promises a video that is not there when the
        // button is tapped, and the sixth finds one that the option did not count on.
        scripted().ads.videoLoaded = each.videoLoaded;
        game->offerToContinue(each.option);
        tap(each.button);
        run(0.5f);
        if (each.answer) {
            EXPECT_THAT(game->answers, ElementsAre(each.answer));
            continue;
        }
        EXPECT_THAT(game->answers, IsEmpty());
        EXPECT_TRUE(showsText(each.refusal));
        // Dismissing the message must lead back to the offer, with the way out still within reach,
        // or the player would be stuck.
        tap("ok");
        run(0.5f);
        EXPECT_TRUE(reachable("noThanks"));
    }
}

TEST_F(ContinueScreen, WithoutANetworkEvenAForcedOfferHasNoVideoChoice)
{
    game->offerToContinue(CURRENCY_NOT_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE_FORCE_SHOW);
    step();
    EXPECT_FALSE(reachable("watchVideo"));
    // The ads are not marked present in this test, and that outweighs an option that names a video
    // as available.
    EXPECT_FALSE(ContinueGameOptionManager::isVideoAdOptionEnabled(CURRENCY_AVAILABLE_REWARDED_VIDEO_AVAILABLE));
    // The paying button stays even though the option says that the diamonds do not suffice; a tap
    // on it would then be answered with a message, as in the cases above.
    EXPECT_TRUE(reachable("payDiamonds"));
    tap("noThanks");
    run(0.5f);
    EXPECT_THAT(game->answers, ElementsAre("declined"));
}

TEST_F(ContinueScreen, WithoutAVideoThePriceStandsAloneAndTheEyeHidesIt)
{
    scripted().ads.present = true;
    const Node& offer = game->offerToContinue(CURRENCY_AVAILABLE_REWARDED_VIDEO_NOT_AVAILABLE);
    step();
    EXPECT_FALSE(reachable("watchVideo"));
    // Anchors from 0.2 to 0.8 are symmetric about 0.5, which puts the lone button in the middle of
    // the canvas.
    EXPECT_NEAR(offer.find("payDiamonds")->screenRect().center().x, CANVAS_SIZE.x / 2, 0.01);
    EXPECT_EQ(offer.find("payDiamonds")->anchors(), (Anchors{0.2f, 0.25f, 0.8f, 0.75f}));
    EXPECT_EQ(offer.get<ContinueGameOptionScreen>()->currencyAmountToContinueGame(), 30);
    EXPECT_TRUE(showsText("30\nDiamonds"));
    EXPECT_FALSE(showsText("1/1"));

    // The same button hides the offer and brings it back, so two taps must end where they began.
    tap("peek");
    EXPECT_FALSE(reachable("payDiamonds"));
    tap("peek");
    EXPECT_TRUE(reachable("payDiamonds"));
}

} // namespace
} // namespace bristlow
