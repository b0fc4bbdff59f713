// This frame's input, in canvas units. The left mouse button is a finger, Escape is the back key, Enter or Space
// confirms, and the arrow keys choose.
#pragma once

#include "engine/scene/node.h"

#include <vector>

namespace bristlow {

enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

struct Touch {
    TouchPhase phase = TouchPhase::BEGAN;
    Vec2 position;
};

/// Spelled out in engine/input/key.h, which only the code that reads keys includes.
enum class Key;

namespace Input {
/// In the order they happened; a press and its release can share a frame. Widgets have already seen them.
const std::vector<Touch>& touches();
bool wasPressed(Key key);
/// A frame that took long may hold more than one press of a key.
int timesPressed(Key key);
/// So that nothing after this handler acts on the same press.
void takePress(Key key);
/// Every touchable node at the point, front to back.
std::vector<Node*> hitsAt(Vec2 point);
/// Whether a finger at the point would touch the node, or one within it, before anything else.
bool reaches(Vec2 point, const Node& node);
} // namespace Input

/// A component that takes the pointer when the front-most touchable node is its own, or below its own.
class PointerHandler : public Component {
public:
    virtual void onPress(Vec2 /*point*/) {}
    virtual void onDrag(Vec2 /*point*/) {}
    virtual void onRelease(Vec2 /*point*/) {}
    /// The press ended without a release: the focus went, or an ancestor took the drag over.
    virtual void onCancel() {}
    /// Returns whether the wheel was used; if not, the next handler up is asked.
    virtual bool onWheel(float /*notches*/) { return false; }
    /// Whether a drag that has come this far belongs to this handler rather than to one above or below it.
    virtual bool claimsDrag(Vec2 /*travelled*/) const { return false; }
    /// Whether the keyboard's focus may stop here now.
    virtual bool takesFocus() const { return false; }
    /// Whether a tap would do anything: a dimmed button's would not.
    virtual bool takesPress() const { return true; }
    /// A key while this has the focus; returns whether it was used, as a slider uses Left and Right. An arrow that
    /// is not used moves the focus.
    virtual bool onKey(Key /*key*/) { return false; }
    /// As a finger's tap on the middle of the node: what Enter and the back key press.
    void tapMiddle();

    /// What the focus ring goes round, where that is not the first panel of the node's own.
    Handle<Node> focusShape;
    /// The radius of that shape's corners as a share of its height, where it has no panel to tell.
    float focusCornerShare = 0;

protected:
    void onAttach() override { node().setTouchable(true); }
};

/// A clipped view onto rows that scroll: the focus scrolls what it is on into view.
class ScrollingList : public PointerHandler {
public:
    /// So that the rectangle, in canvas units, lies this far inside the view, where it can.
    virtual void bringIntoView(const Rect& rect, float margin) = 0;
};

} // namespace bristlow
