// The keyboard's focus. Tab and Shift+Tab walk what can be pressed on the screen or box in front, in reading order; the
// arrows step to the nearest one that way; Enter or Space press it as a finger on its middle would. It shows as a ring
// from the first such key until the pointer moves, and a box that opens takes it until it closes.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

#include <functional>
#include <utility>
#include <vector>

namespace bristlow {

/// Spelled out in engine/input/key.h.
enum class Key;

class Focus {
public:
    struct Look {
        Color color;
        /// Round a shape of much the same colour.
        Color onItsOwnColor;
        float width;
        /// Between the ring and the shape it goes round.
        float gap;
    };
    /// In the game's own colours, set once at start-up.
    static inline Look look{WHITE_COLOR, BLACK_COLOR, 6, 6};

    /// Tab and Enter, before anything else sees the frame's keys, so that Enter presses the focus, not a main button.
    void beforeUpdates();
    /// The arrows that nothing took for itself, a box that came or went, and the ring, once everything has moved.
    void afterMoves();
    /// The pointer moved, or the keys went back to a grid: the ring goes, and Enter is the main button's again.
    void drop();

    Node* focused() const { return focused_.get(); }
    bool isShown() const { return shown_; }
    /// All that the keys can reach now, in reading order.
    static std::vector<Node*> reachable();
    /// Runs `draw` with the ring left out, for a picture that shows the screen as a click would have left it.
    void withoutRing(const std::function<void()>& draw);

private:
    void step(int by);
    /// The focus, if it uses the key.
    bool pressFocused(Key key);
    void scrollList(Key key);
    void moveToward(Key arrow);
    void moveTo(Node* node);
    /// As `moveTo`, but keeps the arrows' way back.
    void goTo(Node& node);
    /// Where the focus went when a box took it, or gives it back when a box goes.
    void followBoxes();
    void settle();
    void placeRing();

    bool shown_ = false;
    Handle<Node> focused_;
    /// Where each arrow since the focus last went elsewhere came from, and the arrow: the opposite one goes back.
    std::vector<std::pair<Handle<Node>, Key>> trail_;
    /// Those that a box covered, latest last.
    std::vector<Handle<Node>> covered_;
    /// The focus was lost, and goes somewhere once what is in reach has stopped changing.
    bool settling_ = false;
    /// Chosen for the player as the first of a box that has no main button; one that comes yet takes it over.
    Handle<Node> provisional_;
    /// What was in reach when the focus last went somewhere: a box's own controls are those that were not.
    std::vector<Node*> inReachBefore_;
    std::vector<std::pair<Node*, Rect>> lastInReach_;
    int stillFrames_ = 0;
    int settlingFrames_ = 0;
    Handle<Node> ring_;
};

/// The running engine's.
Focus& focus();

} // namespace bristlow
