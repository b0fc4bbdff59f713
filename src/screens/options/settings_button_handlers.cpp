/*
 * Keeps four switches and their stored settings alike. onCreate() copies the settings into the
 * switches; after that a tap flips the switch and stores the state it arrives at. The switch is
 * the starting point of each flip, so it has to match its setting beforehand.
 */
#include "screens/options/settings_button_handlers.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/settings/settings.h"

namespace bristlow {
namespace {

// Returns the state after the flip, ready to be stored.
bool flip(OnOffButton& button)
{
    button.toggleSelected();
    return button.isSelected();
}

} // namespace

// All four handles must be set by now, as each is dereferenced.
void SettingsButtonHandlers::onCreate()
{
    allowBGMusicButton->setIsSelected(Settings::allowBackgroundMusic());
    allowSFXButton->setIsSelected(Settings::allowSoundEffects());
    colorblindModeButton->setIsSelected(Settings::isColorBlindMode());
    conserveBatteryButton->setIsSelected(Settings::doConserveBattery());
}

void SettingsButtonHandlers::toggleBGMusic() const
{
    AudioManager::playButtonTap();
    Settings::setAllowBackgroundMusic(flip(*allowBGMusicButton));
}

void SettingsButtonHandlers::toggleSFX() const
{
    // The tap comes last: switching on is heard, and switching off is not.
    Settings::setAllowSoundEffects(flip(*allowSFXButton));
    AudioManager::playButtonTap();
}

void SettingsButtonHandlers::toggleColorBlindMode() const
{
    AudioManager::playButtonTap();
    Settings::setIsColorBlindMode(flip(*colorblindModeButton));
}

void SettingsButtonHandlers::toggleConserveBattery() const
{
    AudioManager::playButtonTap();
    Settings::setDoConserveBattery(flip(*conserveBatteryButton));
}

} // namespace bristlow
