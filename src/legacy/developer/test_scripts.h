// Components for a developer to drop into a scene, to look at one animation or at the block colours.
#pragma once

#include "engine/text/label.h"
#include "grid/contents/clock_time_display_ui.h"
#include "grid/model/grid_style.h"
#include "grid/primitives/ui_rounded_rect.h"

namespace bristlow::legacy {

/// Spins its own node anticlockwise.
class TestAnimationScript : public Component {
private:
    void onStart() override;
};

class TestClockAnimation : public Component {
public:
    Handle<ClockTimeDisplayUI> clockTime;

private:
    void onStart() override;
};

class TestClockTextAnimation : public Component {
public:
    Handle<Label> textGUI;

private:
    void onStart() override;
};

/// Steps through the triples of styles, to see how they look side by side.
class TestColorCombinationScript : public Component {
public:
    std::vector<Handle<UIRoundedRect>> roundedRects;
    /// One for each rectangle.
    std::vector<Handle<Label>> textMeshes;

    void changeColor();
    /// Gives each style of the triple a third of the rectangles, at random.
    void setAptColors();
    std::array<GridStyle, 3> currentStyles() const;

private:
    int color1Index_ = 0;
    int color2Index_ = 1;
    int color3Index_ = 1;
};

} // namespace bristlow::legacy
