/*
 * Runs the game's foundation in a simulation and checks that settings survive a restart, take
 * effect on the display and the sound, and fall back to defaults on unusable values. A restart
 * means a new simulation on the same data folder or a call to restart. The sound tests read the
 * list of everything the test audio has played. One test repeats a seeded random draw to predict
 * the first rule code that is logged.
 */
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ports/display.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/foundation.h"
#include "foundation/settings/settings.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using SettingsTest = GameTest;
using Sound = GameTest;

// Conserving the battery shows in both values: 60 frames with smooth edges become 30 without.
std::pair<int, bool> frameRateAndAntiAliasing()
{
    return {ports().display->targetFrameRate(), ports().display->isAntiAliased()};
}

TEST(SettingsOnDisk, SurviveARestart)
{
    // Declared outside the inner block so that it outlives the first simulation, which has to end
    // before the second one opens the same folder.
    const TemporaryFolder folder;
    {
        Simulation simulation({.dataFolder = folder.path()});
        instantiate(buildFoundation, sceneRoot());
        simulation.step();
        EXPECT_EQ(Settings::currentDifficultyLevel(), DifficultyLevel::DEFAULT);
        EXPECT_TRUE(Settings::allowBackgroundMusic() && Settings::allowSoundEffects());
        EXPECT_FALSE(Settings::isColorBlindMode());
        EXPECT_EQ(frameRateAndAntiAliasing(), std::pair(60, true));

        // Set along with the others but not kept: the next run starts in story mode again.
        Settings::currentGameMode = GAME_MODE::BURST_MODE;
        Settings::setCurrentDifficultyLevel(DifficultyLevel::HARD);
        Settings::setAllowBackgroundMusic(false);
        Settings::setAllowSoundEffects(false);
        Settings::setIsColorBlindMode(true);
        Settings::setDoConserveBattery(true);
        // Read without a step in between, so the display must have been told at once.
        EXPECT_EQ(frameRateAndAntiAliasing(), std::pair(30, false));
        simulation.step();
    }
    Simulation simulation({.dataFolder = folder.path()});
    instantiate(buildFoundation, sceneRoot());
    simulation.step();
    EXPECT_EQ(Settings::currentGameMode, GAME_MODE::STORY_MODE);
    EXPECT_EQ(Settings::currentDifficultyLevel(), DifficultyLevel::HARD);
    EXPECT_FALSE(Settings::allowBackgroundMusic() || Settings::allowSoundEffects());
    EXPECT_TRUE(Settings::isColorBlindMode());
    EXPECT_EQ(frameRateAndAntiAliasing(), std::pair(30, false));
}

TEST_F(SettingsTest, LoadsOnlyARealDifficulty)
{
    using enum DifficultyLevel;
    // A saved level may be a name or a number, and 40 stands for HARD. Names must match in case,
    // and a number that belongs to no level, such as 41, is refused too.
    for (const auto& [saved, level] :
         {std::pair{"KID_EASY", KID_EASY}, {"40", HARD}, {"hard", DEFAULT}, {"", DEFAULT}, {"41", DEFAULT}}) {
        preferences().setString(Settings::DIFFICULTY_LEVEL_SETTING_KEY, saved);
        step();
        // The saved text is put in behind the back of the settings, so they must load anew to see
        // it.
        restart();
        EXPECT_EQ(Settings::currentDifficultyLevel(), level) << saved;
    }
}

TEST_F(SettingsTest, NamesEveryModeAndDifficulty)
{
    std::string names;
    for (const auto mode : EnumHelper::getAllEnumValues<GAME_MODE>())
        names +=
            GameModeUtil::getStatisticsKeyPrefixForGameMode(mode) + Settings::getGameModeNameTextString(mode) + " ";
    for (const auto level : EnumHelper::getAllEnumValues<DifficultyLevel>())
        names += Settings::getDifficultyLevelNameForUseinGUITextString(level) + " ";
    // Also holds the order in which the values are listed. Story mode adds no prefix to its
    // statistics keys, while the other two modes put their own names in front.
    EXPECT_EQ(names, "Story BURST_MODE_Burst INFINITY_MODE_Infinity Kids Medium Hard Easy ");
}

