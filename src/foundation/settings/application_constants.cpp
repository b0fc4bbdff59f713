/*
 * Looks up store links and identifiers by name in the build's settings, where a missing or
 * non-text entry comes back as an empty string and not as an error.
 */
#include "foundation/settings/application_constants.h"

#include "foundation/settings/build_config.h"

namespace bristlow::ApplicationConstants {

std::string IOS_APP_ID()
{
    return BuildConfig::text("iosAppId");
}

std::string GOOGLE_PLAY_RATE_US_APP_ID()
{
    return BuildConfig::text("googlePlayRateUsUrl");
}

std::string IOS_APP_URL()
{
    return BuildConfig::text("appUrl");
}

std::string ANDROID_PLAY_STORE_APP_URL()
{
    return BuildConfig::text("appUrl");
}

std::string AMAZON_APP_STORE_APP_URL()
{
    return BuildConfig::text("amazonAppUrl");
}

std::string ANDROID_RATE_US_APP_ID()
{
    // The store is a compile-time constant. Every value but Amazon's, Apple's included, takes the
    // Google Play branch.
    return CURRENT_DEPLOYED_APPSTORE == AppStoreOption::ANDROID_AMAZON_APPSTORE ? AMAZON_APP_STORE_APP_URL()
                                                                                : GOOGLE_PLAY_RATE_US_APP_ID();
}

} // namespace bristlow::ApplicationConstants
