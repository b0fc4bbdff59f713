// Puts markers over the grid's lines, and takes them all away again.
#pragma once

#include "foundation/util/destroy_static_instance.h"
#include "grid/view/markers/grid_row_column_marker_ui.h"
#include "rules/core/swipe.h"

namespace bristlow {

class GridBlockLayout;

/// CHOSEN_TYPE is the line that the arrow keys have chosen.
enum class GRID_ROW_COLUMN_MARKER_TYPE { CORRECT_TYPE, INCORRECT_TYPE, HINT_TYPE, CHOSEN_TYPE };
using MarkerType = GRID_ROW_COLUMN_MARKER_TYPE;

class GridRowColumnMarkerManager : public Component, public IDestroyStaticInstance {
public:
    static inline Handle<GridRowColumnMarkerManager> currentGridRowColumnMarkerManager;

    GridRowColumnMarkerSizes rowColumnMarkerSizes;
    GridRowColumnMarkerProperties correctRowColumnMarkerProperties;
    GridRowColumnMarkerProperties incorrectRowColumnMarkerProperties;
    GridRowColumnMarkerProperties hintRowColumnMarkerProperties;
    GridRowColumnMarkerProperties chosenRowColumnMarkerProperties;
    Handle<GridBlockLayout> gridLayoutManager;
    Handle<Node> correctRowColumnMarkerParent;
    Handle<Node> incorrectRowColumnMarkerParent;
    Handle<Node> hintRowColumnMarkerParent;
    Handle<Node> chosenRowColumnMarkerParent;

    void setupCorrectGridSizes(const GridUISizing& sizing) { rowColumnMarkerSizes.setupCorrectSizes(sizing); }
    /// Null when the scene has none.
    Node* getparentContainerForMarkerType(MarkerType type) const;
    const GridRowColumnMarkerProperties& getPropertiesForMarkerType(MarkerType type) const;

    // `blocks` are the anchors of the line's blocks across the line. Without a parent there is no marker.
    Sequence runLeftToRightGridRowMarkerAnimation(MarkerType type, AnchorSpan blocks, float duration);
    Sequence runRightToLeftGridRowMarkerAnimation(MarkerType type, AnchorSpan blocks, float duration);
    Sequence runTopToBottomGridRowMarkerAnimation(MarkerType type, AnchorSpan blocks, float duration);
    /// The one for the way the swipe goes; none for a swipe upwards.
    Sequence runMarkerAnimation(MarkerType type, SwipeDirection direction, AnchorSpan blocks, float duration);
    void destroyAllMarkers();
    void destroyMarkers(MarkerType type);
    void DestroyStaticInstance() override;

private:
    void onCreate() override { currentGridRowColumnMarkerManager = this; }
    GridRowColumnMarkerUI* addMarker(MarkerType type) const;
    MarkerRun runFor(MarkerType type, AnchorSpan blocks, float duration) const;
};

} // namespace bristlow
