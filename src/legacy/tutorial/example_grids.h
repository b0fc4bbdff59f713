// The older tutorial's page of six small solved grids.
#pragma once

#include "grid/view/grid_info.h"
#include "legacy/rules/grid_number.h"
#include "legacy/tutorial/base_tutorial_script.h"

namespace bristlow::legacy {

/// A grid whose answer has fixed colours. Its other blocks take those same colours at random.
struct ExampleGrid {
    Swipe line;
    /// From the left or from the top; as many as the grid's side.
    std::vector<GridStyleId> lineStyles;

    GridNumberMatrix getGridNumbers() const;
};

/// Named for their row and column on the page.
namespace ExampleGrids {
extern const ExampleGrid Grid00, Grid01, Grid10, Grid11, Grid20, Grid21;
}

class TutorialGridCreationScript : public BaseTutorialScript {
public:
    Handle<GridInfo> gridInfo;

private:
    void onStart() override;
};

Node& buildExamplesPage(Node& parent);

} // namespace bristlow::legacy
