/*
 * Announces the start of each picture holder, which prompts BristlowCharacterCustomizationManager
 * to try again to fill its wardrobe.
 */
#include "character/outfit/outfit.h"

#include "foundation/notifications/notification_center.h"

namespace bristlow {

void HatSVGAssets::onStart()
{
    SynchronousNotificationCenter::dispatchNotification(HAT_SVG_ASSETS_INITIALIZED_NOTIFICATION);
}

void DressSVGAssets::onStart()
{
    SynchronousNotificationCenter::dispatchNotification(DRESS_SVG_ASSETS_INITIALIZED_NOTIFICATION);
}

} // namespace bristlow
