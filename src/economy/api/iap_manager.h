// Nothing is sold for money on the desktop. A port that does sell announces each purchase under this name.
#pragma once

#include <string_view>

namespace bristlow::IAPManager {

inline constexpr std::string_view IAP_PURCHASED_BY_PLAYER_NOTIFICATION = "IAP_PURCHASED_BY_PLAYER_NOTIFICATION";

} // namespace bristlow::IAPManager
