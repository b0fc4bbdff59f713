// The two kinds of gift. The names are part of the save file's keys.
#pragma once

#include <array>
#include <string_view>

namespace bristlow {

enum class GIFT_TYPE {
    FREE_SMALL_TOKEN_OF_APPRECIATION = 0,
    REWARDED_VIDEO_VIEW_OFFER = 50,
};

inline constexpr std::array ALL_GIFT_TYPES{
    GIFT_TYPE::FREE_SMALL_TOKEN_OF_APPRECIATION,
    GIFT_TYPE::REWARDED_VIDEO_VIEW_OFFER,
};

constexpr std::string_view nameOf(GIFT_TYPE type)
{
    switch (type) {
    case GIFT_TYPE::FREE_SMALL_TOKEN_OF_APPRECIATION: return "FREE_SMALL_TOKEN_OF_APPRECIATION";
    case GIFT_TYPE::REWARDED_VIDEO_VIEW_OFFER: return "REWARDED_VIDEO_VIEW_OFFER";
    }
    return {};
}

} // namespace bristlow
