// Stand-ins for the machine, which tests can look into and set.
#pragma once

#include "engine/ports/audio.h"
#include "engine/ports/device.h"
#include "engine/ports/save_file.h"

#include <vector>

namespace bristlow {

class MemorySaveFile : public SaveFile {
public:
    SavedEntries entries;
    /// As a power cut would leave them: as of the last durable commit.
    SavedEntries lastingEntries;
    std::vector<Change> lastCommit;
    Durability lastDurability = Durability::ORDINARY;
    int commits = 0;
    bool full = false;

    Contents load() override { return {entries}; }
    void commit(const std::vector<Change>& changes, Durability durability = Durability::ORDINARY) override;
};

class RecordingAudio : public Audio {
public:
    struct Playing {
        std::string clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        bool stopped = false;
    };
    /// Oldest first; a voice is its index. Only loops count as still playing.
    std::vector<Playing> played;

    int timesPlayed(std::string_view clip) const;

    Voice play(std::string_view clip, float volume, bool loop) override;
    void setVolume(Voice voice, float volume) override { played.at(voice).volume = volume; }
    void setPaused(Voice voice, bool paused) override { played.at(voice).paused = paused; }
    void stop(Voice voice) override { played.at(voice).stopped = true; }
    bool isAlive(Voice voice) const override { return played.at(voice).loop && !played.at(voice).stopped; }
};

class SimulatedDevice : public Device {
public:
    /// Moves on with every simulated frame.
    DateTime now = DateTime::of(2026, 3, 4, std::chrono::hours(12));
    TimeSpan offset{};
    std::string id = "simulated-device";
    std::string language = "en";
    std::string version = "1.0.0";
    int megabytes = 8192;
    std::vector<std::string> openedLinks;

    DateTime utcNow() const override { return now; }
    TimeSpan utcOffset() const override { return offset; }
    std::string uniqueId() const override { return id; }
    std::string languageCode() const override { return language; }
    int memoryMegabytes() const override { return megabytes; }
    std::string applicationVersion() const override { return version; }
    bool openLink(const std::string& url) override;
};

} // namespace bristlow
