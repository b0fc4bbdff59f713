// Owns the tree of nodes, and takes their components through their lives.
#pragma once

#include "engine/scene/templates.h"

namespace bristlow {

class Scene {
public:
    Scene();

    Node& root() { return root_; }
    Node& backstage() { return backstage_; }
    int liveNodes() const { return liveNodes_; }

    Node& instantiate(const Template& build, Node& parent);

    // The steps of a frame.
    void runStarts();
    void runUpdates();
    void runDestruction();
    void announcePause(bool paused);

    void requestRedraw() { changed_ = true; }
    /// Whether anything on show has changed since this was last asked.
    bool takeChanged();

private:
    friend class Component;
    friend class Node;

    void welcome(Component& component);
    static void create(Component& component);
    static void retire(Component& component);

    int liveNodes_ = 0;
    bool changed_ = true;
    /// While a template runs: the components that wait for it to finish.
    std::optional<std::vector<Component*>> unborn_;
    std::vector<Component*> unstarted_;
    std::vector<Component*> started_;
    std::vector<Handle<Node>> doomed_;
    Node root_;
    Node backstage_;
};

} // namespace bristlow
