// How a place on a leaderboard is coloured: the first three stand out.
#pragma once

#include "kit/palette.h"

namespace bristlow {

struct RankColors {
    Color main;
    /// Readable on `main`.
    Color text;
};

constexpr RankColors rankColors(int rank)
{
    switch (rank) {
    case 1: return {palette::GOLD, palette::INK};
    case 2: return {palette::BLUE, palette::WHITE};
    case 3: return {palette::TEAL, palette::WHITE};
    default: return {palette::STONE, palette::INK};
    }
}

} // namespace bristlow
