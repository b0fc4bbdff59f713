// The line that the arrow keys choose, for Enter or Space to swipe as a drag across it would. Up and Down go from row
// to row and, past the first or the last, to the columns; Left and Right go from column to column, or turn a row to be
// swiped that way.
#pragma once

#include "engine/input/input.h"
#include "rules/core/swipe.h"

namespace bristlow {

/// What the grid on show lets the player swipe.
struct OpenLines {
    int rows = 0;
    int columns = 0;
    bool fromLeft = false;
    bool fromRight = false;
    bool fromTop = false;

    bool hasRows() const { return rows > 0 && (fromLeft || fromRight); }
    bool hasColumns() const { return columns > 0 && fromTop; }
};

class ChosenLine {
public:
    /// The first arrow chooses a line without moving; any other key changes nothing.
    void move(Key arrow, const OpenLines& open);
    /// A line that the grid on show lets the player swipe, as near the chosen one as may be; none before the first
    /// arrow, or when nothing may be swiped.
    std::optional<Swipe> line(const OpenLines& open) const;

private:
    static constexpr int COLUMNS = -1;

    /// A row, or COLUMNS.
    int level(const OpenLines& open) const;
    void step(int by, const OpenLines& open);

    std::optional<int> level_;
    int column_ = 0;
    bool fromRight_ = false;
};

} // namespace bristlow
