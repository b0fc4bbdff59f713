// One life in the row of lives. A spent one is smaller, faded and crossed out.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

class LifeIndicatorIcon : public Component {
public:
    std::vector<Handle<Node>> deadMarkers;
    Handle<Node> lifeIconTransform;

    bool isAlive() const { return isAlive_; }
    void setIsAlive(bool alive);

private:
    void onStart() override { markAliveOrDead(); }
    void markAliveOrDead();
    void toggleDeadMarkers(bool isAlive);
    void changeAlphaOnAllGraphics(float alpha);

    bool isAlive_ = true;
};

/// For a horizontal layout.
Node& buildLifeIndicatorIcon(Node& parent);

} // namespace bristlow
