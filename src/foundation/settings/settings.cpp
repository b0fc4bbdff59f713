/*
 * Keeps the player's choices in one file-wide record that static getters read and static setters
 * change and save. Creating the component resets the record and loads the saved values over it;
 * the display follows in onStart, and destruction resets the record but leaves the saved values
 * alone. The on/off choices go through PlayerPrefsX, while the difficulty is written by name
 * straight to the preferences. The rest turns modes and levels into localized names and logs
 * shuffled rule codes.
 */
#include "foundation/settings/settings.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ports/display.h"
#include "engine/ports/ports.h"
#include "engine/storage/preferences.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/performance/frame_rate_script.h"
#include "foundation/storage/player_prefs_x.h"

namespace bristlow {
namespace {

constexpr int BATTERY_SAVING_FRAME_RATE = 30;

struct Choices {
    DifficultyLevel difficultyLevel = DifficultyLevel::DEFAULT;
    bool colorBlindMode = false;
    bool backgroundMusic = true;
    bool soundEffects = true;
    bool conserveBattery = false;
};

// One record for the whole program: a second Settings component would reload it, and destroying
// either one would reset it for both.
Choices choices;

void resetToDefaults()
{
    // Restores the member initializers of Choices, which onCreate then passes to GetBool as the
    // fallbacks.
    choices = {};
    Settings::currentGameMode = GAME_MODE::STORY_MODE;
}

DifficultyLevel savedDifficultyLevel()
{
    const std::string saved = preferences().getString(Settings::DIFFICULTY_LEVEL_SETTING_KEY);
    // A saved "35" would parse to a value without an enumerator; its empty name is what turns it
    // into DEFAULT below.
    const auto level = EnumHelper::GetEnumValue(saved, DifficultyLevel::DEFAULT);
    // Any number parses, but the game has tables only for the four levels.
    return EnumHelper::getEnumNameAsString(level).empty() ? DifficultyLevel::DEFAULT : level;
}

void applyBatteryChoice()
{
    // Sets both properties in either direction, so the same call turns battery saving on and off
    // again.
    Display& display = *ports().display;
    display.setTargetFrameRate(choices.conserveBattery ? BATTERY_SAVING_FRAME_RATE : FrameRateScript::FULL_FRAME_RATE);
    display.setAntiAliased(!choices.conserveBattery);
}

std::string localized(std::string_view key)
{
    return LocalizationManager::getLocalizedTextWrappedInCorrectFont(key);
}

struct RuleCodes {
    const char* prefix;
    int first;
    int last;
};

std::string shuffledLines(std::initializer_list<RuleCodes> families)
{
    std::vector<std::string> lines;
    // Both bounds are included: {"c", 2, 10} gives the nine lines c2 to c10.
    for (const RuleCodes& family : families)
        for (int number = family.first; number <= family.last; ++number)
            lines.push_back(fmt::format("{}{}\n", family.prefix, number));
    // Drawn out one at a time from those left.
    std::string text;
    while (!lines.empty()) {
        // The upper bound has to be exclusive, because begin() plus the size is the end, which can
        // be neither read nor erased.
        const auto line = lines.begin() + Random::range(0, static_cast<int>(lines.size()));
        text += *line;
        lines.erase(line);
    }
    return text;
}

} // namespace

Settings::~Settings()
{
    resetToDefaults();
}

void Settings::onCreate()
{
    // Comes first, so that a choice never saved starts from its default and not from an earlier
    // value.
    resetToDefaults();
    // Assigned directly, because setAllowBackgroundMusic would also start or pause the music
    // during loading.
    choices.backgroundMusic = PlayerPrefsX::GetBool(ALLOW_BACKGROUND_MUSIC_SETTING_KEY, choices.backgroundMusic);
    choices.soundEffects = PlayerPrefsX::GetBool(ALLOW_SOUND_EFFECTS_SETTING_KEY, choices.soundEffects);
    // Unlike the other choices this one goes through its setter, so the value just read, or the
    // default, is saved again at once.
    setIsColorBlindMode(PlayerPrefsX::GetBool(COLOR_BLIND_MODE_SETTING_KEY, choices.colorBlindMode));
    choices.conserveBattery = PlayerPrefsX::GetBool(CONSERVE_BATTERY_SETTING_KEY, choices.conserveBattery);
    choices.difficultyLevel = savedDifficultyLevel();
}

void Settings::onStart()
{
    applyBatteryChoice();
}

DifficultyLevel Settings::currentDifficultyLevel()
{
    return choices.difficultyLevel;
}

void Settings::setCurrentDifficultyLevel(DifficultyLevel level)
{
    choices.difficultyLevel = level;
    // Saved as the enumerator's name, so HARD is stored as "HARD" and not as 40. Renaming an
    // enumerator would orphan saved choices.
    preferences().setString(DIFFICULTY_LEVEL_SETTING_KEY, EnumHelper::getEnumNameAsString(level));
}

bool Settings::isColorBlindMode()
{
    return choices.colorBlindMode;
}

void Settings::setIsColorBlindMode(bool on)
{
    choices.colorBlindMode = on;
    PlayerPrefsX::SetBool(COLOR_BLIND_MODE_SETTING_KEY, on);
}

bool Settings::allowBackgroundMusic()
{
    return choices.backgroundMusic;
}

void Settings::setAllowBackgroundMusic(bool on)
{
    // Set before the audio call, so that anything reached from there that asks
    // allowBackgroundMusic gets the new answer.
    choices.backgroundMusic = on;
    if (on)
        AudioManager::playBackgroundMusic();
    else
        AudioManager::pauseBackgroundMusic();
    PlayerPrefsX::SetBool(ALLOW_BACKGROUND_MUSIC_SETTING_KEY, on);
}

bool Settings::allowSoundEffects()
{
    return choices.soundEffects;
}

void Settings::setAllowSoundEffects(bool on)
{
    choices.soundEffects = on;
    PlayerPrefsX::SetBool(ALLOW_SOUND_EFFECTS_SETTING_KEY, on);
}

bool Settings::doConserveBattery()
{
    return choices.conserveBattery;
}

void Settings::setDoConserveBattery(bool on)
{
    choices.conserveBattery = on;
    applyBatteryChoice();
    PlayerPrefsX::SetBool(CONSERVE_BATTERY_SETTING_KEY, on);
}

std::string Settings::getGameModeNameTextString(GAME_MODE mode)
{
    switch (mode) {
    case GAME_MODE::STORY_MODE: return localized("mode.marathon");
    case GAME_MODE::BURST_MODE: return localized("mode.burst");
    case GAME_MODE::INFINITY_MODE: return localized("mode.infinity");
    }
    // Reached only by a number cast to the enumeration. With no default case in the switch,
    // compilers can warn about an enumerator that was added but not handled.
    return {};
}

std::string Settings::getDifficultyLevelNameForUseinGUITextString(DifficultyLevel level)
{
    switch (level) {
    case DifficultyLevel::KID_EASY: return localized("difficulty.kids");
    case DifficultyLevel::DEFAULT: return localized("difficulty.easy");
    case DifficultyLevel::MEDIUM: return localized("difficulty.medium");
    case DifficultyLevel::HARD: return localized("difficulty.hard");
    }
    return {};
}

void Settings::logOperatorOrder()
{
    // The two groups are shuffled separately, which keeps every easier code ahead of every harder
    // one. The ranges continue from one to the other: c2 to c10 here, c11 to c16 below.
    const std::string easier = shuffledLines(
        {{"c", 2, 10}, {"s", 2, 10}, {"n1-", 6, 10}, {"a1-", 2, 6}, {"n2-", 1, 5}, {"t", 1, 7}, {"a2-", 1, 3}});
    const std::string harder = shuffledLines({{"c", 11, 16},
                                              {"s", 11, 19},
                                              {"n1-", 11, 13},
                                              {"a1-", 7, 12},
                                              {"n2-", 6, 14},
                                              {"t", 8, 17},
                                              {"a2-", 4, 15},
                                              {"m", 1, 12},
                                              {"nlb", 1, 10}});
    logDebug("{}{}", easier, harder);
}

} // namespace bristlow