TEST_F(SettingsTest, LogsTheEasierRuleCodesBeforeTheHarderEachDrawnFromThoseLeft)
{
    std::vector<std::string> easier;
    // Both ends of each range count, which makes 9 + 9 + 5 + 5 + 5 + 7 + 3 = 43 codes. Their order
    // matters as well, since the draw below picks by index and must meet the same list as the code
    // under test.
    for (const auto& [prefix, first, last] : {std::tuple{"c", 2, 10},
                                              {"s", 2, 10},
                                              {"n1-", 6, 10},
                                              {"a1-", 2, 6},
                                              {"n2-", 1, 5},
                                              {"t", 1, 7},
                                              {"a2-", 1, 3}})
        for (int number = first; number <= last; ++number)
            easier.push_back(prefix + std::to_string(number));
    Random::seed(4);
    const std::string firstDrawn = easier.at(Random::range(0, static_cast<int>(easier.size())));

    std::string log;
    logged().connect(*this, [&](LogLevel, const std::string& line) { log += line; });
    // Seeding again with the same number makes the first draw in logOperatorOrder repeat the one
    // above.
    Random::seed(4);
    Settings::logOperatorOrder();
    std::vector<std::string> codes;
    // Cuts the log at its line breaks; text after the last one would not count as a code.
    for (std::size_t start = 0, end = 0; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
        codes.push_back(log.substr(start, end - start));

    // 43 easier and 77 harder codes make 120. The first 43 may come in any order but must be
    // exactly the easier ones, and the set shows that no code is drawn twice.
    ASSERT_EQ(codes.size(), easier.size() + 77);
    EXPECT_EQ(codes.front(), firstDrawn);
    EXPECT_TRUE(std::is_permutation(codes.begin(), codes.begin() + std::ssize(easier), easier.begin(), easier.end()));
    EXPECT_EQ(std::set(codes.begin(), codes.end()).size(), codes.size());
}

TEST_F(Sound, MusicFollowsItsSettingAndNeverStartsOver)
{
    Settings::setAllowBackgroundMusic(false);
    AudioManager::playBackgroundMusic();
    EXPECT_TRUE(audio().played.empty());

    Settings::setAllowBackgroundMusic(true);
    AudioManager::playBackgroundMusic();
    ASSERT_EQ(audio().played.size(), 1);
    EXPECT_TRUE(audio().played[0].loop);

    // Switching off pauses the running music, and switching on resumes that same playback. The
    // list still has one entry, so nothing was started anew.
    Settings::setAllowBackgroundMusic(false);
    EXPECT_TRUE(audio().played[0].paused);
    Settings::setAllowBackgroundMusic(true);
    EXPECT_FALSE(audio().played[0].paused);
    EXPECT_EQ(audio().played.size(), 1);
}

// Calls 18 effects, a number the test below relies on. The last five play through the given
// source, the others need none.
void playEveryEffect(const AudioManager::Source& source)
{
    AudioManager::playButtonTap();
    AudioManager::playPopSound();
    AudioManager::playSwipeSound();
    AudioManager::playCorrectSwipeSound();
    AudioManager::playIncorrectSwipeSound();
    AudioManager::playGameOverErrorBuzzerSound();
    AudioManager::playGameOverScreenSwishSound();
    AudioManager::playSoftClickSound();
    AudioManager::playBonusClaimedPositiveSound(1);
    AudioManager::playErrorSound();
    AudioManager::playDiamondDingSound();
    AudioManager::playHappySuccessSound();
    AudioManager::playHappySuccessShortSound();
    AudioManager::playNewRuleDisplayedAlertSound(source, 1);
    AudioManager::playPowerUpAidUsedSound(source, 1);
    AudioManager::playBonusUnclaimedTrashBinDropSound(source, 1);
    AudioManager::playFireworkBurstSound(source);
    AudioManager::playClockTickingSound(source, 0.2f);
}

TEST_F(Sound, EveryEffectHasItsOwnClipAndObeysTheSetting)
{
    auto& source = sceneRoot().add<AudioSource>();
    Settings::setAllowSoundEffects(false);
    playEveryEffect(source);
    EXPECT_TRUE(audio().played.empty());

    Settings::setAllowSoundEffects(true);
    playEveryEffect(source);
    ASSERT_EQ(audio().played.size(), 18);
    for (const auto& effect : audio().played) {
        // Eighteen sounds, each with a clip played once, means that no two effects share a clip.
        EXPECT_EQ(audio().timesPlayed(effect.clip), 1) << effect.clip;
        EXPECT_TRUE(readAsset("sounds/" + effect.clip + ".ogg")) << effect.clip;
        // The ticking clock is the only effect that loops.
        EXPECT_EQ(effect.loop, effect.clip == AudioManager::clockTickClip) << effect.clip;
    }

    playEveryEffect(nullptr);
    // Without a source the burst is not played, so its count stays at the one from the round
    // before.
    EXPECT_EQ(audio().timesPlayed(AudioManager::fireworkBurstClip), 1);
}

} // namespace
} // namespace bristlow
