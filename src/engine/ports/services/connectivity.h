// Whether a link that the game hands to the browser has a chance of loading.
#pragma once

namespace bristlow {

class Connectivity {
public:
    virtual ~Connectivity() = default;

    virtual bool isInternetReachable() const = 0;
};

} // namespace bristlow
