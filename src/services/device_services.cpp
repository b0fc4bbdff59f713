/*
 * Sets up the long-lived services when the game starts. One function ties a prefab path to the
 * builder of its screen, and the other hangs the adverts and the remaining services under the
 * managers node it is given.
 */
#include "services/device_services.h"

#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"
#include "services/ads/ad_manager.h"
#include "services/ads/app_lovin_ad_provider.h"
#include "services/ads/heyzap_ad_provider.h"
#include "services/ads/kestrova_ad_provider.h"
#include "services/dialogs/dialog_manager.h"
#include "services/dialogs/save_file_notices.h"
#include "services/game_services/game_services_manager.h"
#include "services/game_services/leaderboard.h"
#include "services/rating/irate.h"
#include "services/reminders/local_notification_manager.h"
#include "services/sharing/screen_shot_utility.h"
#include "services/sharing/social_manager.h"
#include "services/social/facebook_leaderboard_screen.h"
#include "services/social/facebook_manager.h"

namespace bristlow {

void registerServiceTemplates()
{
    // The builder is passed as a function and not called here, so the path and the builder must
    // stay a matching pair.
    registerTemplate(PrefabPaths::FACEBOOK_LEADERBOARD_SCREEN_PREFAB_PATH, buildFacebookLeaderboardScreen);
}

void addDeviceServices(Node& managers)
{
    // The adapters come first, so that their network is up before the policy asks for a video.
    Node& ads = managers.addChild("Ads");
    ads.addChild("Default Network").add<AppLovinAdProvider>();
    ads.addChild("Publisher's Network").add<KestrovaAdProvider>();
    ads.addChild("Spare Network").add<HeyzapAdProvider>();
    ads.addChild("Policy").add<AdManager>();

    Node& node = managers.addChild("Device Services");
    // SaveFileNotices shows its boxes through the handle that DialogManager sets in onCreate and
    // does not test it first, so the manager has to be there before the first notice is shown.
    node.add<DialogManager>();
    node.add<SaveFileNotices>();
    node.add<iRate>();
    node.add<LeaderboardsManager>();
    node.add<GameServicesManager>();
    node.add<FacebookManager>();
    node.add<BristlowLocalNotificationManager>();
    node.add<ScreenShotUtility>();
    node.add<SocialManager>();
}

} // namespace bristlow
