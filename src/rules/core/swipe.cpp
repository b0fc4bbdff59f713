/*
 * Describes one line of the grid and reads its blocks in swipe order. At most one of row and
 * column is set, which both constructors ensure and the other methods rely on. With neither set
 * there is no line, and blocksOf gives an empty list.
 */
#include "rules/core/swipe.h"

#include <algorithm>
#include <stdexcept>

namespace bristlow {

SwipeRowColumnInfoWrapper::SwipeRowColumnInfoWrapper(SwipeDirection direction, int index) : direction_(direction)
{
    if (index >= 0)
        (isAlongRow(direction) ? row_ : column_) = index;
}

SwipeRowColumnInfoWrapper::SwipeRowColumnInfoWrapper(std::optional<int> row, std::optional<int> column,
                                                     SwipeDirection direction)
{
    // An empty optional compares less than any number, so a missing index and a negative one both
    // count as none.
    const bool hasRow = row >= 0;
    const bool hasColumn = column >= 0;
    if (hasRow && hasColumn)
        throw std::logic_error("row and column can not be both correct");
    if (hasRow && !isAlongRow(direction))
        throw std::logic_error("Invalid Row Swipe Direction");
    if (hasColumn && isAlongRow(direction))
        throw std::logic_error("Invalid Column Swipe Direction");
    // Without an index the object keeps its defaults and the given direction is dropped, so it
    // equals a default-constructed swipe.
    if (hasRow || hasColumn)
        *this = {direction, hasRow ? *row : *column};
}

std::optional<int> SwipeRowColumnInfoWrapper::placeOf(int row, int column) const
{
    if (row_ == row)
        return column;
    if (column_ == column)
        return row;
    return std::nullopt;
}

bool SwipeRowColumnInfoWrapper::liesIn(const GridBlockMatrix& grid) const
{
    // Only the upper bound needs a test, since negative indices are never stored.
    return !grid.empty() && (row_ ? *row_ < grid.rows() : column_ && *column_ < grid.columns());
}

Blocks SwipeRowColumnInfoWrapper::blocksOf(const GridBlockMatrix& grid) const
{
    if (!liesIn(grid))
        return {};
    Blocks blocks = row_ ? grid.row(*row_) : grid.column(*column_);
    if (direction_ == SwipeDirection::RIGHT_TO_LEFT || direction_ == SwipeDirection::DOWN_TO_UP)
        std::ranges::reverse(blocks);
    return blocks;
}

std::string SwipeRowColumnInfoWrapper::name() const
{
    // The letters must follow the order of SwipeDirection: UP_TO_DOWN has the value 2 and gives
    // 'D'.
    constexpr std::string_view LETTERS = "LRDU";
    const std::optional<int> index = row_ ? row_ : column_;
    return index ? LETTERS[static_cast<int>(direction_)] + std::to_string(*index) : "none";
}

std::vector<Swipe> possibleSwipes(const GridBlockMatrix& grid)
{
    // A 3x3 grid gives 3 * 2 + 3 = 9 swipes.
    std::vector<Swipe> swipes;
    for (int row = 0; row < grid.rows(); ++row) {
        swipes.emplace_back(SwipeDirection::LEFT_TO_RIGHT, row);
        swipes.emplace_back(SwipeDirection::RIGHT_TO_LEFT, row);
    }
    for (int column = 0; column < grid.columns(); ++column)
        swipes.emplace_back(SwipeDirection::UP_TO_DOWN, column);
    return swipes;
}

} // namespace bristlow
