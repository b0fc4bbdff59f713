// Services that tests and scenes can set up and look into. Left alone they behave like the desktop's,
// without touching a file: no videos, no social network, no recorder, and a local table of scores.
#pragma once

#include "engine/draw/mesh.h"
#include "engine/ports/services/connectivity.h"
#include "engine/ports/services/reminders.h"
#include "engine/ports/services/screen_recorder.h"
#include "engine/ports/services/service_ports.h"
#include "engine/ports/services/share_sheet.h"
#include "engine/ports/services/telemetry.h"
#include "platform/services/absent_services.h"
#include "platform/services/local_score_table.h"

#include <deque>
#include <set>

namespace bristlow {

class ScriptedAdNetwork : public AdNetwork, public Trackable {
public:
    /// Like the desktop's, there is none until a test says so.
    bool present = false;
    bool videoLoaded = false;
    /// What the network says, a message a frame, once a video is shown.
    std::vector<std::string> videoMessages;
    int videoLoads = 0;
    int videosShown = 0;

    /// Is present, with a video ready at all times, which the player watches to the end, or closes early.
    void offerVideos(bool watchedToTheEnd = true);
    /// Heard at once.
    void say(const std::string& message, AD_FORMAT_TYPE format = AD_FORMAT_TYPE::REWARDED_VIDEOS) const;

    bool exists() const override { return present; }
    void initialise() override {}
    void setListener(Listener listener) override { listener_ = std::move(listener); }
    bool isLoaded(AD_FORMAT_TYPE format) const override;
    void load(AD_FORMAT_TYPE format) override;
    void show(AD_FORMAT_TYPE format) override;

private:
    Listener listener_;
};

class RecordingTelemetry : public Telemetry {
public:
    /// Capped, so that a bot's memory stays flat however long it plays.
    static constexpr std::size_t EVENTS_KEPT = 500;

    std::deque<AnalyticsEvent> events;
    std::vector<CrashReport> crashes;

    std::vector<std::string> eventNames() const;

    void recordEvent(const AnalyticsEvent& event) override;
    void recordCrash(const CrashReport& report) override { crashes.push_back(report); }
};

class ScriptedScoreService : public LocalScoreTable {
public:
    bool signInSucceeds = true;
    /// A board that others play on too, with the scores reported to it as theirs as well.
    bool shared = false;

    void authenticate(std::function<void(bool)> done) override;
    bool isShared() const override { return shared; }
};

class ScriptedSocialNetwork : public AbsentSocialNetwork {
public:
    bool available = false;
    std::string userId = "me";
    /// The permissions that the player will not give.
    std::set<std::string> refused;
    /// JSON, by the path up to its "?".
    std::map<std::string, std::string> replies;
    std::map<std::string, std::shared_ptr<const Bitmap>> pictures;
    SocialResult requestResult{.json = R"({"request":"1"})"};
    std::optional<SocialGrant> granted;
    std::vector<std::pair<std::string, Form>> posts;
    std::vector<AppRequest> requests;

    /// Makes the network available, with these friends' names and scores; a friend's id is the name.
    void addFriends(const std::vector<std::pair<std::string, int>>& friends);

    void logIn(Access access, const std::vector<std::string>& permissions, Done done) override;
    void logOut() override { granted.reset(); }
    std::optional<SocialGrant> grant() const override { return granted; }
    void refreshGrant(Done done) override { answer(std::move(done), {}); }
    void get(const std::string& path, Done done) override;
    void post(const std::string& path, const Form& form, Done done) override;
    void loadPicture(const std::string& url, PictureDone done) override;
    void sendAppRequest(const AppRequest& request, Done done) override;

private:
    void answer(Done done, const SocialResult& result);
};

class RecordingReminders : public Reminders {
public:
    std::map<int, Reminder> scheduled;

    void schedule(const Reminder& reminder) override { scheduled[reminder.id] = reminder; }
    void cancel(int id) override { scheduled.erase(id); }
    void cancelAll() override { scheduled.clear(); }
};

class RecordingShareSheet : public ShareSheet, public Trackable {
public:
    ShareOutcome outcome{.file = "/home/player/Pictures/social_share_screenshot.png", .textCopied = true};
    int shares = 0;
    Bitmap lastPicture;
    std::string lastText;

    void share(const Bitmap& picture, const std::string& fileName, const std::string& text,
               std::function<void(const ShareOutcome&)> done) override;
};

class ScriptedConnectivity : public Connectivity {
public:
    bool reachable = true;

    bool isInternetReachable() const override { return reachable; }
};

class ScriptedScreenRecorder : public ScreenRecorder, public Trackable {
public:
    bool available = false;
    bool recording = false;
    bool hasRecording = false;
    int timesPlayed = 0;

    bool IsScreenRecordingAvailable() const override { return available; }
    void StartRecording() override;
    void StopRecording() override;
    void DiscardRecording() override;
    void PlayRecordingIfPossible() override { ++timesPlayed; }
    bool IsAnyRecordingAvailableToView() const override { return hasRecording; }

private:
    void report(void (IScreenRecorderListener::*callback)(const std::string&));
};

struct ScriptedServices {
    ScriptedAdNetwork ads;
    RecordingTelemetry telemetry;
    ScriptedScoreService scores;
    ScriptedSocialNetwork social;
    RecordingReminders reminders;
    RecordingShareSheet shareSheet;
    ScriptedConnectivity connectivity;
    ScriptedScreenRecorder screenRecorder;
};

/// Ports that keep the services alive.
std::shared_ptr<ServicePorts> portsOf(const std::shared_ptr<ScriptedServices>& services);

} // namespace bristlow
