/*
 * Moves components through creation, start, update and destruction, calling their hooks through
 * `runGuarded`. A new component is created at once, or, while a template runs, queued until the
 * outermost one returns. `runStarts` moves running components from `unstarted_` to `started_`,
 * which `runUpdates` walks. `runDestruction` retires what is below the doomed nodes, drops the
 * pointers to it, and only then frees the nodes.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"

#include <utility>

namespace bristlow {

Scene::Scene() : root_(*this, nullptr, "Canvas"), backstage_(*this, nullptr, "Backstage") {}

Node& Scene::instantiate(const Template& build, Node& parent)
{
    if (unborn_)
        return build(parent);

    unborn_.emplace();
    Node* built = nullptr;
    try {
        built = &build(parent);
    } catch (...) {
        // Without this reset, later components would go on waiting for a template that has already
        // ended.
        unborn_.reset();
        throw;
    }
    // The list is closed before any onCreate runs, so a component added from within one is created
    // at once.
    const std::vector<Component*> components = *std::exchange(unborn_, std::nullopt);
    for (Component* component : components)
        create(*component);
    return *built;
}

void Scene::runStarts()
{
    // Those on a destroyed node keep their place, in case it is moved to safety before the frame ends.
    std::vector<Component*> waiting;
    // An onStart may add components, so the list is swapped out before it is walked, and the loop
    // repeats until none are left. Those on destroyed nodes go to `waiting`, as putting them back
    // here would keep the loop from ending.
    while (!unstarted_.empty()) {
        for (Component* component : std::exchange(unstarted_, {})) {
            if (component->node().isDestroyed()) {
                waiting.push_back(component);
            } else if (component->running_ && !std::exchange(component->started_, true)) {
                started_.push_back(component);
                runGuarded([&] { component->onStart(); });
            }
        }
    }
    unstarted_ = std::move(waiting);
}

void Scene::runUpdates()
{
    for (Component* component : started_)
        if (component->running_ && !component->node().isDestroyed())
            runGuarded([&] { component->onUpdate(); });
}

void Scene::runDestruction()
{
    if (doomed_.empty())
        return;

    // By index: an onDestroy may doom more nodes.
    for (std::size_t index = 0; index < doomed_.size(); ++index)
        for (Component* component : doomed_[index]->componentsInSubtree(Search::INCLUDE_INACTIVE))
            retire(*component);

    const auto isGone = [](const Component* component) { return component->node().isDestroyed(); };
    // Both lists hold plain pointers, so they are purged before `detach` gives up the subtrees
    // below. A doomed node inside another has gone with it by its turn, which is why the handle is
    // tested.
    std::erase_if(unstarted_, isGone);
    std::erase_if(started_, isGone);
    for (const Handle<Node>& node : std::exchange(doomed_, {}))
        if (node)
            node->detach();
}

void Scene::announcePause(bool paused)
{
    for (Component* component : root_.componentsInSubtree(Search::ACTIVE_ONLY))
        if (component->running_)
            runGuarded([&] { component->onApplicationPause(paused); });
}

bool Scene::takeChanged()
{
    return std::exchange(changed_, false);
}

void Scene::welcome(Component& component)
{
    if (unborn_)
        unborn_->push_back(&component);
    else
        create(component);
}

void Scene::create(Component& component)
{
    runGuarded([&] { component.onCreate(); });
    component.created_ = true;
    component.refreshRunning();
}

void Scene::retire(Component& component)
{
    // An earlier onDestroy may have moved this node to safety.
    if (!component.created_ || !component.node().isDestroyed())
        return;
    // Cleared first, so a component listed under two nested doomed nodes gets onDestroy once.
    component.created_ = false;
    component.refreshRunning();
    runGuarded([&] { component.onDestroy(); });
}

} // namespace bristlow
