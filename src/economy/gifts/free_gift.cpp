/*
 * Decides when a gift may be offered, which pack it holds and what accepting it does. Progress at
 * the last offer is kept with randomly drawn minimums for the next; shouldGiftBeOffered compares
 * the two with the player's totals, and markGiftWasOffered renews and saves both. The video gift
 * reuses all this with longer pacing, also requires an ad that is ready, and reports acceptance
 * only after the video.
 */
#include "economy/gifts/free_gift.h"

#include "engine/core/random.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/resources/prefab_paths.h"
#include "foundation/storage/z_player_prefs.h"
#include "foundation/util/util.h"
#include "services/ads/ad_manager.h"
#include "stats/statistics_manager.h"

namespace bristlow {

/// The bounds of what must pass between two offers. A count stays below its maximum.
struct GiftPacing {
    template <class Number>
    struct Bounds {
        Number min;
        Number max;
    };

    Bounds<int> games;
    Bounds<int> grids;
    Bounds<float> secondsPlayed;
    // Real time since the last offer, whether or not the game was open.
    Bounds<float> secondsOnTheClock;
};

namespace {

using enum REWARD_CONTENT_PACK_ID;

constexpr float HOUR = 3600;
// Gives 4 or 5 games, 60 to 89 grids and 400 to 600 seconds of play. The zeros switch off the wait
// by the clock.
constexpr GiftPacing FREE_GIFT_PACING{
    .games = {4, 6}, .grids = {60, 90}, .secondsPlayed = {400, 600}, .secondsOnTheClock = {0, 0}};
// Gives 18 to 21 games, 150 to 199 grids, 1000 to 1200 seconds of play and 12 to 15 hours by the
// clock.
constexpr GiftPacing VIDEO_GIFT_PACING{
    .games = {18, 22}, .grids = {150, 200}, .secondsPlayed = {1000, 1200}, .secondsOnTheClock = {12 * HOUR, 15 * HOUR}};

// These keys name saved values: changing one loses what players have stored under it. getKey puts
// the gift type in front.
constexpr auto TIME_PLAYED_GIFT_LAST_OFFERED_SAVE_KEY = "TIME_PLAYED_GIFT_LAST_OFFERED_SAVE_KEY";
constexpr auto NUM_GRIDS_GIFT_LAST_OFFERED_SAVE_KEY = "NUM_GRIDS_GIFT_LAST_OFFERED_SAVE_KEY";
constexpr auto NUM_GAMES_GIFT_LAST_OFFERED_SAVE_KEY = "NUM_GAMES_GIFT_LAST_OFFERED_SAVE_KEY";
constexpr auto MIN_TIME_GIFT_NEXT_OFFERED_SAVE_KEY = "MIN_TIME_GIFT_NEXT_OFFERED_SAVE_KEY";
constexpr auto MIN_NUM_GRIDS_GIFT_NEXT_OFFERED_SAVE_KEY = "MIN_NUM_GRIDS_GIFT_NEXT_OFFERED_SAVE_KEY";
constexpr auto MIN_NUM_GAMES_NEXT_OFFERED_SAVE_KEY = "MIN_NUM_GAMES_NEXT_OFFERED_SAVE_KEY";
constexpr auto MIN_TIME_INTERVAL_NEXT_OFFERED_SAVE_KEY = "MIN_TIME_INTERVAL_NEXT_OFFERED_SAVE_KEY";
/// Takes no prefix: both kinds share the one date.
constexpr auto DATE_TIME_GIFT_LAST_OFFERED_SAVE_KEY = "DATE_TIME_GIFT_LAST_OFFERED_SAVE_KEY";

/// The packs that an offer is drawn from: usually the diamonds, otherwise any of the others.
struct Selection {
    REWARD_CONTENT_PACK_ID diamonds;
    // Must not be empty, as draw indexes it without a check.
    std::vector<REWARD_CONTENT_PACK_ID> aids;

