/*
 * Remembers a wish for a row or for the columns, and fits it to whatever the grid allows each time
 * it is asked. Rows and columns share one number, level_, in which COLUMNS stands just before row
 * 0, so Up and Down are steps round a ring.
 */
#include "session/input/chosen_line.h"

#include "engine/input/key.h"

#include <algorithm>

namespace bristlow {
namespace {

// The remainder of a negative value is negative in C++, hence the added count: -1 of 3 gives -1,
// then 2.
int wrapped(int value, int count)
{
    return ((value % count) + count) % count;
}

} // namespace

void ChosenLine::move(Key arrow, const OpenLines& open)
{
    if (!open.hasRows() && !open.hasColumns())
        return;
    if (!level_) {
        level_ = level(open);
        return;
    }
    // The grid may have changed since the last arrow, so the old level is fitted to it before
    // moving on.
    level_ = level(open);
    switch (arrow) {
    case Key::UP: return step(-1, open);
    case Key::DOWN: return step(1, open);
    case Key::LEFT:
    case Key::RIGHT:
        if (*level_ == COLUMNS)
            column_ = wrapped(std::min(column_, open.columns - 1) + (arrow == Key::LEFT ? -1 : 1), open.columns);
        else if (open.fromLeft && open.fromRight)
            fromRight_ = arrow == Key::LEFT;
        return;
    default: return;
    }
}

std::optional<Swipe> ChosenLine::line(const OpenLines& open) const
{
    if (!level_ || (!open.hasRows() && !open.hasColumns()))
        return std::nullopt;
    const int at = level(open);
    if (at == COLUMNS)
        return Swipe{SwipeDirection::UP_TO_DOWN, std::min(column_, open.columns - 1)};
    const bool fromRight = open.fromRight && (fromRight_ || !open.fromLeft);
    return Swipe{fromRight ? SwipeDirection::RIGHT_TO_LEFT : SwipeDirection::LEFT_TO_RIGHT, at};
}

int ChosenLine::level(const OpenLines& open) const
{
    const int wanted = level_.value_or(0);
    if (!open.hasRows())
        return COLUMNS;
    if (wanted == COLUMNS && open.hasColumns())
        return COLUMNS;
    return std::clamp(wanted, 0, open.rows - 1);
}

void ChosenLine::step(int by, const OpenLines& open)
{
    // The columns sit in the cycle just above the first row.
    const int first = open.hasColumns() ? COLUMNS : 0;
    // With three rows and columns the ring runs from -1 to 2: Up from row 0 gives the columns, Up
    // again gives row 2.
    const int last = open.hasRows() ? open.rows - 1 : COLUMNS;
    level_ = first + wrapped(*level_ - first + by, last - first + 1);
}

} // namespace bristlow
