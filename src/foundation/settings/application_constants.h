// What depends on the store that a build is made for. The links are in assets/config.json.
#pragma once

#include <string>

namespace bristlow {

enum class AppStoreOption {
    APPLE,
    ANDROID_GOOGLE_PLAY_STORE,
    ANDROID_AMAZON_APPSTORE,
    ANDROID_SAMSUNG_GALAXY_APPSTORE,
    ANDROID_CLOUD_MOOLAH,
    KESTROVA_ANDROID_CHINESE_STORES
};

namespace ApplicationConstants {

inline constexpr AppStoreOption CURRENT_DEPLOYED_APPSTORE = AppStoreOption::ANDROID_GOOGLE_PLAY_STORE;

constexpr bool isKestrovaChinaAndroidStore()
{
    return CURRENT_DEPLOYED_APPSTORE == AppStoreOption::KESTROVA_ANDROID_CHINESE_STORES;
}

std::string IOS_APP_ID();
std::string GOOGLE_PLAY_RATE_US_APP_ID();
std::string IOS_APP_URL();
std::string ANDROID_PLAY_STORE_APP_URL();
std::string AMAZON_APP_STORE_APP_URL();
/// The game's page in the store that this build is for.
std::string ANDROID_RATE_US_APP_ID();

} // namespace ApplicationConstants

} // namespace bristlow
