// The words that the keys of the saved statistics are made of. Existing save files depend on every letter.
#pragma once

#include <string_view>

namespace bristlow::StatisticsSaveKeys {

// Gives each word of the saved keys a single compile-time definition, so that the code which
// writes a figure and the code which reads it can share the same spelling. The text in quotes is
// what matters to a save: a constant can be renamed freely, but a changed text no longer matches
// what was stored under the old one. No two texts are equal, and a new one must differ from all of
// these. The views cover string literals, so they stay valid for the whole run.
inline constexpr std::string_view TOTAL_NUM_SESSIONS = "TOTAL_NUM_SESSIONS";
inline constexpr std::string_view TOTAL_NUM_GAMES_PLAYED = "TOTAL_NUM_GAMES_PLAYED";
inline constexpr std::string_view TOTAL_LEVELS_REACHED_COUNT = "TOTAL_LEVELS_REACHED_COUNT";
inline constexpr std::string_view HIGHEST_LEVEL_REACHED = "HIGHEST_LEVEL_REACHED";
inline constexpr std::string_view HIGHEST_TOTAL_LEVELS_COUNT_IN_GAME = "HIGHEST_TOTAL_LEVELS_COUNT_IN_GAME";
inline constexpr std::string_view TOTAL_SCORE = "TOTAL_SCORE";
// This text is also the beginning of HIGHEST_SCORE_IN_GAME_WITHOUT_USING_ANY_AID, so keys have to
// be compared whole and not by how they start.
inline constexpr std::string_view HIGHEST_SCORE = "HIGHEST_SCORE";
inline constexpr std::string_view TOTAL_DIAMONDS_COLLECTED = "TOTAL_DIAMONDS_COLLECTED";
// DIAMOND is singular here and plural in the total above. The difference is part of the key and
// has to stay.
inline constexpr std::string_view HIGHEST_DIAMOND_COLLECTED = "HIGHEST_DIAMOND_COLLECTED";
inline constexpr std::string_view TOTAL_MOUSTACHE_LENGTH = "TOTAL_MOUSTACHE_LENGTH";
inline constexpr std::string_view HIGHEST_MOUSTACHE_LENGTH = "HIGHEST_MOUSTACHE_LENGTH";
// The word SUFFIX, here and in the constants below that end in it, belongs to the text itself and
// must not be trimmed as if it were only a note on usage.
inline constexpr std::string_view POWERUP_USED_NUM_SUFFIX = "POWERUP_USED_NUM_SUFFIX";
inline constexpr std::string_view HIGHEST_TOTAL_POWERUPS_USED_NUM_SUFFIX = "HIGHEST_TOTAL_POWERUPS_USED_NUM_SUFFIX";
inline constexpr std::string_view POWERUP_EARNED_BURNED_NUM_SUFFIX = "POWERUP_EARNED_BURNED_NUM_SUFFIX";
inline constexpr std::string_view TOTAL_NUM_GRID_SWIPED_CORRECTLY = "TOTAL_NUM_GRID_SWIPED_CORRECTLY";
inline constexpr std::string_view HIGHEST_GRID_SWIPED_CORRECTLY = "HIGHEST_GRID_SWIPED_CORRECTLY";
inline constexpr std::string_view TOTAL_NUM_GRID_FAILED_TO_SWIPE_CORRECTLY = "TOTAL_NUM_GRID_FAILED_TO_SWIPE_CORRECTLY";
// GRIDS is plural here, unlike in the three grid keys above, so this text cannot be derived from
// theirs by swapping the first word.
inline constexpr std::string_view HIGHEST_GRIDS_FAILED_TO_SWIPE_CORRECTLY = "HIGHEST_GRIDS_FAILED_TO_SWIPE_CORRECTLY";
inline constexpr std::string_view TOTAL_TIME_PLAYED = "TOTAL_TIME_PLAYED";
inline constexpr std::string_view HIGHEST_TIME_PLAYED = "HIGHEST_TIME_PLAYED";
inline constexpr std::string_view TOTAL_TIME_GIVEN_TO_CLEAR_GRIDS = "TOTAL_TIME_GIVEN_TO_CLEAR_GRIDS";
inline constexpr std::string_view TOTAL_TIME_TAKEN_TO_CLEAR_GRIDS = "TOTAL_TIME_TAKEN_TO_CLEAR_GRIDS";
inline constexpr std::string_view BONUS_GRABBED_NUM_SUFFIX = "BONUS_GRABBED_NUM_SUFFIX";
inline constexpr std::string_view NUM_POWERUP_BOUGHT_WITH_IN_GAME_CURRENCY = "NUM_POWERUP_BOUGHT_WITH_IN_GAME_CURRENCY";
// Spelled with POWERUPS, where the key for bought ones has POWERUP; making the two agree would
// change a key.
inline constexpr std::string_view NUM_POWERUPS_EARNED_THROUGH_FREE_GIFTS_REWARDS =
    "NUM_POWERUPS_EARNED_THROUGH_FREE_GIFTS_REWARDS";
inline constexpr std::string_view NUM_TIMES_BONUS_EARNED = "NUM_TIMES_BONUS_EARNED";
// Extends the text of NUM_TIMES_BONUS_EARNED, yet is a separate key.
inline constexpr std::string_view NUM_TIMES_BONUS_EARNED_FACTOR_COUNT = "NUM_TIMES_BONUS_EARNED_FACTOR_COUNT";
inline constexpr std::string_view HIGHEST_POWERUP_USED_NUM_INDIVIDUAL_COUNT_SUFFIX =
    "HIGHEST_POWERUP_USED_NUM_INDIVIDUAL_COUNT_SUFFIX";
// Differs from the key above in one word, CUMULATIVE for INDIVIDUAL, so a mix-up would compile and
// go unnoticed.
inline constexpr std::string_view HIGHEST_POWERUP_USED_NUM_CUMULATIVE_COUNT_SUFFIX =
    "HIGHEST_POWERUP_USED_NUM_CUMULATIVE_COUNT_SUFFIX";
inline constexpr std::string_view HIGHEST_NUM_BONUS_CLAIMED_IN_GAME_WITHOUT_MISSING_ANY_BONUS =
    "HIGHEST_NUM_BONUS_CLAIMED_IN_GAME_WITHOUT_MISSING_ANY_BONUS";
inline constexpr std::string_view HIGHEST_SCORE_IN_GAME_WITHOUT_USING_ANY_AID =
    "HIGHEST_SCORE_IN_GAME_WITHOUT_USING_ANY_AID";
inline constexpr std::string_view HIGHEST_COUNT_OF_AID_GAME_STARTED_WITH_SUFFIX =
    "HIGHEST_COUNT_OF_AID_GAME_STARTED_WITH_SUFFIX";
inline constexpr std::string_view REWARDED_VIDEO_SHOW_RESULT_COUNT_SUFFIX = "REWARDED_VIDEO_SHOW_RESULT_COUNT_SUFFIX";
inline constexpr std::string_view INTERSTITIAL_VIDEO_SHOW_RESULT_COUNT_SUFFIX =
    "INTERSTITIAL_VIDEO_SHOW_RESULT_COUNT_SUFFIX";
inline constexpr std::string_view BANNER_AD_SHOW_RESULT_COUNT_SUFFIX = "BANNER_AD_SHOW_RESULT_COUNT_SUFFIX";
inline constexpr std::string_view GIFT_TYPE_OFFER_ACCEPTED_COUNT_SUFFIX = "GIFT_TYPE_OFFER_ACCEPTED_COUNT_SUFFIX";
inline constexpr std::string_view GIFT_TYPE_OFFER_DECLINED_COUNT_SUFFIX = "GIFT_TYPE_OFFER_DECLINED_COUNT_SUFFIX";

} // namespace bristlow::StatisticsSaveKeys
