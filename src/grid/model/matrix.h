// A table of values by row and column. Iterating goes through it in reading order.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace bristlow {

// Stores the table as one flat vector, row after row, which is why plain iteration gives reading
// order. Single cells, rows and columns are all reached through the same checked index.
template <class T>
class Matrix {
public:
    Matrix() = default;
    // Negative sizes count as zero and give an empty table.
    Matrix(int rows, int columns, const T& value = {})
        : rows_(std::max(rows, 0)), columns_(std::max(columns, 0)), cells_(rows_ * columns_, value)
    {
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int size() const { return rows_ * columns_; }
    bool empty() const { return cells_.empty(); }

    /// Throws std::out_of_range outside the table.
    decltype(auto) at(int row, int column) { return cells_[indexOf(row, column)]; }
    // With decltype(auto) the result is whatever the vector's own indexing returns, so a Matrix of
    // bool works too.
    decltype(auto) at(int row, int column) const { return cells_[indexOf(row, column)]; }

    /// Left to right.
    std::vector<T> row(int index) const { return line(indexOf(index, 0), 1, columns_); }
    /// Top to bottom.
    std::vector<T> column(int index) const { return line(indexOf(0, index), columns_, rows_); }

    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

private:
    int indexOf(int row, int column) const
    {
        // Checking the flat index alone would not do: in a table of 3 columns, row 0 column 3
        // would land on row 1 column 0.
        if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
            throw std::out_of_range("No such row or column");
        return row * columns_ + column;
    }

    // Copies cells a fixed step apart. Column 1 of a table with 2 rows and 3 columns starts at 1
    // with step 3, which gives cells 1 and 4.
    std::vector<T> line(int first, int step, int count) const
    {
        std::vector<T> cells;
        cells.reserve(count);
        for (int i = 0; i < count; ++i)
            cells.push_back(cells_[first + i * step]);
        return cells;
    }

    // Both sizes must stay declared before the cells, because the constructor computes the
    // vector's length from them and members are initialised in this order.
    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> cells_;
};

} // namespace bristlow
