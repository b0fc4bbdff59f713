// A line of the grid together with the way it is swiped.
#pragma once

#include "grid/model/grid_block_info.h"

#include <optional>
#include <string>
#include <vector>

namespace bristlow {

/// No rule accepts a swipe upwards.
enum class SwipeDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT, UP_TO_DOWN, DOWN_TO_UP };

constexpr bool isAlongRow(SwipeDirection direction)
{
    return direction == SwipeDirection::LEFT_TO_RIGHT || direction == SwipeDirection::RIGHT_TO_LEFT;
}

/// Blocks in the order in which a swipe meets them.
using Blocks = std::vector<GridBlockInfo>;

class SwipeRowColumnInfoWrapper {
public:
    SwipeRowColumnInfoWrapper() = default;
    /// The direction tells whether `index` counts rows or columns.
    SwipeRowColumnInfoWrapper(SwipeDirection direction, int index);
    /// A negative index is none. Throws std::logic_error for both at once, or for a direction across the line.
    SwipeRowColumnInfoWrapper(std::optional<int> row, std::optional<int> column, SwipeDirection direction);

    std::optional<int> correctRowNum() const { return row_; }
    std::optional<int> correctColNum() const { return column_; }
    SwipeDirection correctSwipeDirection() const { return direction_; }

    /// How many blocks the line has in a grid of this size.
    int length(int numRows, int numColumns) const { return row_ ? numColumns : numRows; }
    /// A cell's place on the line, from the left or from the top whatever the direction; nothing off the line.
    std::optional<int> placeOf(int row, int column) const;
    bool liesIn(const GridBlockMatrix& grid) const;
    /// In swipe order; none when the line is outside the grid.
    Blocks blocksOf(const GridBlockMatrix& grid) const;
    /// "L2" and "R2" are row 2 from the left and from the right, "D2" and "U2" column 2 downwards and upwards.
    std::string name() const;

    bool operator==(const SwipeRowColumnInfoWrapper&) const = default;

private:
    std::optional<int> row_;
    std::optional<int> column_;
    SwipeDirection direction_ = SwipeDirection::LEFT_TO_RIGHT;
};

using Swipe = SwipeRowColumnInfoWrapper;

/// Every swipe that can be right: each row both ways, then each column downwards.
std::vector<Swipe> possibleSwipes(const GridBlockMatrix& grid);

} // namespace bristlow
