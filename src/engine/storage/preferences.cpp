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

Preferences::Preferences(SaveFile& file) : file_(file)
{
    take(file.load());
}

void Preferences::take(SaveFile::Contents contents)
{
    entries_ = std::move(contents.entries);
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
    SaveFile::Contents contents = file_.load();
    if (contents.unreadable)
        return false;
    if (!contents.entries.empty() && !contents.damagedFileMovedTo) {
        logInfo("The saved progress can be read now");
        return true;
    }
    // Nothing was saved there after all, or it was damaged and has been kept aside: this session's play goes over what
    // could be read of it.
    SavedEntries played = std::exchange(entries_, {});
    take(std::move(contents));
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
    markAllChanged();
    entries_.clear();
}

void Preferences::endFrame(float seconds)
{
    retryIn_ -= seconds;
    if (hasUnsavedChanges() && retryIn_ <= 0)
        commit();
    deliverNotices();
}

void Preferences::onNotice(const Trackable& owner, std::function<void(const Notice&)> listener)
{
    noticeListener_ = whileAlive(owner, std::move(listener));
}

void Preferences::set(const std::string& key, SavedValue value)
{
    const auto [entry, isNew] = entries_.try_emplace(key);
    if (!isNew && entry->second == value)
        return;
    entry->second = std::move(value);
    changed_.insert(key);
}

void Preferences::commit()
{
    if (unread_)
        return;
    std::vector<SaveFile::Change> changes;
    for (const std::string& key : changed_) {
        const auto entry = entries_.find(key);
        changes.push_back({key, entry == entries_.end() ? std::nullopt : std::optional(entry->second)});
    }
    try {
        file_.commit(changes, durable_ ? SaveFile::Durability::DURABLE : SaveFile::Durability::ORDINARY);
        changed_.clear();
        durable_ = false;
    } catch (const std::runtime_error& error) {
        retryIn_ = RETRY_SECONDS;
        if (!std::exchange(failureReported_, true)) {
            logWarning("Progress is not being saved: {}", error.what());
            const bool full = dynamic_cast<const SaveFile::DiskFull*>(&error) != nullptr;
            notices_.push_back({full ? Notice::Kind::DISK_FULL : Notice::Kind::CANNOT_WRITE, error.what()});
        }
    }
}

void Preferences::deliverNotices()
{
    if (noticeListener_)
        for (const Notice& notice : std::exchange(notices_, {}))
            runGuarded([&] { noticeListener_(notice); });
}

} // namespace bristlow
