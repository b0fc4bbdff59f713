/*
 * Serves reads and writes from `entries_` and notes the touched keys in `changed_`. `commit` moves
 * those keys to `committing_` and sends their values to the thread; `takeCommitOutcome` later
 * drops the keys, or puts them back after a failure. An outcome has to be taken before the next
 * commit can start. While the file is unread nothing is committed, and the changes pile up in
 * memory.
 */
#include "engine/storage/preferences.h"

#include "engine/core/log.h"

#include <utility>

namespace bristlow {
namespace {

constexpr float RETRY_SECONDS = 2;

template <class T>
const T* typedEntry(const SavedEntries& entries, const std::string& key)
{
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

// The committing thread has not touched the file yet: it is loaded here, and again only while the thread is idle.
Preferences::Preferences(SaveFile& file) : file_(file), commits_(file)
{
    take(file.load());
}

void Preferences::take(SaveFile::Contents contents)
{
    entries_ = std::move(contents.entries);
    // The entries now match what was loaded, so there is nothing to write.
    changed_.clear();
    unread_ = contents.unreadable.has_value();
    if (unread_) {
        logWarning("The saved progress is not loaded: {}", *contents.unreadable);
        notices_.push_back({Notice::Kind::CANNOT_READ, *contents.unreadable});
    }
    if (contents.damagedFileMovedTo)
        notices_.push_back({entries_.empty() ? Notice::Kind::DAMAGED_FILE_MOVED : Notice::Kind::DAMAGED_FILE_REPAIRED,
                            *contents.damagedFileMovedTo});
}

bool Preferences::readAgain()
{
    if (!unread_)
        return false;
    // The file may be loaded on this thread only while the committing thread is idle.
    commits_.waitUntilDone();
    takeCommitOutcome();
    SaveFile::Contents contents = file_.load();
    if (contents.unreadable)
        return false;
    // `unread_` stays set on this path, which is what keeps the rest of this session from being
    // written over the progress found.
    if (!contents.entries.empty() && !contents.damagedFileMovedTo) {
        logInfo("The saved progress can be read now");
        return true;
    }
    // Nothing was saved there after all, or it was damaged and has been kept aside: this session's play goes over what
    // could be read of it.
    SavedEntries played = std::exchange(entries_, {});
    // Also clears `unread_`, without which the save asked for below would write nothing.
    take(std::move(contents));
    // Through `set`, only what differs from the recovered entries is marked. If the file gave back
    // coins 5 and the session holds coins 5 and level 2, just level is written.
    for (auto& [key, value] : played)
        set(key, std::move(value));
    save();
    return false;
}

void Preferences::markAllChanged()
{
    for (const auto& [key, value] : entries_)
        changed_.insert(key);
}

int Preferences::getInt(const std::string& key, int fallback) const
{
    const auto* value = typedEntry<int>(entries_, key);
    return value ? *value : fallback;
}

float Preferences::getFloat(const std::string& key, float fallback) const
{
    const auto* value = typedEntry<float>(entries_, key);
    return value ? *value : fallback;
}

std::string Preferences::getString(const std::string& key, std::string_view fallback) const
{
    const auto* value = typedEntry<std::string>(entries_, key);
    return value ? *value : std::string(fallback);
}

void Preferences::remove(const std::string& key)
{
    if (entries_.erase(key))
        changed_.insert(key);
}

void Preferences::clear()
{
    // The keys must be noted before the entries go, since `commit` learns of removals from
    // `changed_` alone.
    markAllChanged();
    entries_.clear();
}

void Preferences::endFrame(float seconds)
{
    retryIn_ -= seconds;
    // Comes before the test below: it ends the busy state, and a failure found here puts its keys
    // back and restarts the delay. With frames of 0.5 seconds, the retry comes four frame ends
    // later, or sooner if `save` is called.
    takeCommitOutcome();
    if (!changed_.empty() && (retryIn_ <= 0 || saveAsked_) && !commits_.isBusy())
        commit();
    deliverNotices();
}

void Preferences::saveBeforeQuitting()
{
    // `start` throws while a commit is in flight, so that one is finished and its outcome taken
    // first. If it failed, its keys are back in `changed_` and go with the final commit.
    commits_.waitUntilDone();
    takeCommitOutcome();
    save();
    if (!changed_.empty()) {
        commit();
        commits_.waitUntilDone();
        takeCommitOutcome();
    }
    deliverNotices();
}

void Preferences::onNotice(const Trackable& owner, std::function<void(const Notice&)> listener)
{
    noticeListener_ = whileAlive(owner, std::move(listener));
}

void Preferences::set(const std::string& key, SavedValue value)
{
    const auto [entry, isNew] = entries_.try_emplace(key);
    // A new key counts as changed even when its value equals the default that `try_emplace` just
    // made.
    if (!isNew && entry->second == value)
        return;
    entry->second = std::move(value);
    changed_.insert(key);
}

void Preferences::commit()
{
    // Leaves `changed_` and the flags untouched, so nothing is lost if the file becomes usable
    // later.
    if (unread_)
        return;
    // By value: the frames go on changing the entries while the thread writes.
    std::vector<SaveFile::Change> changes;
    changes.reserve(changed_.size());
    for (const std::string& key : changed_) {
        const auto entry = entries_.find(key);
        // A key without an entry was removed, and is sent without a value.
        changes.push_back({key, entry == entries_.end() ? std::nullopt : std::optional(entry->second)});
    }
    committing_ = std::exchange(changed_, {});
    committingDurable_ = std::exchange(durable_, false);
    saveAsked_ = false;
    commits_.start(std::move(changes),
                   committingDurable_ ? SaveFile::Durability::DURABLE : SaveFile::Durability::ORDINARY);
}

void Preferences::takeCommitOutcome()
{
    const auto outcome = commits_.takeOutcome();
    if (!outcome)
        return;
    // Emptied on success too, or `hasUnsavedChanges` would stay true.
    std::unordered_set<std::string> committed = std::exchange(committing_, {});
    if (!outcome->error)
        return;
    // None of it was written: what changed since is newer and still in memory, so the keys alone go back.
    changed_.merge(committed);
    // The retry must last through a power cut if the failed commit was meant to.
    durable_ = durable_ || committingDurable_;
    retryIn_ = RETRY_SECONDS;
    // Only the first failure is logged and gives a notice; later ones just restart the delay.
    if (!std::exchange(failureReported_, true)) {
        logWarning("Progress is not being saved: {}", *outcome->error);
        notices_.push_back({outcome->diskFull ? Notice::Kind::DISK_FULL : Notice::Kind::CANNOT_WRITE, *outcome->error});
    }
}

void Preferences::deliverNotices()
{
    // The list is emptied before the calls, so a notice raised by the listener waits for the next
    // delivery.
    if (noticeListener_)
        for (const Notice& notice : std::exchange(notices_, {}))
            runGuarded([&] { noticeListener_(notice); });
}

} // namespace bristlow
