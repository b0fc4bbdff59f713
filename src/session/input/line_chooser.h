// Plays the grid from the keyboard: the arrow keys choose a line, a marker shows it, and Enter or Space swipes it
// through the same signal as a drag, so that everything a drag sets off follows.
#pragma once

#include "session/input/chosen_line.h"
#include "session/input/touch_input.h"

namespace bristlow {

class GridInfo;
class GridRowColumnMarkerManager;

class LineChooser : public Component {
public:
    Handle<TouchInput> touchInput;
    Handle<GridInfo> grid;
    Handle<GridRowColumnMarkerManager> markers;

    /// What the grid on show and its rule let the player swipe; nothing while the grid takes no answer.
    OpenLines openLines() const;
    /// The line that the marker shows.
    const std::optional<Swipe>& chosenLine() const { return shown_; }

private:
    void onUpdate() override;
    /// A line that fits and one that does not, for the tests of the real window, which play from the keyboard alone.
    /// It judges every line, so it runs only when the log keeps debug lines.
    void logAnswers(const OpenLines& open) const;
    void show(const Swipe& line);
    void hide();
    /// From the middle of the line's first block to that of its last; none while something lies over the grid.
    std::optional<SwipeGesture> dragAlong(const Swipe& line) const;

    ChosenLine chosen_;
    std::optional<Swipe> shown_;
    bool wasOpen_ = false;
};

} // namespace bristlow
