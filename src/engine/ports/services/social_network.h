// A social network: login, graph queries that answer in JSON, and requests to friends.
#pragma once

#include "engine/core/signal.h"

#include <map>
#include <optional>
#include <string>

namespace bristlow {

struct Bitmap;

/// What the access token grants. The token itself never leaves the network's library.
struct SocialGrant {
    std::string userId;
    std::vector<std::string> permissions;
};

struct SocialResult {
    /// Empty on success.
    std::string error;
    std::string json;
    /// The network cannot be used on this machine at all.
    bool unavailable = false;
};

struct AppRequest {
    /// With none, the network lets the player pick.
    std::vector<std::string> recipients;
    std::string title;
    std::string message;
    std::string data;
};

class SocialNetwork {
public:
    using Done = std::function<void(const SocialResult&)>;
    /// Null when there is no picture.
    using PictureDone = std::function<void(std::shared_ptr<const Bitmap>)>;
    using Form = std::map<std::string, std::string>;
    enum class Access { READ, PUBLISH };

    virtual ~SocialNetwork() = default;

    virtual void initialise(Action done) = 0;
    virtual bool isInitialised() const = 0;
    virtual void logActivation() = 0;

    virtual void logIn(Access access, const std::vector<std::string>& permissions, Done done) = 0;
    virtual void logOut() = 0;
    /// Nothing while logged out.
    virtual std::optional<SocialGrant> grant() const = 0;
    virtual void refreshGrant(Done done) = 0;

    virtual void get(const std::string& path, Done done) = 0;
    virtual void post(const std::string& path, const Form& form, Done done) = 0;
    virtual void loadPicture(const std::string& url, PictureDone done) = 0;
    virtual void loadUserPicture(const std::string& userId, PictureDone done) = 0;
    virtual void sendAppRequest(const AppRequest& request, Done done) = 0;
};

} // namespace bristlow
