// The services that a desktop does not have. They say so, and never pretend to have worked.
#pragma once

#include "engine/ports/services/ad_network.h"
#include "engine/ports/services/social_network.h"

namespace bristlow {

/// Never has anything to show, so no video is offered and none is paid for.
class AbsentAdNetwork : public AdNetwork {
public:
    bool exists() const override { return false; }
    void initialise() override {}
    void setListener(Listener /*listener*/) override {}
    bool isLoaded(AD_FORMAT_TYPE /*format*/) const override { return false; }
    void load(AD_FORMAT_TYPE /*format*/) override {}
    void show(AD_FORMAT_TYPE /*format*/) override {}
};

/// Never logged in.
class AbsentSocialNetwork : public SocialNetwork, public Trackable {
public:
    void initialise(Action /*done*/) override {}
    bool isInitialised() const override { return false; }
    void logActivation() override {}

    void logIn(Access access, const std::vector<std::string>& permissions, Done done) override;
    void logOut() override {}
    std::optional<SocialGrant> grant() const override { return std::nullopt; }
    void refreshGrant(Done done) override { refuse(std::move(done)); }

    void get(const std::string& /*path*/, Done done) override { refuse(std::move(done)); }
    void post(const std::string& /*path*/, const Form& /*form*/, Done done) override { refuse(std::move(done)); }
    void loadPicture(const std::string& url, PictureDone done) override;
    void loadUserPicture(const std::string& userId, PictureDone done) override { loadPicture(userId, std::move(done)); }
    void sendAppRequest(const AppRequest& /*request*/, Done done) override { refuse(std::move(done)); }

private:
    void refuse(Done done);
};

} // namespace bristlow
