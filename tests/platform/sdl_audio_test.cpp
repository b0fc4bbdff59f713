/*
 * Plays sounds through makeSdlAudio on SDL's dummy and disk drivers and checks the result from
 * outside: the mixer's channels and music, the status of the device, and the bytes the disk driver
 * wrote. A test calls openOn first, as the driver is chosen by an environment variable that must
 * be set before the device opens; the fixture puts that variable back afterwards. Sound runs on in
 * real time beside the test, so what ends by itself is polled for with waitUntil, while what a
 * call must have done before it returns is checked at once.
 */
#include "engine/core/assets.h"
#include "platform/sdl_audio.h"
#include "support/fixtures.h"

#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace bristlow {
namespace {

// Bounds a wait that fails; one that succeeds returns soon after its condition holds.
constexpr auto PATIENCE = std::chrono::seconds(20);
// The mixer counts volume in whole steps up to 128, so a voice at 0.5 reads back as 64 and one at
// 0.25 as 32.
constexpr int HALF_VOLUME = MIX_MAX_VOLUME / 2;
constexpr int QUARTER_VOLUME = MIX_MAX_VOLUME / 4;

/// The mixer on a device that plays into nothing, at the pace of a real one.
struct SdlAudioTest : SceneTest {
    // Empty if the variable was not set at all, which the destructor must tell apart from one set
    // to an empty text.
    std::optional<std::string> usualDriver;

