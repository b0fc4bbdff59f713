// A legend entry: names the mode of a line, and hides or shows that line when tapped.
#pragma once

#include "foundation/settings/game_mode.h"
#include "stats/graphs/graph_line.h"

namespace bristlow {

class Label;

class GraphLegend : public Component {
public:
    Handle<GraphLine> lineGraphRenderer;
    GAME_MODE gameMode = GAME_MODE::STORY_MODE;
    Handle<Graphic> keyImage;
    Handle<Label> legendValueTextGUI;

    bool isShowing() const { return isShowing_; }
    void setIsShowing(bool showing);
    void toggleLineGraph() { setIsShowing(!isShowing_); }

private:
    void onStart() override;

    bool isShowing_ = true;
};

GraphLegend& buildGraphLegend(Node& parent, GraphLine& line, GAME_MODE gameMode);

} // namespace bristlow
