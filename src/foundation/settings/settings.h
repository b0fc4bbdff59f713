// The player's choices, readable from anywhere. Setting one saves it and takes effect at once.
// The component loads the saved values when it is created.
#pragma once

#include "engine/scene/component.h"
#include "foundation/settings/game_mode.h"

namespace bristlow {

class Settings : public Component {
public:
    static constexpr const char* DIFFICULTY_LEVEL_SETTING_KEY = "DIFFICULTY_LEVEL_SETTING_KEY";
    static constexpr const char* COLOR_BLIND_MODE_SETTING_KEY = "COLOR_BLIND_MODE_SETTING_KEY";
    static constexpr const char* ALLOW_BACKGROUND_MUSIC_SETTING_KEY = "ALLOW_BACKGROUND_MUSIC_SETTING_KEY";
    static constexpr const char* ALLOW_SOUND_EFFECTS_SETTING_KEY = "ALLOW_SOUND_EFFECTS_SETTING_KEY";
    static constexpr const char* CONSERVE_BATTERY_SETTING_KEY = "CONSERVE_BATTERY_SETTING_KEY";

    /// Of the game that is being set up or played; never saved.
    static inline GAME_MODE currentGameMode = GAME_MODE::STORY_MODE;

    /// Puts the defaults back, so that nothing outlives the scene.
    ~Settings() override;

    static DifficultyLevel currentDifficultyLevel();
    static void setCurrentDifficultyLevel(DifficultyLevel level);
    static bool isColorBlindMode();
    static void setIsColorBlindMode(bool on);
    static bool allowBackgroundMusic();
    static void setAllowBackgroundMusic(bool on);
    static bool allowSoundEffects();
    static void setAllowSoundEffects(bool on);
    /// Half the frame rate, and no anti-aliasing.
    static bool doConserveBattery();
    static void setDoConserveBattery(bool on);

    // The names that the player sees; empty for a value outside the enumeration.
    static std::string getGameModeNameTextString(GAME_MODE mode);
    static std::string getDifficultyLevelNameForUseinGUITextString(DifficultyLevel level);
    /// For headings that may name the level, but are meant not to.
    static std::string getDifficultyLevelNameTextString(DifficultyLevel) { return {}; }

    /// A developer aid: logs the short rule codes in a random order, the easier ones first.
    // Kept by design: nothing in the game calls it.
    static void logOperatorOrder();

private:
    void onCreate() override;
    void onStart() override;
};

} // namespace bristlow
