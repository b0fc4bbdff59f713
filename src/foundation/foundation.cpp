/*
 * Derives the storage key, then hangs the shared components and the audio node under one new node.
 */
#include "foundation/foundation.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/performance/frame_rate_script.h"
#include "foundation/resources/prefab_resources_util.h"
#include "foundation/settings/settings.h"
#include "foundation/storage/z_player_prefs.h"

namespace bristlow {

Node& buildFoundation(Node& parent)
{
    // Runs before `addChild`, so a throw leaves `parent` unchanged.
    ZPlayerPrefs::deriveKey();

    Node& node = parent.addChild("Foundation");
    node.add<SynchronousNotificationCenter>();
    node.add<PrefabResourcesUtil>();
    node.add<FrameRateScript>();
    node.add<Settings>();
    // Needs the notification center above, because it dispatches the language notification as it
    // is created.
    node.add<LocalizationManager>();
    buildAudioManager(node);
    return node;
}

} // namespace bristlow
