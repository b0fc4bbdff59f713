// The four switches of the options screen. Each mirrors a setting, and writes it at every tap.
#pragma once

#include "screens/options/on_off_button.h"

namespace bristlow {

class SettingsButtonHandlers : public Component {
public:
    Handle<OnOffButton> allowBGMusicButton;
    Handle<OnOffButton> allowSFXButton;
    Handle<OnOffButton> colorblindModeButton;
    Handle<OnOffButton> conserveBatteryButton;

    void toggleBGMusic() const;
    void toggleSFX() const;
    void toggleColorBlindMode() const;
    void toggleConserveBattery() const;

private:
    void onCreate() override;
};

} // namespace bristlow
