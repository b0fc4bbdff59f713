// Shows its own picture, a smiling line, in place of an eye that has been squeezed to a slit.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

class Eyelid : public Component {
public:
    explicit Eyelid(Node& eye) : eye_(eye) {}

private:
    static constexpr float SHUT_BELOW_SCALE = 0.4f;

    void onCreate() override { onUpdate(); }
    void onUpdate() override
    {
        const bool shut = eye_->scale().y < SHUT_BELOW_SCALE;
        node().setOpacity(shut ? 1 : 0);
        eye_->setOpacity(shut ? 0 : 1);
    }

    Handle<Node> eye_;
};

} // namespace bristlow
