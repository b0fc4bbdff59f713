// Fills a grid with pictures so that the counted kind is neither rare nor everywhere.
#pragma once

#include "engine/core/random.h"
#include "rules/core/grid_filling.h"

namespace bristlow {

/// From `leastPercent` of the total up to, but not including, `mostPercent` of it; both are rounded down.
int drawShare(int totalCount, int leastPercent, int mostPercent);

/// How many items of each kind a grid is still to get.
template <class Kind>
class Budget {
public:
    struct Share {
        Kind kind;
        int count;
    };

    Budget(std::initializer_list<Share> shares) : shares_(shares) {}

    /// Every kind that is left is equally likely, so the rare ones gather at the top left.
    /// Throws std::out_of_range when nothing is left.
    Kind spend()
    {
        std::erase_if(shares_, [](const Share& share) { return share.count <= 0; });
        Share& share = shares_.at(Random::range(0, static_cast<int>(shares_.size())));
        --share.count;
        return share.kind;
    }

private:
    std::vector<Share> shares_;
};

/// Whether a block of a grid larger than 2 x 2 draws for its one item, as a smaller grid's block draws for one or two.
enum class LargerGrid { TAKES_ONE, DRAWS_FOR_ONE };

/// How many items each block of a grid shows.
class ItemCounts {
public:
    ItemCounts(int numRows, int numColumns, int itemsPerBlock = 1) : counts_(numRows, numColumns, itemsPerBlock) {}
    /// One or two in each block of a 2 x 2 grid, whose blocks have the room; else one.
    static ItemCounts oneOrTwo(int numRows, int numColumns, LargerGrid larger = LargerGrid::TAKES_ONE);
    /// One in each block, though each block draws for it.
    static ItemCounts drawnOne(int numRows, int numColumns);

    int total() const;

    /// Calls `makeItem()` for each item, in reading order.
    template <class Content, class MakeItem>
    GridBlockMatrix fill(const Styles& styles, MakeItem makeItem) const
    {
        return fillGrid(counts_.rows(), counts_.columns(), styles, [&](int row, int column) {
            std::vector<typename Content::Item> items;
            std::generate_n(std::back_inserter(items), counts_.at(row, column), std::ref(makeItem));
            return std::make_shared<Content>(std::move(items));
        });
    }

private:
    Matrix<int> counts_;
};

} // namespace bristlow
