/*
 * Keeps the tree of nodes, in which each parent owns its children and passes its active and
 * destroyed states down to them. destroy() only marks a node and lists it with the scene; until it
 * is removed, lookups and searches from above pass over it. A change to the children makes the
 * parent's layout forget its arrangement, and a change of activity reaches the components once the
 * whole subtree is up to date.
 */
#include "engine/scene/node.h"

#include "engine/engine.h"
#include "engine/scene/layout.h"

#include <algorithm>
#include <stdexcept>

namespace bristlow {

Node::Node(Scene& scene, Node* parent, std::string name)
    : scene_(scene), parent_(parent), name_(std::move(name)), active_(!parent || parent->active_),
      destroyed_(parent && parent->destroyed_)
{
    ++scene_.liveNodes_;
}

Node::~Node()
{
    --scene_.liveNodes_;
}

Node& Node::addChild(std::string name, const Anchors& anchors)
{
    // The reference stays good when children_ grows, as that moves the pointers and not the nodes.
    Node& child = *children_.emplace_back(std::make_unique<Node>(scene_, this, std::move(name)));
    child.anchors_ = anchors;
    invalidateArrangement();
    return child;
}

std::vector<Node*> Node::children() const
{
    std::vector<Node*> living;
    living.reserve(children_.size());
    for (const auto& child : children_)
        if (!child->doomed_)
            living.push_back(child.get());
    return living;
}

Node* Node::find(std::string_view name) const
{
    for (const auto& child : children_) {
        if (child->doomed_)
            continue;
        // Depth first: a child's whole subtree is searched before its next sibling. Inactive nodes
        // are found too, but not the node that is asked.
        if (Node* match = child->name_ == name ? child.get() : child->find(name))
            return match;
    }
    return nullptr;
}

bool Node::isWithin(const Node& ancestor) const
{
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::setParent(Node& parent, Keep keep)
{
    // The root cannot move, and isWithin() counts the node itself, so neither it nor a descendant
    // can become its parent and close a loop.
    if (!parent_ || parent.isWithin(*this))
        throw std::logic_error("Cannot move \"" + name_ + "\" under \"" + parent.name_ + '"');

    // Taken before the move, while the old parent and slot still apply.
    const Transform place = toCanvas();
    const Vec2 oldSize = size();
    // detach() finishes before the push, so moving to the present parent also works and puts the
    // node last.
    parent.children_.push_back(detach());
    parent_ = &parent;
    // The slot came from the old parent's layout.
    slot_.reset();
    parent.invalidateArrangement();
    if (keep == Keep::PLACE_ON_SCREEN)
        restorePlace(place, oldSize);
    inheritDestroyed();
    refreshActive();
}

void Node::setSiblingIndex(int index)
{
    if (!parent_)
        return;
    std::unique_ptr<Node> self = detach();
    auto& siblings = parent_->children_;
    // The index counts living siblings without this node. Among A, a destroyed B, C and D, index 1
    // puts it before C. Zero or less puts it before the first living one, and too large an index
    // at the end.
    const auto place =
        std::ranges::find_if(siblings, [&](const auto& other) { return !other->doomed_ && index-- <= 0; });
    siblings.insert(place, std::move(self));
}

void Node::moveToFront()
{
    if (parent_)
        setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Node::destroy()
{
    // A second call must not list the node twice, and the root cannot be destroyed.
    if (doomed_ || !parent_)
        return;
    doomed_ = true;
    // The subtree becomes destroyed with it, though only this node is doomed and listed.
    inheritDestroyed();
    scene_.doomed_.emplace_back(this);
    parent_->invalidateArrangement();
}

void Node::destroyChildren()
{
    // destroy() leaves children_ as it is, so the loop can run over it directly.
    for (const auto& child : children_)
        child->destroy();
}

void Node::setActive(bool active)
{
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    // A layout gives slots only to children whose own flag is on. The redraw also has to come from
    // the parent, since a node that is inactive asks for none.
    if (parent_)
        parent_->invalidateArrangement();
    refreshActive();
}

Node& Node::setOpacity(float opacity)
{
    return change(opacity_, opacity);
}

Node& Node::setClip(Clip clip)
{
    return change(clip_, clip);
}

Node& Node::setTouchable(bool touchable)
{
    touchable_ = touchable;
    return *this;
}

void Node::requestRedraw() const
{
    if (active_)
        scene_.requestRedraw();
}

Component& Node::attach(std::unique_ptr<Component> component)
{
    Component& added = *components_.emplace_back(std::move(component));
    // Set first, because onAttach() may already use node().
    added.node_ = this;
    added.onAttach();
    scene_.welcome(added);
    return added;
}

std::vector<Component*> Node::componentsInSubtree(Search search) const
{
    std::vector<Component*> found;
    collectComponents(search, found);
    return found;
}

// The node that is asked always answers for itself, so that a screen can be searched before it is shown.
void Node::collectComponents(Search search, std::vector<Component*>& found) const
{
    for (const auto& component : components_)
        found.push_back(component.get());
    for (const auto& child : children_)
        if (!child->doomed_ && (child->activeSelf_ || search == Search::INCLUDE_INACTIVE))
            child->collectComponents(search, found);
}

std::unique_ptr<Node> Node::detach()
{
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Moved out before the erase, which would otherwise delete the node. The caller must put the
    // result into a parent again; until then parent_ still names the old one.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_->invalidateArrangement();
    return self;
}

void Node::inheritDestroyed()
{
    // Needs a parent, which both callers have checked for.
    destroyed_ = doomed_ || parent_->destroyed_;
    for (const auto& child : children_)
        child->inheritDestroyed();
}

// The whole subtree has its new state before any callback sees it.
void Node::refreshActive()
{
    std::vector<Component*> affected;
    inheritActive(affected);
    // Each component compares its state afresh, so one that an earlier callback has already
    // brought up to date is not called again.
    for (Component* component : affected)
        component->refreshRunning();
}

void Node::inheritActive(std::vector<Component*>& affected)
{
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // If this node's state stays the same, so does that of everything below it: switching on a
    // parent changes nothing under a child that is itself off.
    if (active_ == active)
        return;
    active_ = active;
    for (const auto& component : components_)
        affected.push_back(component.get());
    for (const auto& child : children_)
        child->inheritActive(affected);
}

void Node::invalidateArrangement() const
{
    // Forgetting the size makes the next arrange() work out the slots again, even at the same
    // size.
    if (layout_)
        layout_->arrangedFor_.reset();
    requestRedraw();
}

Node& sceneRoot()
{
    return Engine::current().scene.root();
}

Node& backstage()
{
    return Engine::current().scene.backstage();
}

} // namespace bristlow
