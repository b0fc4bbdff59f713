#include "platform/sdl_audio.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "platform/c_handle.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace bristlow {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int EFFECT_CHANNELS = 24;
/// The mixer's one stream, which decodes as it plays, is treated as one more channel.
constexpr int STREAM = EFFECT_CHANNELS;
/// Longer clips are streamed: decoding the music whole would cost a stall and megabytes.
constexpr std::uintmax_t LARGEST_DECODED_FILE = 64 * 1024;
/// SDL numbers its open devices from 1, and the game opens one.
constexpr SDL_AudioDeviceID MOST_DEVICES = 16;

int mixerVolume(float volume)
{
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

/// The device that the mixer has just opened: the mixer keeps its number to itself.
SDL_AudioDeviceID deviceOpenedSince(const std::vector<SDL_AudioDeviceID>& before)
{
    for (SDL_AudioDeviceID device = 1; device <= MOST_DEVICES; ++device)
        if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED && std::ranges::find(before, device) == before.end())
            return device;
    return 0;
}

std::vector<SDL_AudioDeviceID> openDevices()
{
    std::vector<SDL_AudioDeviceID> open;
    for (SDL_AudioDeviceID device = 1; device <= MOST_DEVICES; ++device)
        if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED)
            open.push_back(device);
    return open;
}

/// Without a sound card, ALSA would fill the terminal with its search for one.
void hushAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Silence {
        static void ignore(const char*, int, const char*, int, const char*, ...) {}
    };
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        setHandler(Silence::ignore);
}

class SdlAudio : public Audio {
public:
    explicit SdlAudio(std::chrono::milliseconds restLook) : restLook_(restLook)
    {
        hushAlsa();
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && openDevice();
        if (open_)
            rester_ = std::thread([this] { restWhileSilent(); });
        else
            logInfo("Playing without sound: {}", SDL_GetError());
    }

    ~SdlAudio() override
    {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        looked_.notify_all();
        if (rester_.joinable())
            rester_.join();
        clips_.clear();
        if (isLive())
            closeDevice();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice play(std::string_view name, float volume, bool loop) override
    {
        const std::scoped_lock lock(mutex_);
        const Voice voice = ++lastVoice_;
        if (open_ && resting_ && !(resting_ = !openDevice()))
            logInfo("The sound device is open again");
        const int channel = isLive() ? start(clipNamed(name), volume, loop ? -1 : 0) : -1;
        if (channel >= 0) {
            channels_[channel] = {voice};
            if (loop)
                applyPause(channel);
            wake(isAudible());
        }
        return voice;
    }

    void setVolume(Voice voice, float volume) override
    {
        const std::scoped_lock lock(mutex_);
        if (const auto channel = channelOf(voice))
            *channel == STREAM ? Mix_VolumeMusic(mixerVolume(volume)) : Mix_Volume(*channel, mixerVolume(volume));
    }

    void setPaused(Voice voice, bool paused) override
    {
        const std::scoped_lock lock(mutex_);
        if (const auto channel = channelOf(voice)) {
            channels_[*channel].paused = paused;
            applyPause(*channel);
            wake(isAudible());
        }
    }

    void stop(Voice voice) override
    {
        const std::scoped_lock lock(mutex_);
        if (const auto channel = channelOf(voice))
            *channel == STREAM ? Mix_HaltMusic() : Mix_HaltChannel(*channel);
    }

    bool isAlive(Voice voice) const override
    {
        const std::scoped_lock lock(mutex_);
        return channelOf(voice).has_value();
    }

    void setSuspended(bool suspended) override
    {
        const std::scoped_lock lock(mutex_);
        suspended_ = suspended;
        for (int channel = 0; isLive() && channel <= STREAM; ++channel)
            applyPause(channel);
        if (isLive())
            wake(isAudible());
    }

private:
    struct Clip {
        CHandle<Mix_Chunk, Mix_FreeChunk> decoded;
        CHandle<Mix_Music, Mix_FreeMusic> streamed;
    };
    struct Channel {
        Voice voice = 0;
        bool paused = false;
    };

    const Clip& clipNamed(std::string_view name)
    {
        const auto [entry, isNew] = clips_.try_emplace(std::string(name));
        Clip& clip = entry->second;
        if (!isNew)
            return clip;
        const auto file = assetPath(fmt::format("sounds/{}.ogg", name));
        std::error_code missing;
        if (std::filesystem::file_size(file, missing) > LARGEST_DECODED_FILE)
            clip.streamed.reset(Mix_LoadMUS(file.c_str()));
        else
            clip.decoded.reset(Mix_LoadWAV(file.c_str()));
        if (!clip.decoded && !clip.streamed)
            logError("Cannot read the sound {}: {}", name, SDL_GetError());
        return clip;
    }

    /// The channel, or -1.
    static int start(const Clip& clip, float volume, int repeats)
    {
        if (clip.streamed) {
            Mix_VolumeMusic(mixerVolume(volume));
            return Mix_PlayMusic(clip.streamed.get(), repeats) == 0 ? STREAM : -1;
        }
        const int channel = Mix_GroupAvailable(-1);
        if (!clip.decoded || channel < 0)
            return -1;
        Mix_Volume(channel, mixerVolume(volume));
        return Mix_PlayChannel(channel, clip.decoded.get(), repeats);
    }

    std::optional<int> channelOf(Voice voice) const
    {
        if (!isLive())
            return std::nullopt;
        const auto channel = static_cast<int>(std::ranges::find(channels_, voice, &Channel::voice) - channels_.begin());
        const bool alive = channel == STREAM ? Mix_PlayingMusic() : channel < STREAM && Mix_Playing(channel);
        return alive ? std::optional(channel) : std::nullopt;
    }

    void applyPause(int channel) const
    {
        if (channels_[channel].paused || suspended_)
            channel == STREAM ? Mix_PauseMusic() : Mix_Pause(channel);
        else
            channel == STREAM ? Mix_ResumeMusic() : Mix_Resume(channel);
    }

    bool isLive() const { return open_ && !resting_; }

    bool openDevice()
    {
        const auto before = openDevices();
        if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0)
            return false;
        // Clips are decoded for the device's format, which a device opened again may not share.
        Spec spec;
        Mix_QuerySpec(&spec.frequency, &spec.format, &spec.channels);
        if (spec != std::exchange(spec_, spec))
            clips_.clear();
        Mix_AllocateChannels(EFFECT_CHANNELS);
        device_ = deviceOpenedSince(before);
        heard_ = this;
        Mix_ChannelFinished(pauseAfterChannel);
        Mix_HookMusicFinished(pauseAfterMusic);
        wake(false);
        return true;
    }

