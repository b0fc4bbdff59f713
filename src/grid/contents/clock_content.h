// Clock times, as dials whose hands sweep to the time or as digits that count up to it.
#pragma once

#include "grid/contents/tiled_content.h"
#include "grid/model/clock_time_info.h"

namespace bristlow {

class Label;

class ClockTimeDisplayGridBlockContentInfo : public TiledContentOf<ClockTimeInfo> {
public:
    explicit ClockTimeDisplayGridBlockContentInfo(std::vector<Item> times) : TiledContentOf(std::move(times))
    {
        spacing = 0;
    }

    /// Off, digits show at once. Impossible times need that: counting up would turn 25:61 into 26:01.
    bool allowAppearAnimation = true;

private:
    void draw(const Item& time, Node& cell, const GridStyle& style) override;
    Anchors contentArea() const override { return {}; }
    void stretchContentArea(Node& parentContentContainer) const override;
};

/// Counts the label up from midnight to the time.
Tween getTimeAsTextAnimationSequence(Label& label, const ClockTimeInfo& time);

} // namespace bristlow
