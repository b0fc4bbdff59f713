/*
 * Turns a gesture or a button tap into a row or column to be judged. A gesture is first measured
 * against the lines of the grid, then against the block under its start. All ways end in lineOf(),
 * which refuses upward swipes and negative indexes, so callers get either a usable direction and
 * index or nothing.
 */
#include "session/input/swiped_line.h"

#include "foundation/notifications/notification_center.h"
#include "grid/view/grid_info.h"

namespace bristlow {
namespace {

/// How far, in blocks, a swipe may have strayed from its line when it ends.
constexpr float END_TOLERANCE = 0.1f;

// Compares just the axis across the swipe, so where along the line it starts or ends does not
// matter. For a row whose block spans 200 to 300, the start must lie within 200 to 300, while the
// end may lie within 190 to 310.
bool staysInLine(const SwipeGesture& gesture, const Rect& block)
{
    const auto across = isAlongRow(gesture.swipeDirection) ? &Vec2::y : &Vec2::x;
    const float low = block.min.*across;
    const float high = block.max.*across;
    const float slack = (high - low) * END_TOLERANCE;
    const float start = gesture.startPosition.*across;
    const float end = gesture.endPosition.*across;
    return start >= low && start <= high && end >= low - slack && end <= high + slack;
}

std::optional<Swipe> lineOf(SwipeDirection direction, int index)
{
    if (direction == SwipeDirection::DOWN_TO_UP || index < 0)
        return std::nullopt;
    return Swipe{direction, index};
}

// Null both when the key is absent and when its value has another type, because any_cast on a
// pointer does not throw. The result points into the notification and must not outlive it.
template <class T>
const T* valueIn(const Notification& notification, std::string_view key)
{
    const auto entry = notification.data.find(key);
    return entry == notification.data.end() ? nullptr : std::any_cast<T>(&entry->second);
}

} // namespace

std::optional<Swipe> lineOfGesture(const SwipeGesture& gesture, const GridInfo& grid)
{
    if (!grid.currentGridBlocks)
        return std::nullopt;
    const GridBlocks& blocks = *grid.currentGridBlocks;
    // One block stands for each line: the first column has a block per row, the first row a block
    // per column. The position in this list is therefore the line's index.
    const auto firstBlocks = isAlongRow(gesture.swipeDirection) ? blocks.column(0) : blocks.row(0);
    for (int index = 0; index < std::ssize(firstBlocks); ++index)
        if (staysInLine(gesture, firstBlocks[index]->worldCoordinates()))
            return lineOf(gesture.swipeDirection, index);
    return lineOfBlockUnder(gesture);
}

std::optional<Swipe> lineOfBlockUnder(const SwipeGesture& gesture)
{
    for (const Node* hit : Input::hitsAt(gesture.startPosition)) {
        // Nodes without a block, or whose block has no number details, are passed over, and the
        // search goes on to the next node hit.
        if (const auto* block = hit->get<GridBlock>(); block && block->gridNumberDetails()) {
            const GridBlockInfo& details = *block->gridNumberDetails();
            return lineOf(gesture.swipeDirection,
                          isAlongRow(gesture.swipeDirection) ? details.rowNum : details.columnNum);
        }
    }
    return std::nullopt;
}

std::optional<Swipe> lineOfButtonTap(const Notification& tap)
{
    const auto* direction = valueIn<SwipeDirection>(tap, GridSwipeButton::GRID_BUTTON_TAP_SWIPE_DIRECTION_KEY);
    const auto* index = valueIn<int>(tap, GridSwipeButton::GRID_BUTTON_TAP_ROW_COLUMN_NUM_KEY);
    return direction && index ? lineOf(*direction, *index) : std::nullopt;
}

} // namespace bristlow
