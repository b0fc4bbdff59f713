/*
 * Shows the game's diamond counter on a mint panel with a red band over three tenths of its
 * height, and sets the count to 125 by the score-based call.
 */
#include "economy/wallet/in_game_currency_local.h"
#include "engine/scene/templates.h"
#include "kit/kit.h"
#include "workbench/scene_catalogue.h"

namespace bristlow {
namespace {

void showDiamondEarned(Simulation&)
{
    Node& head = kit::panel(sceneRoot(), kit::box(0, 0, 720, 280), palette::MINT).node();
    kit::panel(head, {0, 0.7, 1, 1}, palette::RED);
    instantiate(buildGameDiamondCounter, head).get<InGameCurrencyLocal>()->setInGameCurrencyCountScoreBased(125);
}

const SceneEntry DIAMOND_COUNTER{"diamond-counter", showDiamondEarned};

} // namespace
} // namespace bristlow
