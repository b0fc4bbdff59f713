#include "engine/input/focus.h"

#include "engine/core/log.h"
#include "engine/draw/panel.h"
#include "engine/engine.h"
#include "engine/input/key.h"
#include "engine/input/main_button.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace bristlow {
namespace {

/// Frames for which what is in reach must stay put before a box that came or went is taken to have settled, and the
/// most to wait for that.
constexpr int STILL_FRAMES = 6;
constexpr int MOST_SETTLING_FRAMES = 30;
/// The most to wait for a main button that is growing in.
constexpr int MOST_FRAMES_FOR_MAIN_BUTTON = 240;
/// A box rarely stacks deeper; older ones are forgotten.
constexpr std::size_t MOST_COVERED = 8;
/// Arrows that each would undo, latest last; older ones are forgotten.
constexpr std::size_t MOST_TRAIL = 32;
/// Across counts for more than along, so that a step keeps to its row or column where it can.
constexpr float ACROSS_WEIGHT = 3;
/// Between the focus and the edge of a list that it is scrolled into.
constexpr float SCROLL_MARGIN = 12;

struct Arrow {
    Key key;
    Vec2 direction;
    Key opposite;
};
constexpr std::array ARROWS{Arrow{Key::UP, {0, 1}, Key::DOWN}, Arrow{Key::DOWN, {0, -1}, Key::UP},
                            Arrow{Key::LEFT, {-1, 0}, Key::RIGHT}, Arrow{Key::RIGHT, {1, 0}, Key::LEFT}};
/// What a list takes while it has the focus, or gets the focus for.
constexpr std::array LIST_KEYS{Key::PAGE_UP, Key::PAGE_DOWN, Key::FIRST, Key::LAST};

PointerHandler* handlerOf(const Node& node)
{
    auto* handler = node.get<PointerHandler>();
    return handler && handler->isRunning() && handler->takesFocus() ? handler : nullptr;
}

ScrollingList* listAround(const Node& node)
{
    return node.parent() ? node.parent()->findInParents<ScrollingList>() : nullptr;
}

/// A row scrolled out of its list counts as long as the list itself can be reached.
bool canReach(const Node& node)
{
    if (!node.isActive() || node.isDestroyed() || !handlerOf(node))
        return false;
    const Rect rect = node.screenRect();
    Vec2 point = rect.center();
    const Node* within = &node;
    if (const ScrollingList* list = listAround(node); list && !list->node().screenRect().contains(point)) {
        const Rect view = list->node().screenRect().inset(1);
        point = {std::clamp(point.x, view.min.x, view.max.x), std::clamp(point.y, view.min.y, view.max.y)};
        within = &list->node();
    }
    return Input::reaches(point, *within);
}

bool reachable(const Handle<Node>& node)
{
    return node && canReach(*node);
}

/// Each control with where it is on screen now.
std::vector<std::pair<Node*, Rect>> placesOf(const std::vector<Node*>& nodes)
{
    std::vector<std::pair<Node*, Rect>> placed;
    placed.reserve(nodes.size());
    for (Node* node : nodes)
        placed.emplace_back(node, node->screenRect());
    return placed;
}

/// Lines from the top, each from the left. A control joins a line when its middle is level with the line's first.
void sortForReading(std::vector<Node*>& nodes)
{
    std::vector<std::pair<Node*, Rect>> placed = placesOf(nodes);
    std::ranges::stable_sort(placed, [](const auto& a, const auto& b) { return a.second.max.y > b.second.max.y; });
    nodes.clear();
    for (auto line = placed.begin(); line != placed.end();) {
        const float bottom = line->second.min.y;
        const auto end =
            std::find_if(line, placed.end(), [&](const auto& each) { return each.second.center().y < bottom; });
        std::stable_sort(line, end, [](const auto& a, const auto& b) { return a.second.min.x < b.second.min.x; });
        for (auto each = line; each != end; ++each)
            nodes.push_back(each->first);
        line = end == line ? line + 1 : end;
    }
}

struct Shape {
    Rect rect;
    float cornerRadius = 0;
    std::optional<Color> color;
    /// What the ring is cut to: where the shape can be seen at all.
    Rect visible{{}, CANVAS_SIZE};
};

/// Within every clip around the node, and on the canvas.
Rect visibleAreaOf(const Node& node)
{
    Rect area{{}, CANVAS_SIZE};
    for (const Node* each = node.parent(); each; each = each->parent())
        if (each->clip() == Clip::RECTANGLE)
            area = area.intersection(each->screenRect());
    return area;
}

/// What the ring goes round: the shape named for it, or the control's first panel, or else the control itself. A
/// list is ringed just inside its edge, in the room that its rows leave, since its first panel is a row's.
Shape shapeOf(const Node& control)
{
    const auto* handler = control.get<PointerHandler>();
    if (handler && !handler->focusShape && dynamic_cast<const ScrollingList*>(handler))
        return {control.screenRect().inset(Focus::look.gap + Focus::look.width), 0, {}, visibleAreaOf(control)};
    const Node& node = handler && handler->focusShape ? *handler->focusShape : control;
    for (const Panel* panel : node.findComponents<Panel>())
        if (panel->node().screenRect().width() > 0)
            return {panel->node().screenRect(), panel->cornerRadius(), panel->color(), visibleAreaOf(panel->node())};
    const Rect rect = node.screenRect();
    return {rect, handler ? handler->focusCornerShare * rect.height() : 0, {}, visibleAreaOf(node)};
}

bool isNear(Color a, Color b)
{
    constexpr float NEAR = 0.15;
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < NEAR;
}

void scrollIntoView(const Node& node)
{
    if (ScrollingList* list = listAround(node))
        list->bringIntoView(node.screenRect(), SCROLL_MARGIN);
}

/// How far apart two spans are, or 0 where they overlap.
float gapBetween(float fromMin, float fromMax, float toMin, float toMax)
{
    return std::max({0.f, toMin - fromMax, fromMin - toMax});
}

/// Left and Right keep to the row, nearest first, and lean towards what is level.
Node* nearestAlongRow(const std::vector<Node*>& nodes, const Node& focused, float direction)
{
    const Rect from = focused.screenRect();
    Node* best = nullptr;
    float bestScore = 0;
    for (Node* node : nodes) {
        const Rect to = node->screenRect();
        const Vec2 delta = to.center() - from.center();
        const float along = delta.x * direction;
        const float score = along + ACROSS_WEIGHT * std::abs(delta.y);
        const bool level = to.min.y < from.max.y && to.max.y > from.min.y;
        if (node != &focused && along > 0 && level && (!best || score < bestScore)) {
            best = node;
            bestScore = score;
        }
    }
    return best;
}

/// Up and Down go to the next line that way, however far along it, and there to what lies most nearly over or under:
/// a row as wide as the screen and a small control at the side of the next are a step apart either way.
Node* nearestInNextLine(const std::vector<Node*>& nodes, const Node& focused, float direction)
{
    const Rect from = focused.screenRect();
    std::vector<std::pair<Node*, Rect>> beyond;
    for (Node* node : nodes) {
        const Rect to = node->screenRect();
        const float along = (to.center().y - from.center().y) * direction;
        if (node != &focused && along > std::min(from.height(), to.height()) / 2)
            beyond.emplace_back(node, to);
    }
    if (beyond.empty())
        return nullptr;
    const auto edgeGap = [&](const Rect& to) { return direction < 0 ? from.min.y - to.max.y : to.min.y - from.max.y; };
    const Rect nearest = std::ranges::min(beyond, {}, [&](const auto& each) { return edgeGap(each.second); }).second;
    const auto inLine = [&](const Rect& to) {
        return to.center().y >= nearest.min.y && to.center().y <= nearest.max.y;
    };
    const auto aside = [&](const Rect& to) {
        return std::pair{gapBetween(from.min.x, from.max.x, to.min.x, to.max.x),
                         std::abs(to.center().x - from.center().x)};
    };
    std::erase_if(beyond, [&](const auto& each) { return !inLine(each.second); });
    return std::ranges::min(beyond, {}, [&](const auto& each) { return aside(each.second); }).first;
}

Node* reachableMainButton()
{
    for (const MainButton* main : sceneRoot().findComponents<MainButton>())
        if (canReach(main->node()))
            return &main->node();
    return nullptr;
}

/// A main button that is growing in from nothing, as a panel's may after the rest: worth waiting for, so that the
/// focus lands once, where it will stay.
bool mainButtonGrowing()
{
    for (const MainButton* main : sceneRoot().findComponents<MainButton>()) {
        const Rect rect = main->node().screenRect();
        if (handlerOf(main->node()) && (rect.width() <= 0 || rect.height() <= 0))
            return true;
    }
    return false;
}

/// The main button in front, where there is one: a box's first choice.
Node* mainButtonIn(const std::vector<Node*>& nodes)
{
    const auto main = std::ranges::find_if(nodes, [](const Node* each) { return each->get<MainButton>() != nullptr; });
    return main == nodes.end() ? nullptr : *main;
}

} // namespace

