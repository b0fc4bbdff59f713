// For components that keep a single-instance field, so that it can be let go of before their screen is destroyed.
#pragma once

namespace bristlow {

class Node;

class IDestroyStaticInstance {
public:
    virtual ~IDestroyStaticInstance() = default;

    virtual void DestroyStaticInstance() = 0;
};

/// Calls it on every such component on or below the node, active or not.
void destroyStaticInstances(const Node& root);

} // namespace bristlow
