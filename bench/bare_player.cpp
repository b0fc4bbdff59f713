// The yardstick for music while the game rests: a program that only plays the game's music, looped, on the sound
// device as the game opens it and at the game's volume, and then waits.
#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cstdio>

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int CHANNELS = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int LOOP_FOR_EVER = -1;
/// The game plays its music behind its effects, at this share of full volume; scaling the samples to it is part of
/// what the music costs.
constexpr float GAME_MUSIC_VOLUME = 0.45f;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bare-player MUSIC\n");
        return 2;
    }
    // So that it ends as any other program when told to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Mix_Music* music = nullptr;
    if (SDL_Init(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, CHANNELS, BUFFER_SAMPLES) != 0 ||
        !(music = Mix_LoadMUS(argv[1])) || Mix_PlayMusic(music, LOOP_FOR_EVER) != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    Mix_VolumeMusic(static_cast<int>(GAME_MUSIC_VOLUME * MIX_MAX_VOLUME));
    std::puts("The music is playing");
    std::fflush(stdout);
    // Not SDL's event loop: without a window, it wakes every millisecond.
    for (;;)
        pause();
}