std::vector<Node*> Focus::reachable()
{
    std::vector<Node*> nodes;
    for (PointerHandler* handler : sceneRoot().findComponents<PointerHandler>())
        if (canReach(handler->node()))
            nodes.push_back(&handler->node());
    sortForReading(nodes);
    return nodes;
}

void Focus::beforeUpdates()
{
    const bool next = Input::wasPressed(Key::NEXT);
    if (next || Input::wasPressed(Key::PREVIOUS))
        step(next ? 1 : -1);
    if (!Input::wasPressed(Key::CONFIRM) || !bristlow::reachable(focused_))
        return;
    Input::takePress(Key::CONFIRM);
    provisional_ = {};
    logDebug("Enter or Space presses {}", focused_->name());
    handlerOf(*focused_)->tapMiddle();
}

void Focus::afterMoves()
{
    for (const Arrow& arrow : ARROWS)
        if (Input::wasPressed(arrow.key) && !pressFocused(arrow.key))
            moveToward(arrow.key);
    for (const Key key : LIST_KEYS)
        if (Input::wasPressed(key))
            scrollList(key);
    if (shown_)
        followBoxes();
    placeRing();
}

void Focus::drop()
{
    shown_ = false;
    focused_ = {};
    trail_.clear();
    covered_.clear();
    settling_ = false;
    if (ring_)
        ring_->setActive(false);
}

