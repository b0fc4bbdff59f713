// An advertising network. It reports in words of its own, which the matching adapter reads.
#pragma once

#include "engine/core/signal.h"

#include <optional>
#include <string>

namespace bristlow {

enum class AD_FORMAT_TYPE { BANNER = 0, INTERSTITIAL = 1, REWARDED_VIDEOS = 2 };

class AdNetwork {
public:
    using Listener = std::function<void(AD_FORMAT_TYPE format, const std::string& message)>;

    virtual ~AdNetwork() = default;

    /// False where the build has no network, so that no video will ever be ready and none should be offered.
    virtual bool exists() const { return true; }
    virtual void initialise() = 0;
    /// Replaces the listener before it.
    virtual void setListener(Listener listener) = 0;
    virtual bool isLoaded(AD_FORMAT_TYPE format) const = 0;
    virtual void load(AD_FORMAT_TYPE format) = 0;
    /// A banner goes at the top, centred.
    virtual void show(AD_FORMAT_TYPE format) = 0;

    // Not every network has these.
    virtual void hideBanner() {}
    virtual void destroyBanner() {}
    virtual std::optional<float> bannerHeight() const { return std::nullopt; }
    virtual void showTestSuite() {}
};

} // namespace bristlow
