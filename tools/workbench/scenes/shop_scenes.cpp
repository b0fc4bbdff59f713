// The shop, the booster screens and the gift screens, for a player who has bought a little.
#include "app/start_up.h"
#include "economy/booster_screens/booster_categories.h"
#include "economy/gifts/gift_screen.h"
#include "economy/gifts/reward_manager.h"
#include "economy/upgrades/booster_manager.h"
#include "economy/wallet/in_game_currency_global.h"
#include "engine/scene/templates.h"
#include "screens/navigation/screen_change_handler.h"
#include "workbench/scene_catalogue.h"
#include "workbench/scripted_services.h"
#include "workbench/simulation.h"

namespace bristlow {
namespace {

using enum BOOSTER_MAIN_SCREENS_TYPE;

// Gives the player some upgrades, currency and videos on offer, and only then builds the root
// scene, so its screens start out with all of these in place.
void setUpPlayer(Simulation& simulation)
{
    using enum BOOSTER_TYPE;
    // The first type is listed twice on purpose: each pass unlocks the next upgrade of its
    // booster, so nine passes leave that booster with two new upgrades and the other seven with
    // one.
    for (const BOOSTER_TYPE type :
         {INITIAL_BONUS_SCORE_BOOST, INITIAL_BONUS_SCORE_BOOST, SCORE_MULTIPLIER_BOOST, DIAMONDS_MULTIPLIER,
          TIME_ADD_BOOST, REDUCE_COST_TO_CONTINUE_GAME_BOOST, REDUCE_HINT_OPTIONS_IN_HINT_AID_BOOST,
          REDUCE_COST_OF_TIME_ADD_AID_BOOST, FREE_UNITS_OF_HINT_AID_PER_GAME_BOOST}) {
        BaseBooster& booster = *BoosterManager::getBoosterForType(type);
        // The result is used without a check, so a type may be listed no more often than its
        // booster has upgrades left to unlock.
        booster.markUpgradeAsUnlocked(*booster.getNextUpgradeToBeUnlocked());
        booster.assignCurrentUpgradeInUse();
    }
    InGameCurrencyGlobal::addToCurrency(1280, CURRENCY_EARN_AND_USE_SOURCES::EARN_IN_GAME);
    simulation.scripted().ads.offerVideos();
    instantiate(buildRootScene, sceneRoot());
    simulation.step();
}

// Makes a set-up that opens the screen at this path. Only the pointer is kept, so the text has to
// live as long as the scene entry, as a constant does.
SceneSetUp menu(const char* path)
{
    return [path](Simulation& simulation) {
        setUpPlayer(simulation);
        ScreenChangeHandler::screenChangeHandler->moveUpScreen(path);
        simulation.run(1);
    };
}

SceneSetUp category(BOOSTER_MAIN_SCREENS_TYPE type)
{
    return [type](Simulation& simulation) {
        // Rests on the order of the enum: a type after BOOST_AIDS_MAIN_SCREEN is reached from the
        // aids' main screen, that value and those before it from the general one. The set-up that
        // menu returns is run at once, and it prepares the player too, so setUpPlayer must not be
        // called here again.
        menu(type > BOOST_AIDS_MAIN_SCREEN ? PrefabPaths::BOOSTER_SCREEN_AIDS_BOOST_MAIN_SCREEN_PREFAB_PATH
                                           : PrefabPaths::BOOSTER_MAIN_SCREEN_PREFAB_PATH)(simulation);
        // The category's title key is also the name of the button to tap. The time after it lets
        // the change of screen play out.
        simulation.tap(boosterCategory(type).titleKey);
        simulation.run(1.1f);
    };
}

SceneSetUp gift(GIFT_TYPE type, REWARD_CONTENT_PACK_ID pack)
{
    return [type, pack](Simulation& simulation) {
        setUpPlayer(simulation);
        const FreeGift& kind = RewardManager::currentRewardManager->getGiftTypeForTypeId(type);
        // The gift's type chooses the screen and the pack chooses what is in it. The screen goes
        // straight under the scene root, not through the screen handler, and gets its contents
        // before any further step runs.
        instantiate(kind.getRewardScreenPrefabPath(), sceneRoot())
            .get<GiftScreen>()
            ->setRewardContents(kind.getRewardContentsForPackId(pack));
    };
}

const SceneEntry SCENES[] = {
    {"store", menu(PrefabPaths::STORE_MENU_SCREEN_PREFAB_PATH)},
    {"aid-store", menu(PrefabPaths::STORE_TRADE_AIDS_SCREEN_PREFAB_PATH)},
    {"diamond-packs", menu(PrefabPaths::STORE_BUY_DIAMOND_PACKS_SCREEN_PREFAB_PATH)},
    {"boosters", menu(PrefabPaths::BOOSTER_MAIN_SCREEN_PREFAB_PATH)},
    {"boosters-score", category(BOOST_SCORE)},
    {"boosters-diamonds", category(BOOST_DIAMONDS)},
    {"boosters-time", category(BOOST_TIME)},
    {"boosters-continue", category(BOOST_CONTINUE_OPTION)},
    {"boosters-lives", category(BOOST_LIVES)},
    {"aid-boosters", category(BOOST_AIDS_UPGRADE_POWERS_SCREEN)},
    {"aid-boosters-prices", category(BOOST_AIDS_REDUCE_COST_SCREEN)},
    {"aid-boosters-free", category(BOOST_AIDS_FREE_UNITS_SCREEN)},
    {"aid-boosters-limits", category(BOOST_AIDS_INCREASE_LIMIT_SCREEN)},
    {"gift", gift(GIFT_TYPE::FREE_SMALL_TOKEN_OF_APPRECIATION, REWARD_CONTENT_PACK_ID::FREE_GIFT_3_DIAMONDS)},
    {"video-gift",
     gift(GIFT_TYPE::REWARDED_VIDEO_VIEW_OFFER, REWARD_CONTENT_PACK_ID::REWARDED_VIDEO_VIEW_OFFER_LEVEL2_4_POWERUP)},
};

} // namespace
} // namespace bristlow
