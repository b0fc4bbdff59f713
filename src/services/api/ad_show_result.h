// How loading or showing an advert turned out. The names, slip and all, are part of the save file's keys.
#pragma once

#include "foundation/util/enum_helper.h"

namespace bristlow {

enum class AdShowResult {
    SHOW_SUCCESS = 10,
    AVAILABLE_FETCH_SCUCCESS = 20,
    HIDE_AD_CLOSED_OR_SKIPPED = 30,
    SHOW_FAILED = 40,
    FETCH_FAILED = 50,
    INCENTIVIZED_RESULT_COMPLETE = 60,
    INCENTIVIZED_RESULT_INCOMPLETE = 70,
    BANNER_LOADED = 80,
    BANNER_ERROR = 90,
};
BRISTLOW_ENUM_MEMBERS(AdShowResult, SHOW_SUCCESS, AVAILABLE_FETCH_SCUCCESS, HIDE_AD_CLOSED_OR_SKIPPED, SHOW_FAILED,
                      FETCH_FAILED, INCENTIVIZED_RESULT_COMPLETE, INCENTIVIZED_RESULT_INCOMPLETE, BANNER_LOADED,
                      BANNER_ERROR);

} // namespace bristlow