void Focus::step(int by)
{
    provisional_ = {};
    const auto nodes = reachable();
    if (nodes.empty())
        return;
    const auto at = std::ranges::find(nodes, focused_.get());
    if (at == nodes.end()) {
        Node* main = mainButtonIn(nodes);
        return moveTo(main ? main : by > 0 ? nodes.front() : nodes.back());
    }
    const auto count = static_cast<std::ptrdiff_t>(nodes.size());
    moveTo(nodes[static_cast<std::size_t>(((at - nodes.begin()) + by + count) % count)]);
}

bool Focus::pressFocused(Key key)
{
    PointerHandler* handler = bristlow::reachable(focused_) ? handlerOf(*focused_) : nullptr;
    if (!handler || !handler->onKey(key))
        return false;
    shown_ = true;
    return true;
}

void Focus::scrollList(Key key)
{
    if (pressFocused(key))
        return;
    // With the focus elsewhere, the first list that these keys scroll takes it.
    for (Node* node : reachable())
        if (dynamic_cast<ScrollingList*>(handlerOf(*node))) {
            moveTo(node);
            pressFocused(key);
            return;
        }
}

void Focus::moveToward(Key key)
{
    const Arrow& arrow = *std::ranges::find(ARROWS, key, &Arrow::key);
    provisional_ = {};
    const auto nodes = reachable();
    if (!bristlow::reachable(focused_)) {
        if (!nodes.empty()) {
            Node* main = mainButtonIn(nodes);
            const Vec2 direction = arrow.direction;
            moveTo(main ? main : direction.x + direction.y > 0 ? nodes.back() : nodes.front());
        }
        return;
    }
    shown_ = true;
    // The way back is the way come, whatever lies nearer.
    if (!trail_.empty() && trail_.back().second == arrow.opposite && bristlow::reachable(trail_.back().first)) {
        const Handle<Node> back = trail_.back().first;
        trail_.pop_back();
        return goTo(*back);
    }
    const Vec2 direction = arrow.direction;
    Node* best = direction.x != 0 ? nearestAlongRow(nodes, *focused_, direction.x)
                                  : nearestInNextLine(nodes, *focused_, direction.y);
    if (!best)
        return;
    if (trail_.size() >= MOST_TRAIL)
        trail_.erase(trail_.begin());
    trail_.emplace_back(focused_, arrow.key);
    goTo(*best);
}

void Focus::moveTo(Node* node)
{
    shown_ = true;
    if (!node || node == focused_.get())
        return;
    trail_.clear();
    goTo(*node);
}

void Focus::goTo(Node& node)
{
    focused_ = node;
    scrollIntoView(node);
    inReachBefore_ = reachable();
    logDebug("The focus is on {}", node.name());
}

