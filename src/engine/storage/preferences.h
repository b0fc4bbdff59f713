// The save file as typed entries in memory. All that a frame wrote is committed together at its end, on a thread of
// its own: the frame hands the changes over and goes on.
#pragma once

#include "engine/core/signal.h"
#include "engine/ports/save_file.h"
#include "engine/storage/background_commits.h"

#include <string_view>
#include <unordered_set>

namespace bristlow {

class Preferences {
public:
    explicit Preferences(SaveFile& file);

    // An entry of another type reads as the default.
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, std::string_view fallback = {}) const;
    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }

    bool has(const std::string& key) const { return entries_.contains(key); }
    void remove(const std::string& key);
    void clear();
    const SavedEntries& entries() const { return entries_; }

    /// Asks for the commit at the end of this frame, even while failed writes are being spaced out, and for it to last
    /// through a power cut: the game asks this of what it tells the player is recorded.
    void save()
    {
        saveAsked_ = true;
        durable_ = true;
    }
    /// Changes not yet committed, the commit in flight's included.
    bool hasUnsavedChanges() const { return !changed_.empty() || !committing_.empty(); }
    /// The engine's end-of-frame step. What changed while a commit was in flight goes with the next. After a failure
    /// the changes stay in memory and are tried again.
    void endFrame(float seconds);
    /// Commits everything, to last, and waits for it: for quitting.
    void saveBeforeQuitting();
    /// Waits for the commit in flight, whose outcome the next frame's end takes.
    void waitForCommit() const { commits_.waitUntilDone(); }

    /// The file is there but could not be read, so this session's play is not written over it.
    bool isUnread() const { return unread_; }
    /// Tries an unread file again. True when it now holds saved progress: the game should start again on it, and
    /// this session still writes nothing. Without any, this session's play is saved from now on.
    bool readAgain();

    /// Something the player should be told about the save file.
    struct Notice {
        /// A damaged file is repaired when some of it could be read, and gives way to a fresh start when none could.
        enum class Kind { DAMAGED_FILE_MOVED, DAMAGED_FILE_REPAIRED, CANNOT_WRITE, DISK_FULL, CANNOT_READ };
        Kind kind = Kind::CANNOT_WRITE;
        /// Where the damaged file is now, or why the write or the read failed.
        std::string detail;
    };
    /// Each notice is heard once, at the end of a frame. Notices wait until there is a listener.
    void onNotice(const Trackable& owner, std::function<void(const Notice&)> listener);

private:
    void set(const std::string& key, SavedValue value);
    void take(SaveFile::Contents contents);
    void markAllChanged();
    void commit();
    void takeCommitOutcome();
    void deliverNotices();

    SaveFile& file_;
    SavedEntries entries_;
    std::unordered_set<std::string> changed_;
    /// The keys of the commit in flight, back into `changed_` if it fails.
    std::unordered_set<std::string> committing_;
    std::vector<Notice> notices_;
    std::function<void(const Notice&)> noticeListener_;
    float retryIn_ = 0;
    bool failureReported_ = false;
    bool durable_ = false;
    bool committingDurable_ = false;
    bool saveAsked_ = false;
    bool unread_ = false;
    // Last, so that the commit in flight ends before the rest goes.
    BackgroundCommits commits_;
};

/// The running engine's.
Preferences& preferences();

} // namespace bristlow
