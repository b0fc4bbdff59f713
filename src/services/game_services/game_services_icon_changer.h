// Dresses a game-services button in the platform's icon and name, or hides it in an edition without them.
#pragma once

#include "engine/draw/image.h"
#include "engine/text/label.h"

namespace bristlow {

class GameServicesIconChanger : public Component {
public:
    // All optional.
    std::string googlePlayServicesIconAsset;
    std::string googlePlayServicesOptionalText;
    Handle<Image> gameServicesIconImage;
    Handle<Label> gameServicesNameTextGUI;

private:
    void onStart() override;
};

} // namespace bristlow
