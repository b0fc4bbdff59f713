/*
 * Starts the network and registers for its JSON replies, but only when this is the edition's
 * adapter. A reply whose result is true pays the pending reward.
 */
#include "services/ads/kestrova_ad_provider.h"

#include "engine/core/log.h"
#include "services/service_reply.h"

#include <nlohmann/json.hpp>

namespace bristlow {

void KestrovaAdProvider::onStart()
{
    if (!isCurrentProvider())
        return;
    network().initialise();
    network().setListener(
        whileAlive(*this, [this](AD_FORMAT_TYPE, const std::string& message) { ADpayResult(message); }));
}

void KestrovaAdProvider::ADpayResult(const std::string& message)
{
    const auto reply = parseReply(message, "the ad network");
    // Without a true result the action stays pending until the next video replaces it; a reason,
    // if given, is only logged.
    if (memberOf(reply, "result") == true)
        payReward();
    else if (const std::string reason = textOf(reply, "failReason"); !reason.empty())
        logDebug("The video failed: {}", reason);
}

} // namespace bristlow
