// Plays clips from assets/sounds/, named without ".ogg". Its own clip stops when the source is disabled;
// one-shots ring out.
#pragma once

#include "engine/ports/audio.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>

namespace bristlow {

class AudioSource : public Component {
public:
    /// What `play` plays.
    std::string clip;
    bool loop = false;

    float volume() const { return volume_; }
    /// From 0 to 1; heard at once.
    void setVolume(float volume);

    /// Goes on after a pause; otherwise starts the clip from its beginning.
    void play();
    void pause();
    void stop();
    bool isPlaying() const;

    /// Overlaps whatever else is playing.
    void playOneShot(std::string_view oneShotClip, float volume) const;

private:
    void onDisable() override { stop(); }

    std::optional<Audio::Voice> voice_;
    float volume_ = 1;
    bool paused_ = false;
};

} // namespace bristlow
