/*
 * Keeps saves, sounds and opened links in memory, where a test can read them back.
 */
#include "workbench/simulated_ports.h"

#include <algorithm>
#include <stdexcept>

namespace bristlow {

void MemorySaveFile::commit(const std::vector<Change>& changes, Durability durability)
{
    // Thrown before anything is touched, so a failed commit leaves the entries, lastCommit and the
    // count as they were.
    if (full)
        throw std::runtime_error("the disk is full");
    for (const Change& change : changes) {
        if (change.value)
            entries.insert_or_assign(change.key, *change.value);
        else
            entries.erase(change.key);
    }
    lastCommit = changes;
    lastDurability = durability;
    // Copies the whole table, so a durable commit also makes the ordinary ones before it last.
    if (durability == Durability::DURABLE)
        lastingEntries = entries;
    ++commits;
}

int RecordingAudio::timesPlayed(std::string_view clip) const
{
    return static_cast<int>(std::ranges::count(played, clip, &Playing::clip));
}

Audio::Voice RecordingAudio::play(std::string_view clip, float volume, bool loop)
{
    played.push_back({std::string(clip), volume, loop});
    // The index of the entry just added, so entries must not be removed while voices are in use.
    return played.size() - 1;
}

bool SimulatedDevice::openLink(const std::string& url)
{
    openedLinks.push_back(url);
    return true;
}

} // namespace bristlow
