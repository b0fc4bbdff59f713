/*
 * When its node starts, swaps the icon and sets the name on a game-services button, or deactivates
 * the whole node in the edition that has no such services.
 */
#include "services/game_services/game_services_icon_changer.h"

#include "foundation/settings/application_constants.h"
#include "services/localized.h"

namespace bristlow {

void GameServicesIconChanger::onStart()
{
    if (ApplicationConstants::isKestrovaChinaAndroidStore()) {
        node().setActive(false);
        return;
    }
    // The shift belongs to the swapped icon: without an asset the image keeps both its source and
    // its place.
    if (gameServicesIconImage && !googlePlayServicesIconAsset.empty()) {
        gameServicesIconImage->setSource(googlePlayServicesIconAsset);
        Node& icon = gameServicesIconImage->node();
        icon.setAnchors(icon.anchors().shifted({0.05f, 0}));
    }
    if (gameServicesNameTextGUI)
        gameServicesNameTextGUI->setText(googlePlayServicesOptionalText.empty()
                                             ? localized("gameservices.googlePlayGames")
                                             : googlePlayServicesOptionalText);
}

} // namespace bristlow