    SdlAudioTest()
    {
        // Copied, since the pointer from getenv may not outlast the setenv in openOn.
        if (const char* driver = std::getenv("SDL_AUDIODRIVER"))
            usualDriver = driver;
    }
    ~SdlAudioTest() override
    {
        // The environment belongs to the whole process: left as it is, the driver of this test
        // would also be used by those that run after it.
        usualDriver ? setenv("SDL_AUDIODRIVER", usualDriver->c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
    }

    // `restLook` governs how soon a silent device is closed. The default is long enough for a test
    // to see the device paused before it is closed; tests of the closing pass a short one.
    static std::shared_ptr<Audio> openOn(const char* driver,
                                         std::chrono::milliseconds restLook = std::chrono::seconds(5))
    {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return makeSdlAudio(restLook);
    }

    /// The volumes of the effect channels that are sounding, paused or not.
    static std::vector<int> channelVolumes()
    {
        std::vector<int> volumes;
        // An argument of -1 only asks, here for the number of channels and below for the volume.
        // The result is in channel order, and music has no channel, so it does not appear.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
            if (Mix_Playing(channel))
                volumes.push_back(Mix_Volume(channel, -1));
        return volumes;
    }

    /// The game opens one device.
    static SDL_AudioStatus deviceStatus()
    {
        // An id with no open device reads as stopped and is passed over, so a stopped result means
        // that the device is closed, not merely resting.
        for (SDL_AudioDeviceID device = 1; device < 16; ++device)
            if (const SDL_AudioStatus status = SDL_GetAudioDeviceStatus(device); status != SDL_AUDIO_STOPPED)
                return status;
        return SDL_AUDIO_STOPPED;
    }

    static bool waitUntil(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
        // The condition is tried before the clock is looked at, so one that already holds costs no
        // sleep.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
};

TEST_F(SdlAudioTest, EffectsOverlapAndALoopKeepsGoingWithItsVolumeChangedLive)
{
    const auto audio = openOn("dummy");
    const Audio::Voice first = audio->play("swipe", 1, false);
    const Audio::Voice second = audio->play("swipe", 1, false);
    const Audio::Voice loop = audio->play("swipe", 0.5, true);
    EXPECT_TRUE(audio->isAlive(first));
    EXPECT_TRUE(audio->isAlive(second));
    EXPECT_THAT(channelVolumes(), testing::ElementsAre(MIX_MAX_VOLUME, MIX_MAX_VOLUME, HALF_VOLUME));

    ASSERT_TRUE(waitUntil([&] { return !audio->isAlive(first) && !audio->isAlive(second); }));
    EXPECT_TRUE(audio->isAlive(loop)) << "the loop went round";
    audio->setVolume(loop, 0.25);
    EXPECT_THAT(channelVolumes(), testing::ElementsAre(QUARTER_VOLUME));

    audio->setPaused(loop, true);
    EXPECT_TRUE(audio->isAlive(loop));
    // With -1 this counts the paused channels, and the loop is the only voice left.
    EXPECT_EQ(Mix_Paused(-1), 1);
    audio->stop(loop);
    EXPECT_FALSE(audio->isAlive(loop));
    // A caller may still hold a voice that has ended: these calls must simply return.
    audio->setVolume(loop, 1);
    audio->setPaused(loop, false);
}

TEST_F(SdlAudioTest, MusicStreamsInALoopAndAPauseOfItsOwnOutlastsTheGamesPause)
{
    const auto audio = openOn("dummy");
    const Audio::Voice music = audio->play("music", 1, true);
    ASSERT_TRUE(audio->isAlive(music));
    EXPECT_THAT(channelVolumes(), testing::IsEmpty()) << "streamed, not decoded whole";

    audio->setSuspended(true);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio->setSuspended(false);
    EXPECT_EQ(Mix_PausedMusic(), 0);

    // Two reasons to be silent now overlap, and the end of one must not lift the other. With a
    // single flag for both, the second setSuspended would start the music again.
    audio->setPaused(music, true);
    audio->setSuspended(true);
    audio->setSuspended(false);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_TRUE(audio->isAlive(music));
    audio->setPaused(music, false);
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

// Paused with the music off, the game must cost nothing: the device stops asking for samples while nothing sounds,
// and an effect that comes later still plays to its end.
TEST_F(SdlAudioTest, TheDeviceRestsWhileNothingSoundsAndWakesForAnEffect)
{
    const auto audio = openOn("dummy");
    EXPECT_EQ(deviceStatus(), SDL_AUDIO_PAUSED);
    // The second round wakes a device that has rested after a sound, not one freshly opened.
    for (int round = 0; round < 2; ++round) {
        const Audio::Voice effect = audio->play("swipe", 1, false);
        EXPECT_EQ(deviceStatus(), SDL_AUDIO_PLAYING);
        ASSERT_TRUE(waitUntil([&] { return !audio->isAlive(effect); })) << "played to its end";
        // Waited for, as the device may go to rest a little after the effect has ended.
        EXPECT_TRUE(waitUntil([] { return deviceStatus() == SDL_AUDIO_PAUSED; }));
    }

    const Audio::Voice music = audio->play("music", 1, true);
    audio->setSuspended(true);
    EXPECT_EQ(deviceStatus(), SDL_AUDIO_PAUSED) << "the music held while the game is away";
    audio->setSuspended(false);
    EXPECT_EQ(deviceStatus(), SDL_AUDIO_PLAYING);
    audio->setPaused(music, true);
    EXPECT_EQ(deviceStatus(), SDL_AUDIO_PAUSED);
    audio->setPaused(music, false);
    // Leaves time for a device that wrongly took the music for silence to go to rest.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(deviceStatus(), SDL_AUDIO_PLAYING) << "music keeps it going";

    const auto resting = [] { return deviceStatus() == SDL_AUDIO_PAUSED; };
    audio->stop(music);
    EXPECT_TRUE(waitUntil(resting)) << "the music stopped";
    const Audio::Voice loop = audio->play("swipe", 1, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(deviceStatus(), SDL_AUDIO_PLAYING) << "a loop keeps it going";
    audio->stop(loop);
    EXPECT_TRUE(waitUntil(resting)) << "the loop stopped";
}

// Closed after a silence, the device opens again for the next effect; paused music keeps it open, to come back where
// it was.
TEST_F(SdlAudioTest, TheDeviceClosesAfterASilenceButNotUnderPausedMusic)
{
    constexpr auto LOOK = std::chrono::milliseconds(300);
    const auto audio = openOn("dummy", LOOK);
    const Audio::Voice music = audio->play("music", 1, true);
    audio->setPaused(music, true);
    // 1200 ms, four times the look after which a silent device would be closed.
    std::this_thread::sleep_for(LOOK * 4);
    EXPECT_EQ(deviceStatus(), SDL_AUDIO_PAUSED);
    audio->setPaused(music, false);
    EXPECT_TRUE(audio->isAlive(music));
    EXPECT_EQ(Mix_PausedMusic(), 0);

    audio->stop(music);
    ASSERT_TRUE(waitUntil([] { return deviceStatus() == SDL_AUDIO_STOPPED; }));
    // The effect that ends comes first, as it leaves the device closed again for the loop to open.
    for (const bool loop : {false, true}) {
        const Audio::Voice effect = audio->play("swipe", 1, loop);
        EXPECT_EQ(deviceStatus(), SDL_AUDIO_PLAYING);
        if (loop) {
            std::this_thread::sleep_for(LOOK * 4);
            EXPECT_TRUE(audio->isAlive(effect)) << "a loop keeps the device open";
        } else {
            EXPECT_TRUE(waitUntil([&] { return !audio->isAlive(effect); })) << "played to its end";
            ASSERT_TRUE(waitUntil([] { return deviceStatus() == SDL_AUDIO_STOPPED; }));
        }
    }
    EXPECT_TRUE(audio->isAlive(audio->play("music", 1, true))) << "the stream read again";
}

/// What the device gave out, as the mixer's own bytes.
std::vector<char> bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be read gives no bytes, which heardWhole reports as a failure.
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The clip as the mixer decodes it for the open device.
std::vector<char> decoded(std::string_view name)
{
    // Needs the device open: the mixer converts the clip to that device's format, which is what
    // lets its bytes be compared with the output one for one.
    Mix_Chunk* chunk = Mix_LoadWAV(assetPath(fmt::format("sounds/{}.ogg", name)).c_str());
    std::vector<char> bytes(chunk->abuf, chunk->abuf + chunk->alen);
    Mix_FreeChunk(chunk);
    return bytes;
}

/// Silence, the clip whole at its full volume, and silence again: nothing cut, nothing added.
testing::AssertionResult heardWhole(const std::vector<char>& heard, const std::vector<char>& clip)
{
    const auto sounding = [](char byte) { return byte != 0; };
    const auto heardFrom = std::ranges::find_if(heard, sounding) - heard.begin();
    // The clip may itself begin with silence, so its start lies before the first sound heard. If
    // sound is heard from byte 1000 and the clip sounds from its byte 40, the clip began at 960; a
    // negative start means that some of its opening silence is missing.
    const auto start = heardFrom - (std::ranges::find_if(clip, sounding) - clip.begin());
    if (heardFrom == std::ssize(heard) || start < 0 || start + std::ssize(clip) > std::ssize(heard))
        return testing::AssertionFailure() << "the clip's " << clip.size() << " bytes are not in " << heard.size();
    // The check above keeps this comparison within `heard`.
    if (!std::equal(clip.begin(), clip.end(), heard.begin() + start))
        return testing::AssertionFailure() << "the clip came out changed";
    if (std::any_of(heard.begin() + start + std::ssize(clip), heard.end(), sounding))
        return testing::AssertionFailure() << "something sounded after the clip";
    return testing::AssertionSuccess();
}

// Out of a device resting through a silence, and out of one closed after it, an effect comes whole: its first samples
// are not lost to the device waking, nor its last to it going back to rest.
TEST_F(SdlAudioTest, AnEffectAfterASilenceIsHeardWhole)
{
    constexpr auto LOOK = std::chrono::milliseconds(300);
    // Declared before the audio, so it is destroyed after it and outlasts the device's use of the
    // file.
    const TemporaryFolder folder;
    const auto heard = folder.path() / "heard.raw";
    // Set before openOn, since the disk driver reads the name as it opens the device. Opening it
    // again starts the file afresh, so the second round finds only its own effect there.
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    const auto audio = openOn("disk", LOOK);
    const std::vector<char> clip = decoded("swipe");

    // In this order the device passes through both states by itself: it rests once opened, and
    // closes if left silent after the first effect.
    for (const auto& [resting, how] : {std::pair{SDL_AUDIO_PAUSED, "paused"}, {SDL_AUDIO_STOPPED, "closed"}}) {
        ASSERT_TRUE(waitUntil([status = resting] { return deviceStatus() == status; }));
        // 100 ms of silence, less than a look, before the effect has to wake the device.
        std::this_thread::sleep_for(LOOK / 3);
        const Audio::Voice effect = audio->play("swipe", 1, false);
        ASSERT_TRUE(waitUntil([&] { return !audio->isAlive(effect) && deviceStatus() != SDL_AUDIO_PLAYING; }));
        // Lets the output run on, so that a sound following the clip would be in the file.
        std::this_thread::sleep_for(LOOK / 3);
        EXPECT_TRUE(heardWhole(bytesOf(heard), clip)) << "after the device was " << how;
    }
    unsetenv("SDL_DISKAUDIOFILE");
}

TEST_F(SdlAudioTest, AMissingClipIsLoggedOnceAndWithoutADeviceAllIsSilent)
{
    {
        // The scope ends this audio before another is opened on a different driver.
        const auto audio = openOn("dummy");
        EXPECT_FALSE(audio->isAlive(audio->play("nowhere", 1, false)));
        EXPECT_FALSE(audio->isAlive(audio->play("nowhere", 1, true)));
        EXPECT_EQ(takeErrors().size(), 1);
    }
    // Opening fails here, yet an object must still come back that takes every call below without
    // logging an error.
    const auto silent = openOn("no such driver");
    const Audio::Voice voice = silent->play("swipe", 1, true);
    EXPECT_FALSE(silent->isAlive(voice));
    silent->setVolume(voice, 0);
    silent->setSuspended(true);
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace bristlow