    REWARD_CONTENT_PACK_ID draw() const
    {
        constexpr int DIAMONDS_PERCENT = 70;
        if (Util::getProbabilityBoolValue(DIAMONDS_PERCENT))
            return diamonds;
        // 1 to 100 fall into equal bands, and 0 goes with the first.
        const int percent = std::max(Random::range(0, 101), 1);
        // With four aids, 25 gives 24 * 4 / 100 = 0 and 26 gives 25 * 4 / 100 = 1. Taking 1 away
        // keeps 100 within the list: 99 * 4 / 100 = 3.
        return aids[static_cast<std::size_t>(percent - 1) * aids.size() / 100];
    }
};

Selection freeSelection()
{
    return {FREE_GIFT_3_DIAMONDS,
            {FREE_GIFT_1_INFINITE_TIME_POWERUP, FREE_GIFT_1_BONUS_TIME_POWERUP, FREE_GIFT_1_TWO_HINTS_TIME_POWERUP,
             FREE_GIFT_1_TWO_CHANCES_TIME_POWERUP}};
}

// The packs grow with the number of video gifts accepted so far. The limits are inclusive: 5 still
// gets level 1 and 6 gets level 2, 15 is the last of level 2, 30 the last of level 3, and 31 or
// more get level 4.
Selection videoSelection(int giftsAccepted)
{
    if (giftsAccepted <= 5)
        return {REWARDED_VIDEO_VIEW_OFFER_LEVEL1_25_DIAMONDS,
                {REWARDED_VIDEO_VIEW_OFFER_LEVEL1_3_POWERUP_TYPE1, REWARDED_VIDEO_VIEW_OFFER_LEVEL1_3_POWERUP_TYPE2,
                 REWARDED_VIDEO_VIEW_OFFER_LEVEL1_3_POWERUP_TYPE3, REWARDED_VIDEO_VIEW_OFFER_LEVEL1_3_POWERUP_TYPE4}};
    if (giftsAccepted <= 15)
        return {REWARDED_VIDEO_VIEW_OFFER_LEVEL2_50_DIAMONDS,
                {REWARDED_VIDEO_VIEW_OFFER_LEVEL2_3_POWERUP_TYPE1, REWARDED_VIDEO_VIEW_OFFER_LEVEL2_3_POWERUP_TYPE2,
                 REWARDED_VIDEO_VIEW_OFFER_LEVEL2_3_POWERUP_TYPE3, REWARDED_VIDEO_VIEW_OFFER_LEVEL2_3_POWERUP_TYPE4,
                 REWARDED_VIDEO_VIEW_OFFER_LEVEL2_4_POWERUP}};
    if (giftsAccepted <= 30)
        return {REWARDED_VIDEO_VIEW_OFFER_LEVEL3_75_DIAMONDS,
                {REWARDED_VIDEO_VIEW_OFFER_LEVEL3_4_POWERUP_TYPE1, REWARDED_VIDEO_VIEW_OFFER_LEVEL3_4_POWERUP_TYPE2,
                 REWARDED_VIDEO_VIEW_OFFER_LEVEL3_4_POWERUP_TYPE3, REWARDED_VIDEO_VIEW_OFFER_LEVEL3_4_POWERUP_TYPE4}};
    return {REWARDED_VIDEO_VIEW_OFFER_LEVEL4_100_DIAMONDS,
            {REWARDED_VIDEO_VIEW_OFFER_LEVEL4_4_POWERUP_TYPE1, REWARDED_VIDEO_VIEW_OFFER_LEVEL4_4_POWERUP_TYPE2,
             REWARDED_VIDEO_VIEW_OFFER_LEVEL4_4_POWERUP_TYPE3, REWARDED_VIDEO_VIEW_OFFER_LEVEL4_4_POWERUP_TYPE4}};
}

StatisticsManager& statistics()
{
    return *StatisticsManager::currentStatisticsManager;
}

} // namespace

FreeGift::FreeGift() : FreeGift(GIFT_TYPE::FREE_SMALL_TOKEN_OF_APPRECIATION, FREE_GIFT_PACING) {}

FreeGift::FreeGift(GIFT_TYPE giftType, const GiftPacing& pacing) : giftType_(giftType), pacing_(pacing) {}

// All four minimums must be reached, each counted from the last offer. With the last offer at 10
// games and a minimum of 4, the games condition holds from the 14th on.
bool FreeGift::shouldGiftBeOffered() const
{
    const auto& overall = statistics().getOverAllStatistics();
    const auto secondsPlayed = static_cast<float>(overall.totalTimePlayed() - timePlayedWhenGiftWasLastOffered_);
    const auto waited =
        std::chrono::duration_cast<std::chrono::seconds>(WallClock::now() - dateTimeWhenGiftWasLastOffered_);
    return overall.totalNumGridsCleared() - numGridsWhenGiftWasLastOffered_ >= minNumGridsBeforeGiftIsNextOffered_ &&
           overall.totalGamesPlayed() - numGamesWhenGiftWasLastOffered_ >= minNumGamesBeforeGiftIsNextOffered_ &&
           secondsPlayed >= minTimePlayedInGameBeforeGiftIsNextOffered_ &&
           static_cast<float>(waited.count()) >= minTimeIntervalBetweenOffersBeforeGiftIsNextOffered_;
}

// Draws afresh on each call, so two calls may give different packs: keep the result for as long as
// the offer is shown. Every id in the selection needs a pack of this gift type, since the pointer
// is dereferenced unchecked.
const RewardContents& FreeGift::getRewardContentsToDisplayOffer() const
{
    return *getRewardContentsForPackId(freeSelection().draw());
}

std::string FreeGift::getRewardScreenPrefabPath() const
{
    return PrefabPaths::FREE_GIFT_SMALL_TOKEN_SCREEN_PREFAB_PATH;
}

// Only announces the acceptance; granting the contents is left to whoever listens.
void FreeGift::onAcceptOfferButtonClick()
{
    SynchronousNotificationCenter::dispatchNotification(GIFT_REWARD_OFFER_ACCEPTED_BY_USER_NOTIFICATION);
}

// Matches the gift type as well as the id, and returns null when no pack has both. The pointer
// leads into the list of packs, which must therefore outlive the call.
const RewardContents* FreeGift::getRewardContentsForPackId(REWARD_CONTENT_PACK_ID id) const
{
    for (const RewardContents& pack : allRewardContentPacks())
        if (pack.rewardContentPackId == id && pack.giftType == giftType_)
            return &pack;
    return nullptr;
}

// Restarts the count for the next offer. Each group is set before it is saved, and the single Save
// at the end covers both.
void FreeGift::markGiftWasOffered()
{
    setLastOfferValues();
    saveLastOfferedValues();
    setNextOfferValues();
    saveNextOfferValues();
    ZPlayerPrefs::Save();
}

void FreeGift::setLastOfferValues()
{
    const auto& overall = statistics().getOverAllStatistics();
    timePlayedWhenGiftWasLastOffered_ = overall.totalTimePlayed();
    numGridsWhenGiftWasLastOffered_ = overall.totalNumGridsCleared();
    numGamesWhenGiftWasLastOffered_ = overall.totalGamesPlayed();
    dateTimeWhenGiftWasLastOffered_ = WallClock::now();
}

void FreeGift::saveLastOfferedValues() const
{
    // Stored as a float, so a long total may come back slightly rounded.
    ZPlayerPrefs::SetFloat(getKey(TIME_PLAYED_GIFT_LAST_OFFERED_SAVE_KEY),
                           static_cast<float>(timePlayedWhenGiftWasLastOffered_));
    ZPlayerPrefs::SetInt(getKey(NUM_GRIDS_GIFT_LAST_OFFERED_SAVE_KEY), numGridsWhenGiftWasLastOffered_);
    ZPlayerPrefs::SetInt(getKey(NUM_GAMES_GIFT_LAST_OFFERED_SAVE_KEY), numGamesWhenGiftWasLastOffered_);
    Util::saveDate(dateTimeWhenGiftWasLastOffered_, DATE_TIME_GIFT_LAST_OFFERED_SAVE_KEY);
}

// In a new session this and retreiveSavedNextOfferValues must run before shouldGiftBeOffered,
// which compares against the values they load.
void FreeGift::retreiveSavedLastOfferValues()
{
    timePlayedWhenGiftWasLastOffered_ = ZPlayerPrefs::GetFloat(getKey(TIME_PLAYED_GIFT_LAST_OFFERED_SAVE_KEY));
    numGridsWhenGiftWasLastOffered_ = ZPlayerPrefs::GetInt(getKey(NUM_GRIDS_GIFT_LAST_OFFERED_SAVE_KEY));
    numGamesWhenGiftWasLastOffered_ = ZPlayerPrefs::GetInt(getKey(NUM_GAMES_GIFT_LAST_OFFERED_SAVE_KEY));
    // Read without the gift type in front, so an offer of the other kind also restarts this wait.
    dateTimeWhenGiftWasLastOffered_ = Util::getDate(DATE_TIME_GIFT_LAST_OFFERED_SAVE_KEY);
    // With no date saved, the wait starts now.
    if (dateTimeWhenGiftWasLastOffered_ == DateTime::latest()) {
        dateTimeWhenGiftWasLastOffered_ = WallClock::now();
        // Saved at once, so that the next session goes on with this wait instead of starting it
        // over.
        Util::saveDate(dateTimeWhenGiftWasLastOffered_, DATE_TIME_GIFT_LAST_OFFERED_SAVE_KEY);
    }
}

// Draws new minimums for every offer, so the gap between gifts varies. They are saved as well, or
// a restart would lose the draw.
void FreeGift::setNextOfferValues()
{
    minTimePlayedInGameBeforeGiftIsNextOffered_ =
        Random::rangeFloat(pacing_.secondsPlayed.min, pacing_.secondsPlayed.max);
    minNumGridsBeforeGiftIsNextOffered_ = Random::range(pacing_.grids.min, pacing_.grids.max);
    minNumGamesBeforeGiftIsNextOffered_ = Random::range(pacing_.games.min, pacing_.games.max);
    minTimeIntervalBetweenOffersBeforeGiftIsNextOffered_ =
        Random::rangeFloat(pacing_.secondsOnTheClock.min, pacing_.secondsOnTheClock.max);
}

void FreeGift::saveNextOfferValues() const
{
    ZPlayerPrefs::SetFloat(getKey(MIN_TIME_GIFT_NEXT_OFFERED_SAVE_KEY), minTimePlayedInGameBeforeGiftIsNextOffered_);
    ZPlayerPrefs::SetInt(getKey(MIN_NUM_GRIDS_GIFT_NEXT_OFFERED_SAVE_KEY), minNumGridsBeforeGiftIsNextOffered_);
    ZPlayerPrefs::SetInt(getKey(MIN_NUM_GAMES_NEXT_OFFERED_SAVE_KEY), minNumGamesBeforeGiftIsNextOffered_);
    ZPlayerPrefs::SetFloat(getKey(MIN_TIME_INTERVAL_NEXT_OFFERED_SAVE_KEY),
                           minTimeIntervalBetweenOffersBeforeGiftIsNextOffered_);
}

void FreeGift::retreiveSavedNextOfferValues()
{
    minTimePlayedInGameBeforeGiftIsNextOffered_ = ZPlayerPrefs::GetFloat(getKey(MIN_TIME_GIFT_NEXT_OFFERED_SAVE_KEY));
    minNumGridsBeforeGiftIsNextOffered_ = ZPlayerPrefs::GetInt(getKey(MIN_NUM_GRIDS_GIFT_NEXT_OFFERED_SAVE_KEY));
    minNumGamesBeforeGiftIsNextOffered_ = ZPlayerPrefs::GetInt(getKey(MIN_NUM_GAMES_NEXT_OFFERED_SAVE_KEY));
    minTimeIntervalBetweenOffersBeforeGiftIsNextOffered_ =
        ZPlayerPrefs::GetFloat(getKey(MIN_TIME_INTERVAL_NEXT_OFFERED_SAVE_KEY));
}

// Keeps the two kinds of gift apart in storage. The enum's name becomes part of the key, so
// renaming a GIFT_TYPE value cuts players off from their saved pacing.
std::string FreeGift::getKey(const char* suffix) const
{
    return EnumHelper::getEnumNameAsString(giftType_) + "_" + suffix;
}

RewardedVideoAdViewGiftOffer::RewardedVideoAdViewGiftOffer()
    : FreeGift(GIFT_TYPE::REWARDED_VIDEO_VIEW_OFFER, VIDEO_GIFT_PACING)
{
}

// Without an ad manager or a ready video the answer is no, and the pacing values stay as they are,
// so the offer can come up as soon as an ad is ready.
bool RewardedVideoAdViewGiftOffer::shouldGiftBeOffered() const
{
    const auto ads = AdManager::currentAdManager;
    return FreeGift::shouldGiftBeOffered() && ads && ads->isAdReadyForViewing(AD_FORMAT_TYPE::REWARDED_VIDEOS);
}

const RewardContents& RewardedVideoAdViewGiftOffer::getRewardContentsToDisplayOffer() const
{
    // Counts acceptances of this gift type only, so free gifts don't raise the level.
    const int accepted = statistics().getAnalyticStatistics().getGiftTypeAcceptedCount(giftType());
    return *getRewardContentsForPackId(videoSelection(accepted).draw());
}

std::string RewardedVideoAdViewGiftOffer::getRewardScreenPrefabPath() const
{
    return PrefabPaths::REWARDED_VIDEO_AD_VIEW_GIFT_OFFER_SCREEN_PREFAB_PATH;
}

// Accepting only asks for the ad; the acceptance is announced from its callback. Without an ad
// manager the tap does nothing. The callback uses this, so whileAlive ties it to the gift's
// lifetime.
void RewardedVideoAdViewGiftOffer::onAcceptOfferButtonClick()
{
    if (const auto ads = AdManager::currentAdManager)
        ads->attemptToShowAdFormat(AD_FORMAT_TYPE::REWARDED_VIDEOS, {},
                                   whileAlive(*this, [this] { rewardedVideoAdViewingComplete(); }));
}

void RewardedVideoAdViewGiftOffer::rewardedVideoAdViewingComplete()
{
    // The class name in front is essential: a plain call would reach the override above and ask
    // for another video instead of announcing the acceptance.
    FreeGift::onAcceptOfferButtonClick();
}

} // namespace bristlow
