/*
 * Decides when a rewarded video can be offered and how many diamonds it pays, pays them, and
 * drives the shop card that shows the offer. Three saved values, namely the last amount paid, the
 * date, and the lifetime seconds played at that moment, tie the parts together: completing a video
 * writes them, and the amount and the availability are worked out from them. The card takes a
 * snapshot of both answers when it is enabled and again after a payment, and a tap works with that
 * snapshot.
 */
#include "economy/store/rewarded_video_offer.h"

#include "economy/wallet/in_game_currency_global.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/storage/z_player_prefs.h"
#include "foundation/util/util.h"
#include "services/ads/ad_manager.h"
#include "services/dialogs/dialog_manager.h"
#include "stats/statistics_manager.h"

namespace bristlow {
namespace {

using namespace std::chrono_literals;

constexpr auto LAST_REWARDED_VIDEO_OFFER_ACCEPTED_DATE_SAVE_KEY = "LAST_REWARDED_VIDEO_OFFER_ACCEPTED_DATE_SAVE_KEY";
// A missing entry under this key reads as -1 below and opens the offer at once, so renaming the
// key would end every running wait.
constexpr auto LAST_REWARDED_VIDEO_OFFER_ACCEPTED_TIME_SPENT_IN_GAME_SAVE_KEY =
    "LAST_REWARDED_VIDEO_OFFER_ACCEPTED_TIME_SPENT_IN_GAME_SAVE_KEY";
constexpr auto LAST_REWARDED_VIDEO_OFFER_ACCEPTED_CURRENCY_OFFER_VALUE_SAVE_KEY =
    "LAST_REWARDED_VIDEO_OFFER_ACCEPTED_CURRENCY_OFFER_VALUE_SAVE_KEY";
// Also the limit under which a saved amount counts as no earlier offer.
constexpr int MIN_OFFER_VALUE = 2;
constexpr int MAX_OFFER_VALUE = 4;
constexpr float DISABLED_OPACITY = 0.25f;

// Both parts must be reached together. The same type holds the limits in the table and the time
// that has really passed.
struct Wait {
    double secondsPlayed;
    TimeSpan realTime;
};

/// Any one of these brings the offer back. The last holds even if the clock was set back.
constexpr Wait WAITS[] = {{40, 24h}, {70, 12h}, {100, 6h}, {150, 3h}, {200, 2h}, {300, 1h}, {1800, TimeSpan::min()}};

int lastAcceptedOfferValue()
{
    return ZPlayerPrefs::GetInt(LAST_REWARDED_VIDEO_OFFER_ACCEPTED_CURRENCY_OFFER_VALUE_SAVE_KEY);
}

double lifetimeSecondsPlayed()
{
    return StatisticsManager::currentStatisticsManager->getOverAllStatistics().totalTimePlayed();
}

void congratulate(int diamonds)
{
    DialogManager::currentDialogManager->showMessageBox(
        LocalizationManager::getLocalizedTextForCurrentLanguage("congratulations"),
        LocalizationManager::getLocalizedTextForCurrentLanguage("rewardedVideo.success", {std::to_string(diamonds)}));
}

} // namespace

// The saved amount is the last one paid, so the next is one more: 2 gives 3, 3 gives 4. A saved 4,
// or a number outside the range, starts again at 2.
int RewardedVideoInGameCurrencyOffer::currentOfferValueToBeShown()
{
    const int last = lastAcceptedOfferValue();
    return last >= MIN_OFFER_VALUE && last < MAX_OFFER_VALUE ? last + 1 : MIN_OFFER_VALUE;
}

bool RewardedVideoInGameCurrencyOffer::isRewardedVideoInGameCurrencyOfferEnabled()
{
    // Readiness comes first: without a loaded video the offer stays closed, however long the
    // player has waited.
    const auto ads = AdManager::currentAdManager;
    if (!ads || !ads->isAdReadyForViewing(AD_FORMAT_TYPE::REWARDED_VIDEOS))
        return false;

    const float lastAcceptedOfferGameTime =
        ZPlayerPrefs::GetFloat(LAST_REWARDED_VIDEO_OFFER_ACCEPTED_TIME_SPENT_IN_GAME_SAVE_KEY, -1);
    const DateTime lastAcceptedOfferDate = Util::getDate(LAST_REWARDED_VIDEO_OFFER_ACCEPTED_DATE_SAVE_KEY);
    // If one of the three entries is missing there is nothing to measure a wait from, so the offer
    // is open. DateTime::latest() is taken as no date.
    if (lastAcceptedOfferGameTime < 0 || lastAcceptedOfferDate == DateTime::latest() ||
        lastAcceptedOfferValue() < MIN_OFFER_VALUE)
        return true;

    const Wait waited{lifetimeSecondsPlayed() - lastAcceptedOfferGameTime, WallClock::now() - lastAcceptedOfferDate};
    // With 120 seconds played and 5 hours gone by, the 100-second row still asks for 6 hours and
    // the 150-second row for more play, so the answer is no. An hour later the 100-second row is
    // met.
    return std::ranges::any_of(WAITS, [&waited](const Wait& wait) {
        return waited.secondsPlayed >= wait.secondsPlayed && waited.realTime >= wait.realTime;
    });
}

void RewardedVideoInGameCurrencyOffer::rewardedVideoOfferCompleted(int offerValue)
{
    logDebug("Inside rewardedVideoOfferCompleted. Offer value is : {}", offerValue);
    // Leaves before the first write, so a negative amount changes neither the balance nor the
    // wait.
    if (offerValue < 0)
        return;
    // All in one frame, so that the reward cannot reach the disk without its wait.
    InGameCurrencyGlobal::addToCurrency(offerValue,
                                        CURRENCY_EARN_AND_USE_SOURCES::EARN_REWARDED_VIDEO_IN_GAME_CURRENCY_OFFER);
    ZPlayerPrefs::SetInt(LAST_REWARDED_VIDEO_OFFER_ACCEPTED_CURRENCY_OFFER_VALUE_SAVE_KEY, offerValue);
    Util::saveDate(WallClock::now(), LAST_REWARDED_VIDEO_OFFER_ACCEPTED_DATE_SAVE_KEY);
    ZPlayerPrefs::SetFloat(LAST_REWARDED_VIDEO_OFFER_ACCEPTED_TIME_SPENT_IN_GAME_SAVE_KEY,
                           static_cast<float>(lifetimeSecondsPlayed()));
    logDebug("Rewarded Offer given to player!");
}

void RewardedVideoInGameCurrencyOfferGUI::onCreate()
{
    videoAdButton->clicked.connect(*this, [this] { onRewardedVideoAdButtonTap(); });
}

// Amount and text are refreshed even while the offer is closed, so the dimmed card already names
// the next reward.
void RewardedVideoInGameCurrencyOfferGUI::toggleEnableDisableOffer()
{
    currentOfferValueShown_ = RewardedVideoInGameCurrencyOffer::currentOfferValueToBeShown();
    isOfferEnabled_ = RewardedVideoInGameCurrencyOffer::isRewardedVideoInGameCurrencyOfferEnabled();
    LocalizationManager::setupTextGUIWithLocalizedTextForCurrentLanguage(
        videoAdExlplanationText, "shop.earnDiamonds.detail", {"+" + std::to_string(currentOfferValueShown_)});
    parentContainer->setOpacity(isOfferEnabled_ ? 1 : DISABLED_OPACITY);
}

void RewardedVideoInGameCurrencyOfferGUI::onRewardedVideoAdButtonTap()
{
    // Opacity only dims the card and its button still takes taps, so the refusal has to happen
    // here.
    if (!isOfferEnabled_) {
        showLocalizedMessage("trade.sorry", "rewardedVideo.optionUnavailable");
        return;
    }
    // A video that was watched is paid for, even if the shop has closed meanwhile.
    const auto onRewardedVideoAdCompletelyViewed =
        [diamonds = currentOfferValueShown_, refresh = whileAlive(*this, [this] { toggleEnableDisableOffer(); })] {
            logDebug("Inside onRewardedVideoAdCompletelyViewed");
            // Pays the amount copied at the tap, so a refresh while the video runs cannot change
            // what the player was promised.
            RewardedVideoInGameCurrencyOffer::rewardedVideoOfferCompleted(diamonds);
            congratulate(diamonds);
            // Must follow the payment, because it reads the values just saved: after a reward of 2
            // the card shows +3 and is dimmed. It is the only step here that needs the component.
            refresh();
        };
    AdManager::currentAdManager->attemptToShowAdFormat(
        AD_FORMAT_TYPE::REWARDED_VIDEOS, AdManager::AD_PLACEMENT_POSITION_ON_REWARDED_VIDEO_CURRENCY_OFFER,
        onRewardedVideoAdCompletelyViewed);
}

} // namespace bristlow
