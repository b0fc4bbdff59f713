// A piece of behaviour on a node. Subclasses override the callbacks they need.
#pragma once

#include "engine/core/handle.h"

namespace bristlow {

class Node;

class Component : public Trackable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Not yet available in the constructor.
    Node& node() const { return *node_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active node.
    bool isRunning() const { return running_; }
    bool hasStarted() const { return started_; }

protected:
    /// Once, active or not: when the whole template has been built and wired, or at once outside a template.
    virtual void onCreate() {}
    /// Whenever the component becomes enabled on an active node.
    virtual void onEnable() {}
    /// Once, before the first update: its creator has had the chance to set it up.
    virtual void onStart() {}
    /// Every frame while running, also at time scale 0.
    virtual void onUpdate() {}
    virtual void onDisable() {}
    /// At the end of the frame in which the node was destroyed, while all of its subtree still exists.
    virtual void onDestroy() {}
    /// The window lost (true) or regained (false) the focus.
    virtual void onApplicationPause(bool /*paused*/) {}
    /// Right after the constructor: for components that the node itself must know of.
    virtual void onAttach() {}

private:
    friend class Node;
    friend class Scene;

    void refreshRunning();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
};

} // namespace bristlow
