// A named rectangle in the scene tree. It owns its children and its components; keep a Handle to refer to one.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bristlow {

class Graphic;
class Layout;
class Scene;

/// What stays the same when a node changes parent.
enum class Keep { LOCAL_LAYOUT, PLACE_ON_SCREEN };
enum class Search { ACTIVE_ONLY, INCLUDE_INACTIVE };
/// What a node's descendants are cut to: nothing, its rectangle, or the shape of its first graphic.
enum class Clip { NONE, RECTANGLE, GRAPHIC };

class Node final : public Trackable {
public:
    Node(Scene& scene, Node* parent, std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    // --- The tree. Later siblings are drawn on top. ---

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Node* parent() const { return parent_; }
    Node& addChild(std::string name, const Anchors& anchors = {});
    /// A snapshot, without those that have been destroyed this frame.
    std::vector<Node*> children() const;
    /// The first descendant of this name, depth first, active or not.
    Node* find(std::string_view name) const;
    /// True for the node itself too.
    bool isWithin(const Node& ancestor) const;
    /// The node becomes the last child.
    void setParent(Node& parent, Keep keep = Keep::LOCAL_LAYOUT);
    void setSiblingIndex(int index);
    void moveToFront();
    void moveToBack() { setSiblingIndex(0); }

    /// Takes effect at the end of the frame. Until then handles still work, but the subtree is no longer
    /// updated, drawn, hit, laid out or found.
    void destroy();
    void destroyChildren();
    bool isDestroyed() const { return destroyed_; }

    void setActive(bool active);
    bool isActiveSelf() const { return activeSelf_; }
    /// Active itself, under active ancestors.
    bool isActive() const { return active_; }

    // --- Components. T may be an interface. ---

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments)
    {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    template <class T>
    T* get() const
    {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// On this node or below it, depth first.
    template <class T>
    std::vector<T*> findComponents(Search search = Search::ACTIVE_ONLY) const
    {
        std::vector<T*> matches;
        for (Component* component : componentsInSubtree(search))
            if (auto* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        return matches;
    }

    template <class T>
    T* findComponent(Search search = Search::ACTIVE_ONLY) const
    {
        const auto matches = findComponents<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* findInParents() const
    {
        auto* match = get<T>();
        return match || !parent_ ? match : parent_->findInParents<T>();
    }

    // --- The rectangle. A new node fills its parent. Sizes are always up to date when read. ---

    /// Fractions of the parent, or of the slot that the parent's layout group gives this node.
    const Anchors& anchors() const { return anchors_; }
    Node& setAnchors(const Anchors& anchors);
    Node& setAnchorMin(Vec2 corner) { return setAnchors({corner, anchors_.max}); }
    Node& setAnchorMax(Vec2 corner) { return setAnchors({anchors_.min, corner}); }
    /// Canvas units added to the two anchored corners.
    const Rect& offsets() const { return offsets_; }
    Node& setOffsets(Vec2 lowerLeft, Vec2 upperRight);
    Node& setMargin(float margin) { return setOffsets({margin, margin}, {-margin, -margin}); }
    /// Grows the anchored rectangle by this much around the pivot; with both anchors on one point, its size.
    Node& setSizeDelta(Vec2 size) { return setOffsets(-size * pivot_, size - size * pivot_); }
    /// A shift from the anchored place, in canvas units.
    Vec2 position() const { return position_; }
    Node& setPosition(Vec2 position);
    /// What the node turns and scales around, and the origin of its own coordinates.
    Vec2 pivot() const { return pivot_; }
    Node& setPivot(Vec2 pivot);
    /// Degrees, anticlockwise.
    float rotation() const { return rotation_; }
    Node& setRotation(float degrees);
    /// A negative scale mirrors.
    Vec2 scale() const { return scale_; }
    Node& setScale(Vec2 scale);
    Node& setScale(float scale) { return setScale({scale, scale}); }
    /// Shrinks the rectangle, around the pivot, to this width over height.
    Node& setAspectRatio(std::optional<float> ratio);
    /// What the node asks of its parent's layout group; 0 on an axis asks for a share of what is left.
    Vec2 preferredSize() const { return preferredSize_; }
    Node& setPreferredSize(Vec2 size);

    /// Negative where the anchors are reversed.
    Vec2 size() const { return frame().size(); }
    /// In the node's own coordinates.
    Rect rect() const;
    /// From the node's own coordinates to the canvas.
    Transform toCanvas() const;
    /// The upright box that the node covers on the canvas.
    Rect screenRect() const { return toCanvas().bounds(rect()); }
    /// Nothing while a scale is zero.
    std::optional<Vec2> fromCanvas(Vec2 point) const;
    bool containsPoint(Vec2 canvasPoint) const;

    // --- Drawing and input ---

    /// Multiplies the alpha of the whole subtree.
    float opacity() const { return opacity_; }
    Node& setOpacity(float opacity);
    Clip clip() const { return clip_; }
    Node& setClip(Clip clip);
    /// A touchable node is hit by the pointer, and keeps it from everything beneath. Off at first.
    bool isTouchable() const { return touchable_; }
    Node& setTouchable(bool touchable);
    /// Asks for the next frame to be drawn, if this node is on show.
    void requestRedraw() const;
    /// While set, the node is sliding to or from a place where these anchors hold, with its size as there: it is drawn
    /// as it would be there, moved by whole pixels, so that a display may keep its picture and only move it.
    const std::optional<Anchors>& slideHome() const { return slideHome_; }
    Node& setSlideHome(const std::optional<Anchors>& home) { return change(slideHome_, home); }

private:
    friend class Component;
    friend class Graphic;
    friend class Layout;
    friend class Painter;
    friend class Scene;

    Component& attach(std::unique_ptr<Component> component);
    std::vector<Component*> componentsInSubtree(Search search) const;
    void collectComponents(Search search, std::vector<Component*>& found) const;
    std::unique_ptr<Node> detach();
    void inheritDestroyed();
    void refreshActive();
    void inheritActive(std::vector<Component*>& affected);
    void invalidateArrangement() const;

    /// The rectangle, measured from the parent's lower-left corner.
    Rect frame() const;
    Rect frameWithin(Vec2 parentSize) const { return frameWithin(parentSize, anchors_); }
    Rect frameWithin(Vec2 parentSize, const Anchors& anchors) const;
    Rect rectOfSize(Vec2 size) const { return {-size * pivot_, size - size * pivot_}; }
    Transform toParent(const Rect& frame, Vec2 parentSize) const { return toParent(frame, parentSize, scale_); }
    /// As if scaled so.
    Transform toParent(const Rect& frame, Vec2 parentSize, Vec2 scale) const;
    void restorePlace(const Transform& place, Vec2 size);

    template <class T>
    Node& change(T& field, const T& value)
    {
        if (field != value) {
            field = value;
            requestRedraw();
        }
        return *this;
    }

    Scene& scene_;
    Node* parent_;
    std::string name_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Graphic*> graphics_;
    Layout* layout_ = nullptr;

    Anchors anchors_;
    Rect offsets_;
    Vec2 position_;
    Vec2 pivot_{0.5, 0.5};
    Vec2 scale_{1, 1};
    Vec2 preferredSize_;
    std::optional<float> aspectRatio_;
    std::optional<Rect> slot_;
    std::optional<Anchors> slideHome_;
    float rotation_ = 0;
    float opacity_ = 1;
    Clip clip_ = Clip::NONE;
    bool touchable_ = false;
    bool activeSelf_ = true;
    bool active_ = true;
    /// `destroy` was called on this very node.
    bool doomed_ = false;
    bool destroyed_ = false;
};

/// The node that fills the canvas; everything on screen is below it.
Node& sceneRoot();
/// A canvas-sized node that is never drawn or hit: a home for what has no parent yet.
Node& backstage();

} // namespace bristlow
