/*
 * Turns window events into calls on the widgets' handlers and answers questions about the frame's
 * input. A press goes to the nearest running handler at or above the front-most touchable node
 * under it, and that handler holds the pointer until the release, a cancel or an ancestor claiming
 * the drag. Touches and keys last one frame, while the press and its holder carry over. Hit
 * testing walks the scene afresh on each call.
 */
#include "engine/input/input_router.h"

#include "engine/engine.h"

#include <algorithm>
#include <utility>

namespace bristlow {
namespace {

void collectHits(Node& node, Vec2 point, std::vector<Node*>& hits)
{
    if (!node.isActiveSelf())
        return;
    const bool matters = node.isTouchable() || node.clip() != Clip::NONE;
    const bool inside = matters && node.containsPoint(point);
    if (inside || node.clip() == Clip::NONE) {
        // Later siblings lie in front, so they are searched first, and a node is added only after
        // its children: the list comes out front to back. A clipping node that misses the point
        // hides its whole subtree.
        const auto children = node.children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            collectHits(**child, point, hits);
    }
    if (inside && node.isTouchable())
        hits.push_back(&node);
}

/// The running handlers on this node and above it, nearest first.
std::vector<PointerHandler*> handlersFrom(const Node* node)
{
    std::vector<PointerHandler*> handlers;
    for (; node; node = node->parent())
        if (auto* handler = node->get<PointerHandler>(); handler && handler->isRunning())
            handlers.push_back(handler);
    return handlers;
}

std::vector<PointerHandler*> handlersAt(Vec2 point)
{
    const auto hits = Input::hitsAt(point);
    return handlersFrom(hits.empty() ? nullptr : hits.front());
}

} // namespace

void InputRouter::beginFrame()
{
    touches.clear();
    keys.clear();
}

void InputRouter::handle(const Touch& touch)
{
    // A press still open is cancelled first, so its holder hears an end before the next one
    // begins. Moves and ends without a press are dropped unrecorded.
    if (touch.phase == TouchPhase::BEGAN)
        cancel();
    else if (!pressedAt_)
        return;
    touches.push_back(touch);
    if (holder_ && (!holder_->isRunning() || holder_->node().isDestroyed()))
        std::exchange(holder_, {})->onCancel();

    if (touch.phase == TouchPhase::BEGAN)
        return press(touch.position);
    if (touch.phase == TouchPhase::MOVED)
        return drag(touch.position);

    // Cleared before the holder is called, so a `cancel` from within its callback finds no press
    // to end.
    pressedAt_.reset();
    const auto holder = std::exchange(holder_, {});
    if (!holder)
        return;
    // Something may have opened over the widget while it was held.
    const auto handlers = handlersAt(touch.position);
    if (touch.phase == TouchPhase::ENDED && std::ranges::count(handlers, holder.get()))
        holder->onRelease(touch.position);
    else
        holder->onCancel();
}

void InputRouter::handle(const WheelTurn& turn)
{
    for (PointerHandler* handler : handlersAt(turn.position))
        if (handler->onWheel(turn.notches))
            return;
}

void InputRouter::cancel()
{
    if (pressedAt_)
        handle(Touch{TouchPhase::CANCELLED, *pressedAt_});
}

void InputRouter::press(Vec2 point)
{
    pressedAt_ = point;
    if (const auto handlers = handlersAt(point); !handlers.empty()) {
        holder_ = handlers.front();
        holder_->onPress(point);
    }
}

void InputRouter::drag(Vec2 point)
{
    if (!holder_)
        return;
    const auto handlers = handlersFrom(&holder_->node());
    // Travel is measured from the press, not the last move: pressed at (100, 100) and now at (100,
    // 130) gives (0, 30). The holder is asked first, then its ancestors.
    const auto claimant =
        std::ranges::find_if(handlers, [&](auto* each) { return each->claimsDrag(point - *pressedAt_); });
    if (claimant != handlers.end() && holder_ != *claimant) {
        std::exchange(holder_, *claimant)->onCancel();
        // The new holder gets the original point, so its drag starts where the finger went down.
        holder_->onPress(*pressedAt_);
    }
    holder_->onDrag(point);
}

void PointerHandler::tapMiddle()
{
    const Vec2 middle = node().screenRect().center();
    onPress(middle);
    onRelease(middle);
}

const std::vector<Touch>& Input::touches()
{
    return Engine::current().input.touches;
}

bool Input::wasPressed(Key key)
{
    return timesPressed(key) > 0;
}

int Input::timesPressed(Key key)
{
    return static_cast<int>(std::ranges::count(Engine::current().input.keys, key));
}

void Input::takePress(Key key)
{
    // Removes every press of the key this frame, so `timesPressed` then gives 0.
    std::erase(Engine::current().input.keys, key);
}

bool Input::reaches(Vec2 point, const Node& node)
{
    const auto hits = hitsAt(point);
    return !hits.empty() && hits.front()->isWithin(node);
}

std::vector<Node*> Input::hitsAt(Vec2 point)
{
    std::vector<Node*> hits;
    if (Rect{{}, CANVAS_SIZE}.contains(point))
        collectHits(sceneRoot(), point, hits);
    return hits;
}

} // namespace bristlow
