/*
 * Ties each prefab path of the shop, booster and gift screens to the function that builds it, so
 * that a screen can be asked for by path alone.
 */
#include "economy/economy_templates.h"

#include "economy/booster_screens/booster_screen_ui.h"
#include "economy/booster_screens/booster_screens_manager.h"
#include "economy/gifts/gift_screen.h"
#include "economy/store/store_screens.h"
#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"

namespace bristlow {

void registerEconomyTemplates()
{
    using Paths = PrefabPaths;
    registerTemplate(Paths::STORE_MENU_SCREEN_PREFAB_PATH, buildStoreMenuScreen);
    registerTemplate(Paths::STORE_TRADE_AIDS_SCREEN_PREFAB_PATH, buildAidStoreScreen);
    registerTemplate(Paths::STORE_BUY_DIAMOND_PACKS_SCREEN_PREFAB_PATH, buildDiamondPacksScreen);

    registerTemplate(Paths::BOOSTER_MAIN_SCREEN_PREFAB_PATH, buildBoostersMainScreen);
    registerTemplate(Paths::BOOSTER_SCREEN_AIDS_BOOST_MAIN_SCREEN_PREFAB_PATH, buildAidBoostersMainScreen);
    // The aids category has a builder of its own, registered above, so the loop skips it. The
    // other categories share buildCategoryScreen. The lambda keeps a reference to its category and
    // runs later, so boosterCategories() must return a list that outlives this call.
    for (const BoosterCategory& category : boosterCategories())
        if (category.type != BOOSTER_MAIN_SCREENS_TYPE::BOOST_AIDS_MAIN_SCREEN)
            registerTemplate(category.prefabPath,
                             [&category](Node& parent) -> Node& { return buildCategoryScreen(parent, category); });

    // These are the paths that the gifts return from getRewardScreenPrefabPath; the two must stay
    // in step.
    registerTemplate(Paths::FREE_GIFT_SMALL_TOKEN_SCREEN_PREFAB_PATH, buildFreeGiftScreen);
    registerTemplate(Paths::REWARDED_VIDEO_AD_VIEW_GIFT_OFFER_SCREEN_PREFAB_PATH, buildVideoGiftScreen);
}

} // namespace bristlow
