// The keys 1 to 4 use the aids in their slots, from left to right, as a click on each would: where a click would do
// nothing, because the aid is used up, not allowed now or covered, so does the key.
#pragma once

#include "economy/aids/base_power_up.h"

#include <array>

namespace bristlow {

class AidKeys : public Component {
public:
    /// From left to right.
    std::array<Handle<BasePowerUp>, 4> aids;

private:
    void onUpdate() override;
};

} // namespace bristlow