    void closeDevice()
    {
        Mix_ChannelFinished(nullptr);
        Mix_HookMusicFinished(nullptr);
        Mix_CloseAudio();
        heard_ = nullptr;
        device_ = 0;
    }

    /// On a thread of its own, which looks once in a while: a look costs nothing next to a device's wake-ups.
    void restWhileSilent()
    {
        std::unique_lock lock(mutex_);
        bool silentBefore = false;
        while (!looked_.wait_for(lock, restLook_, [this] { return stopping_; })) {
            // Music that is only paused must come back where it was.
            const bool silent = isLive() && !isAudible() && !Mix_PlayingMusic();
            if (silent && silentBefore) {
                // A stream's decoder goes with the mixer's music, which closing ends; a decoded clip keeps.
                std::erase_if(clips_, [](const auto& clip) { return clip.second.streamed != nullptr; });
                closeDevice();
                resting_ = true;
            }
            silentBefore = silent;
        }
    }

    /// Besides a channel that is ending: the mixer tells of a halt before the channel stops playing.
    static bool isAudible(std::optional<int> ending = std::nullopt)
    {
        for (int channel = 0; channel < EFFECT_CHANNELS; ++channel)
            if (channel != ending && Mix_Playing(channel) && !Mix_Paused(channel))
                return true;
        return Mix_PlayingMusic() && !Mix_PausedMusic();
    }

    /// A device left running with nothing to play still asks for samples many times a second, and a game paused
    /// with its music off should cost nothing. The device stops once the last sound has been mixed, as the mixer
    /// tells of each sound's end: a look after every buffer is paid for all the while the music plays.
    static void SDLCALL pauseAfterChannel(int channel)
    {
        if (!isAudible(channel))
            heard_->wake(false);
    }

    static void SDLCALL pauseAfterMusic()
    {
        if (!isAudible())
            heard_->wake(false);
    }

    /// After the mixer has been given something to play: mixing it is what unpausing starts.
    void wake(bool audible) const
    {
        if (device_)
            SDL_PauseAudioDevice(device_, audible ? 0 : 1);
    }

    struct Spec {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;

        bool operator==(const Spec&) const = default;
    };

    /// The game calls in on its own thread, and the device is put to rest on the rester's.
    mutable std::mutex mutex_;
    std::chrono::milliseconds restLook_;
    std::condition_variable looked_;
    bool stopping_ = false;
    std::thread rester_;
    bool open_ = false;
    bool resting_ = false;
    Spec spec_;
    SDL_AudioDeviceID device_ = 0;
    /// The mixer's callbacks carry nothing of ours, and it mixes for one device: set while that device is open.
    static inline const SdlAudio* heard_ = nullptr;
    bool suspended_ = false;
    Voice lastVoice_ = 0;
    std::array<Channel, EFFECT_CHANNELS + 1> channels_;
    std::map<std::string, Clip> clips_;
};

} // namespace

std::shared_ptr<Audio> makeSdlAudio(std::chrono::milliseconds restLook)
{
    return std::make_shared<SdlAudio>(restLook);
}

} // namespace bristlow
