// The two kinds of gift. The names are part of the save file's keys.
#pragma once

#include "foundation/util/enum_helper.h"

namespace bristlow {

enum class GIFT_TYPE {
    FREE_SMALL_TOKEN_OF_APPRECIATION = 0,
    REWARDED_VIDEO_VIEW_OFFER = 50,
};
BRISTLOW_ENUM_MEMBERS(GIFT_TYPE, FREE_SMALL_TOKEN_OF_APPRECIATION, REWARDED_VIDEO_VIEW_OFFER);

} // namespace bristlow
