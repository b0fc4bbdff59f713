/*
 * Keeps one scroll offset and places the content and the thumb by it. The wheel, the keys,
 * dragging and bringIntoView() all move the list through scrollTo(), which clamps the offset to
 * what the content allows. onUpdate() measures the speed during a drag and lets the list coast on
 * with it afterwards; a press, the wheel or a key sets that speed to 0.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/core/time.h"
#include "engine/input/key.h"
#include "engine/scene/layout.h"

#include <algorithm>

namespace bristlow {
namespace {

constexpr float DRAG_THRESHOLD = 12;
constexpr float UNITS_PER_NOTCH = 120;
/// A page leaves this much of what was in view, so that the eye finds its place.
constexpr float PAGE_OVERLAP = UNITS_PER_NOTCH;
/// The share of its speed that a flung list still has after a second.
constexpr float COASTING = 0.03;
// Decay alone never brings the speed to 0, so anything slower than this is stopped.
constexpr float RESTING_SPEED = 10;
constexpr float SHORTEST_THUMB = 0.08;

} // namespace

float ScrollView::maxOffset() const
{
    return std::max(0.f, contentHeight() - node().size().y);
}

void ScrollView::scrollTo(float offset)
{
    const float furthest = maxOffset();
    offset_ = std::clamp(offset, 0.f, furthest);
    // The content hangs from the top edge at its full height; moving it up by the offset brings
    // lower rows into view.
    if (content)
        content->setAnchors({0, 1, 1, 1}).setOffsets({0, -contentHeight()}, {}).setPosition({0, offset_});
    if (!thumb)
        return;
    thumb->setActive(furthest > 0);
    if (furthest > 0) {
        // A view of 300 on content of 1200 gives a length of 0.25. At offset 450 of 900 the top is
        // 1 - 0.75 * 0.5 = 0.625, so the thumb spans 0.375 to 0.625.
        const float length = std::max(SHORTEST_THUMB, node().size().y / contentHeight());
        const float top = 1 - (1 - length) * offset_ / furthest;
        thumb->setAnchors({0, top - length, 1, top});
    }
}

void ScrollView::onPress(Vec2 point)
{
    dragging_ = true;
    velocity_ = 0;
    pointerY_ = point.y;
}

void ScrollView::onDrag(Vec2 point)
{
    scrollTo(offset_ + point.y - pointerY_);
    pointerY_ = point.y;
}

bool ScrollView::onWheel(float notches)
{
    velocity_ = 0;
    // Positive notches scroll towards the top.
    scrollTo(offset_ - notches * UNITS_PER_NOTCH);
    return true;
}

bool ScrollView::claimsDrag(Vec2 travelled) const
{
    return std::abs(travelled.y) > DRAG_THRESHOLD && maxOffset() > 0;
}

bool ScrollView::takesFocus() const
{
    if (maxOffset() <= 0 || !content)
        return false;
    const auto handlers = content->findComponents<PointerHandler>();
    return std::ranges::none_of(handlers, [](const PointerHandler* each) { return each->takesFocus(); });
}

bool ScrollView::onKey(Key key)
{
    const float page = std::max(UNITS_PER_NOTCH, node().size().y - PAGE_OVERLAP);
    const float before = offset_;
    velocity_ = 0;
    switch (key) {
    case Key::UP: scrollTo(offset_ - UNITS_PER_NOTCH); return offset_ != before;
    case Key::DOWN: scrollTo(offset_ + UNITS_PER_NOTCH); return offset_ != before;
    case Key::PAGE_UP: scrollTo(offset_ - page); return true;
    case Key::PAGE_DOWN: scrollTo(offset_ + page); return true;
    case Key::FIRST: scrollTo(0); return true;
    case Key::LAST: scrollTo(maxOffset()); return true;
    default: return false;
    }
}

void ScrollView::bringIntoView(const Rect& rect, float margin)
{
    const Rect view = node().screenRect();
    // Tested first, so a rect that sticks out at both ends has its top brought into view.
    if (rect.max.y > view.max.y)
        scrollTo(offset_ - (rect.max.y - view.max.y) - margin);
    else if (rect.min.y < view.min.y)
        scrollTo(offset_ + (view.min.y - rect.min.y) + margin);
}

void ScrollView::onAttach()
{
    PointerHandler::onAttach();
    node().setClip(Clip::RECTANGLE);
}

// Also follows rows that were added or resized since the last frame.
void ScrollView::onUpdate()
{
    const float seconds = Time::unscaledDelta();
    // Blending with the previous speed evens out jerky frames. After the drag, the power of the
    // elapsed seconds makes the decay independent of the frame rate: 1000 units a second become 30
    // after one second.
    if (dragging_ && seconds > 0)
        velocity_ = mix(velocity_, (offset_ - lastOffset_) / seconds, 0.5);
    else
        velocity_ = std::abs(velocity_) < RESTING_SPEED ? 0 : velocity_ * std::pow(COASTING, seconds);
    scrollTo(dragging_ ? offset_ : offset_ + velocity_ * seconds);
    lastOffset_ = offset_;
}

float ScrollView::contentHeight() const
{
    const auto* layout = content ? content->get<StackLayout>() : nullptr;
    // Without content or a layout the height is 0, so nothing scrolls and the thumb is hidden.
    return layout ? layout->preferredLength() : 0;
}

} // namespace bristlow