void Focus::followBoxes()
{
    if (bristlow::reachable(focused_)) {
        // A screen's main button may come some seconds after the screen; a look now and then is enough.
        if (provisional_ == focused_ && ++settlingFrames_ % STILL_FRAMES == 0)
            if (Node* main = reachableMainButton())
                moveTo(main);
        return;
    }
    if (focused_) {
        std::erase_if(covered_, [](const Handle<Node>& each) { return !each || each->isDestroyed(); });
        // Still there, but covered or hidden with the screen beneath one that opened: it comes back when that goes.
        if (!focused_->isDestroyed()) {
            std::erase(covered_, focused_);
            covered_.push_back(focused_);
            if (covered_.size() > MOST_COVERED)
                covered_.erase(covered_.begin());
        }
        focused_ = {};
        settling_ = true;
        stillFrames_ = 0;
        settlingFrames_ = 0;
    }
    // With nothing to go back to, a main button that comes takes the focus, as a box's would.
    if (!settling_) {
        settling_ = reachableMainButton() != nullptr;
        settlingFrames_ = 0;
    }
    if (settling_)
        settle();
}

void Focus::settle()
{
    for (auto each = covered_.rbegin(); each != covered_.rend(); ++each)
        if (bristlow::reachable(*each)) {
            settling_ = false;
            moveTo(each->get());
            covered_.erase(std::next(each).base());
            return;
        }
    // A screen slides in or out over several frames: wait until what is in reach stays where it is, or for a while
    // where something in reach never rests.
    ++settlingFrames_;
    const auto nodes = reachable();
    std::vector<std::pair<Node*, Rect>> placed = placesOf(nodes);
    const bool moved = placed != lastInReach_;
    lastInReach_ = std::move(placed);
    stillFrames_ = moved ? 0 : stillFrames_ + 1;
    // Nothing in reach yet: a box on its way in.
    if ((stillFrames_ < STILL_FRAMES && settlingFrames_ < MOST_SETTLING_FRAMES) || nodes.empty())
        return;
    Node* main = mainButtonIn(nodes);
    if (!main && settlingFrames_ < MOST_FRAMES_FOR_MAIN_BUTTON && mainButtonGrowing())
        return;
    settling_ = false;
    if (main)
        return moveTo(main);
    const auto arrived =
        std::ranges::find_if(nodes, [&](Node* node) { return !std::ranges::count(inReachBefore_, node); });
    if (arrived != nodes.end()) {
        moveTo(*arrived);
        provisional_ = focused_;
        settlingFrames_ = 0;
    }
}

void Focus::placeRing()
{
    const bool on = shown_ && focused_;
    if (!on) {
        if (ring_)
            ring_->setActive(false);
        return;
    }
    if (!ring_) {
        // The ring within a clip of its own, cut where what it goes round is cut: a tab that rises out of an edge.
        ring_ = sceneRoot().addChild("Focus ring").setClip(Clip::RECTANGLE);
        ring_->addChild("Outline").add<Panel>().setOutlineWidth(look.width);
    }
    const Shape shape = shapeOf(*focused_);
    const float margin = look.gap + look.width;
    // Kept on the canvas, so that a control as wide as the screen still shows all four sides.
    const Rect around = shape.rect.inset(-margin).intersection(Rect{{}, CANVAS_SIZE});
    Panel& ring = *ring_->findComponent<Panel>();
    ring.setCornerRadius(shape.cornerRadius >= Panel::ROUND ? Panel::ROUND : shape.cornerRadius + margin);
    ring.setColor(shape.color && isNear(*shape.color, look.color) ? look.onItsOwnColor : look.color);
    const Rect cut = shape.visible;
    ring_->setAnchors({0, 0, 0, 0}).setOffsets(cut.min, cut.max);
    ring.node().setAnchors({0, 0, 0, 0}).setOffsets(around.min - cut.min, around.max - cut.min);
    ring_->setActive(true);
    if (sceneRoot().children().back() != ring_.get())
        ring_->moveToFront();
}

void Focus::withoutRing(const std::function<void()>& draw)
{
    Node* ring = ring_.get();
    const bool drawn = ring && ring->isActiveSelf();
    if (drawn)
        ring->setActive(false);
    draw();
    if (drawn)
        ring->setActive(true);
}

Focus& focus()
{
    return Engine::current().focus;
}

} // namespace bristlow
