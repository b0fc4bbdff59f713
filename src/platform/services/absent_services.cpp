/*
 * Hands each failure to `nextFrame` instead of calling back inside the request: a picture fails as
 * a null pointer, everything else as an error marked unavailable.
 */
#include "platform/services/absent_services.h"

#include "engine/core/time.h"

namespace bristlow {

void AbsentSocialNetwork::logIn(Access /*access*/, const std::vector<std::string>& /*permissions*/, Done done)
{
    refuse(std::move(done));
}

void AbsentSocialNetwork::loadPicture(const std::string& /*url*/, PictureDone done)
{
    nextFrame(*this, [done = std::move(done)] { done(nullptr); });
}

void AbsentSocialNetwork::refuse(Done done)
{
    nextFrame(*this,
              [done = std::move(done)] { done({.error = "not available on this computer", .unavailable = true}); });
}

} // namespace bristlow
