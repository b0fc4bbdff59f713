/*
 * Answers the engine's service ports from plain public fields, and keeps in other fields what it
 * was asked for. Replies to requests are put off with nextFrame or afterFrames, so a caller's
 * callback comes after its own call has returned, and a test must step the simulation to see it.
 * Fields read inside such a callback can still be changed until then, while values captured with
 * it are fixed at the call.
 */
#include "workbench/scripted_services.h"

#include "engine/core/time.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace bristlow {

void ScriptedAdNetwork::offerVideos(bool watchedToTheEnd)
{
    present = true;
    videoLoaded = true;
    videoMessages = {"DISPLAYEDREWARDED", watchedToTheEnd ? "REWARDAPPROVED" : "USERCLOSEDEARLY", "HIDDENREWARDED"};
}

void ScriptedAdNetwork::say(const std::string& message, AD_FORMAT_TYPE format) const
{
    // A copy: the listener may replace itself.
    if (const Listener listener = listener_)
        listener(format, message);
}

bool ScriptedAdNetwork::isLoaded(AD_FORMAT_TYPE format) const
{
    // Other formats count as not loaded, whatever videoLoaded says.
    return format == AD_FORMAT_TYPE::REWARDED_VIDEOS && videoLoaded;
}

void ScriptedAdNetwork::load(AD_FORMAT_TYPE format)
{
    // Only counted: neither this nor show touches videoLoaded, so an offered video stays ready
    // after it has been shown.
    if (format == AD_FORMAT_TYPE::REWARDED_VIDEOS)
        ++videoLoads;
}

void ScriptedAdNetwork::show(AD_FORMAT_TYPE format)
{
    if (format != AD_FORMAT_TYPE::REWARDED_VIDEOS)
        return;
    ++videosShown;
    // Counts up before use, so the three messages of offerVideos come one, two and three frames
    // after the call. Each callback holds its own copy of the text, and a later change to
    // videoMessages doesn't alter a video already on show.
    int frames = 0;
    for (const std::string& message : videoMessages)
        afterFrames(*this, ++frames, [this, message] { say(message); });
}

std::vector<std::string> RecordingTelemetry::eventNames() const
{
    std::vector<std::string> names;
    names.reserve(events.size());
    for (const AnalyticsEvent& event : events)
        names.push_back(event.name);
    return names;
}

void RecordingTelemetry::recordEvent(const AnalyticsEvent& event)
{
    events.push_back(event);
    // Trimmed after the push: the 501st event goes in, then the oldest drops out, and 500 remain.
    if (events.size() > EVENTS_KEPT)
        events.pop_front();
}

void ScriptedScoreService::authenticate(std::function<void(bool)> done)
{
    // signInSucceeds is read when the callback runs, not when sign-in is asked for.
    nextFrame(*this, [this, done = std::move(done)] { done(signInSucceeds); });
}

void ScriptedSocialNetwork::addFriends(const std::vector<std::pair<std::string, int>>& friends)
{
    available = true;
    // Starts as an array, so that no friends give an empty list and not null. A friend {"Ann", 40}
    // becomes {"score":40,"user":{"id":"Ann","name":"Ann"}}. Both replies are written whole: a
    // second call replaces the earlier friends, and a userId set after the call is missing from
    // "/me".
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& [name, score] : friends)
        entries.push_back({{"score", score}, {"user", {{"id", name}, {"name", name}}}});
    replies["/app/scores"] = nlohmann::json{{"data", entries}}.dump();
    replies["/me"] = nlohmann::json{{"id", userId}, {"first_name", "Sam"}}.dump();
}

void ScriptedSocialNetwork::logIn(Access access, const std::vector<std::string>& permissions, Done done)
{
    if (!available) {
        AbsentSocialNetwork::logIn(access, permissions, std::move(done));
        return;
    }
    nextFrame(*this, [this, permissions, done = std::move(done)] {
        // An earlier grant is kept and added to. A player who refuses every permission is still
        // logged in, with a grant that lists none.
        if (!granted)
            granted = SocialGrant{userId};
        for (const std::string& permission : permissions)
            if (!refused.contains(permission))
                granted->permissions.push_back(permission);
        done({});
    });
}

void ScriptedSocialNetwork::get(const std::string& path, Done done)
{
    // "/me?fields=id" is looked up as "/me"; without a "?" the whole path is the key. A path with
    // no reply set gives empty text.
    answer(std::move(done), {.json = replies[path.substr(0, path.find('?'))]});
}

void ScriptedSocialNetwork::post(const std::string& path, const Form& form, Done done)
{
    // Recorded even when nobody is logged in, though the answer is then an error.
    posts.emplace_back(path, form);
    answer(std::move(done), {});
}

void ScriptedSocialNetwork::loadPicture(const std::string& url, PictureDone done)
{
    // The picture is looked up now and not on the next frame. An unknown address gives a null
    // picture, and no login is needed, as this goes round answer.
    nextFrame(*this, [done = std::move(done), picture = pictures[url]] { done(picture); });
}

void ScriptedSocialNetwork::sendAppRequest(const AppRequest& request, Done done)
{
    requests.push_back(request);
    answer(std::move(done), requestResult);
}

void ScriptedSocialNetwork::answer(Done done, const SocialResult& result)
{
    // Whether the player is logged in is settled here, in the capture, so logging out before the
    // next frame doesn't change the reply.
    nextFrame(*this, [done = std::move(done), result = granted ? result : SocialResult{.error = "not logged in"}] {
        done(result);
    });
}

void RecordingShareSheet::share(const Bitmap& picture, const std::string& /*fileName*/, const std::string& text,
                                std::function<void(const ShareOutcome&)> done)
{
    ++shares;
    lastPicture = picture;
    lastText = text;
    nextFrame(*this, [this, done = std::move(done)] { done(outcome); });
}

void ScriptedScreenRecorder::StartRecording()
{
    recording = true;
    report(&IScreenRecorderListener::RecordingStarted);
}

void ScriptedScreenRecorder::StopRecording()
{
    // Tests and clears the flag in one go, so that a stop without a start reports nothing and
    // leaves hasRecording as it was.
    if (!std::exchange(recording, false))
        return;
    hasRecording = true;
    report(&IScreenRecorderListener::RecordingStopped);
    report(&IScreenRecorderListener::RecordingAvailable);
}

void ScriptedScreenRecorder::DiscardRecording()
{
    if (std::exchange(hasRecording, false))
        report(&IScreenRecorderListener::RecordingDiscarded);
}

void ScriptedScreenRecorder::report(void (IScreenRecorderListener::*callback)(const std::string&))
{
    // The flags have changed by now, but the listener is looked up only when the frame comes: one
    // set in between is told, and one taken away is not called.
    nextFrame(*this, [this, callback] {
        if (listener)
            (listener.get()->*callback)("");
    });
}

std::shared_ptr<ServicePorts> portsOf(const std::shared_ptr<ScriptedServices>& services)
{
    // Each port points at one member but shares ownership of the whole ScriptedServices, so
    // holding a single port keeps all of them alive.
    return std::make_shared<ServicePorts>(ServicePorts{
        .ads = {services, &services->ads},
        .telemetry = {services, &services->telemetry},
        .scores = {services, &services->scores},
        .social = {services, &services->social},
        .reminders = {services, &services->reminders},
        .shareSheet = {services, &services->shareSheet},
        .connectivity = {services, &services->connectivity},
        .screenRecorder = {services, &services->screenRecorder},
    });
}

} // namespace bristlow
